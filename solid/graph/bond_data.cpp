#include "solid/graph/bond_data.h"

#include "solid/geometry/geometry.h"
#include "solid/graph/dimension_data.h"

#include "solid/foundation/geo_3d.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/geo_3d_dispatch.h"
#include "solid/geometry/par_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/tor_3d.h"

namespace {

// The view a value gives of itself through one of its type-cast operations;
// null when there is no value.
template <class View> const View* view(const KSV3_geo_3d* value, const View* (KSV3_geo_3d::*cast)() const) noexcept
{
    return value != nullptr ? (value->*cast)() : nullptr;
}

// A separate copy of a value the caller owns, or null for no value.
KSV3_geo_3d* clone(const KSV3_geo_3d* value)
{
    return value != nullptr ? KSV3_new_geo_3d(*value) : nullptr;
}

// The direction of a value, or its second direction under the ellipse alias.
KSV3_dir_3d direction_of(const KSV3_geo_3d* value, KSV3_alias_type alias)
{
    const KSV3_dir_3d* d = alias == KSV3_bond_data::alias_second_direction ? view(value, &KSV3_geo_3d::dir2)
                                                                           : view(value, &KSV3_geo_3d::dir);
    return *d;
}

} // namespace

KSV3_bond_data::KSV3_bond_data() noexcept
{
    initialise();
}

KSV3_bond_data::KSV3_bond_data(KSV3_geometry* own, KSV3_geometry* support, dimension_type type)
{
    initialise();
    load_geometries(own, support, true);
    start_as(type);
}

KSV3_bond_data::KSV3_bond_data(KSV3_geometry* own, KSV3_geometry* support, dimension_type type, bool minimum,
                               double value)
    : KSV3_bond_data(own, support, type)
{
    m_s.minimum = minimum;
    take_value(value);
}

KSV3_bond_data::KSV3_bond_data(const KSV3_geo_3d& own, const KSV3_geo_3d& support, dimension_type type, double value)
{
    initialise();
    m_pgeo = KSV3_new_geo_3d(own);
    m_pgeo_f = KSV3_new_geo_3d(support);
    m_s.applies_to = own.type();
    m_s.applies_to_f = m_s.gtype_f = support.type();
    start_as(type);
    take_value(value);
}

KSV3_bond_data::KSV3_bond_data(const KSV3_bond_data& other)
{
    copy_from(other);
}

KSV3_bond_data& KSV3_bond_data::operator=(const KSV3_bond_data& other)
{
    if (this != &other)
        copy_from(other);
    return *this;
}

KSV3_bond_data::~KSV3_bond_data()
{
    delete_values();
}

void KSV3_bond_data::initialise() noexcept
{
    delete_values();
    m_relationships.clear();
    m_daxis = nullptr;
    m_s = fields{};
}

void KSV3_bond_data::delete_values() noexcept
{
    for (KSV3_geo_3d** value : {&m_pgeo, &m_pgeo_f, &m_pgeo3, &m_pgeo2, &m_pgeo2_f}) {
        delete *value;
        *value = nullptr;
    }
}

void KSV3_bond_data::start_as(dimension_type type) noexcept
{
    load_dtype(type);
    if (type == COINCIDENT)
        m_s.droot.positive_distance();
}

void KSV3_bond_data::take_value(double value) noexcept
{
    m_s.application_value = m_s.value = m_s.effective_value = m_s.circum_value = value;
}

void KSV3_bond_data::copy_from(const KSV3_bond_data& other)
{
    initialise();
    m_s = other.m_s;
    // A copy records the forms the source applies in as its original types,
    // and starts with no own-end type and no rigid set of its own.
    m_s.orig_gtype = other.m_s.applies_to;
    m_s.orig_gtype_f = other.m_s.applies_to_f;
    m_s.gtype_e = fields{}.gtype_e;
    m_s.rigid_set = nullptr;
    m_daxis = other.m_daxis != nullptr ? &m_s.daxis_storage : nullptr;
    m_owner = other.m_owner;
    m_positioning_transform = other.m_positioning_transform;
    m_pgeo = clone(other.m_pgeo);
    m_pgeo_f = clone(other.m_pgeo_f);
    m_pgeo3 = clone(other.m_pgeo3);
    m_pgeo2 = clone(other.m_pgeo2);
    m_pgeo2_f = clone(other.m_pgeo2_f);
    m_relationships = other.m_relationships;
}

void KSV3_bond_data::load_daxis(const KSV3_dir_3d& d) noexcept
{
    m_s.daxis_storage = d;
    m_daxis = &m_s.daxis_storage;
}

std::int32_t KSV3_bond_data::n_component_constraints() const noexcept
{
    struct component {
        std::uint32_t bit;
        std::int32_t constraints;
    };
    static constexpr component components[] = {{1u << 2, 3}, {1u << 4, 2}, {1u << 5, 1},
                                               {1u << 6, 1}, {1u << 0, 2}, {1u << 8, 1}};
    std::int32_t n = 0;
    for (const component& c : components)
        if ((m_s.components_code & c.bit) != 0)
            n += c.constraints;
    return n;
}

const KSV3_pos_3d* KSV3_bond_data::pvec() const noexcept
{
    return view(m_pgeo, &KSV3_geo_3d::vec);
}
const KSV3_ray_3d* KSV3_bond_data::pray() const noexcept
{
    return view(m_pgeo, &KSV3_geo_3d::ray);
}
const KSV3_cir_3d* KSV3_bond_data::pcir() const noexcept
{
    return view(m_pgeo, &KSV3_geo_3d::cir);
}
const KSV3_pla_3d* KSV3_bond_data::ppla() const noexcept
{
    return view(m_pgeo, &KSV3_geo_3d::pla);
}
const KSV3_cyl_3d* KSV3_bond_data::pcyl() const noexcept
{
    return view(m_pgeo, &KSV3_geo_3d::cyl);
}
const KSV3_sph_3d* KSV3_bond_data::psph() const noexcept
{
    return view(m_pgeo, &KSV3_geo_3d::sph);
}
const KSV3_swp_3d* KSV3_bond_data::pswp() const noexcept
{
    return view(m_pgeo, &KSV3_geo_3d::swp);
}
const KSV3_par_3d* KSV3_bond_data::ppar() const noexcept
{
    return view(m_pgeo, &KSV3_geo_3d::par);
}
const KSV3_con_3d* KSV3_bond_data::pcon() const noexcept
{
    return view(m_pgeo, &KSV3_geo_3d::con);
}
const KSV3_tor_3d* KSV3_bond_data::ptor() const noexcept
{
    return view(m_pgeo, &KSV3_geo_3d::tor);
}
const KSV3_ell_3d* KSV3_bond_data::pell() const noexcept
{
    return view(m_pgeo, &KSV3_geo_3d::ell);
}
const KSV3_dir_3d* KSV3_bond_data::pdir() const noexcept
{
    return view(m_pgeo, &KSV3_geo_3d::dir);
}
const KSV3_pos_3d* KSV3_bond_data::pvec_f() const noexcept
{
    return view(m_pgeo_f, &KSV3_geo_3d::vec);
}
const KSV3_ray_3d* KSV3_bond_data::pray_f() const noexcept
{
    return view(m_pgeo_f, &KSV3_geo_3d::ray);
}
const KSV3_cir_3d* KSV3_bond_data::pcir_f() const noexcept
{
    return view(m_pgeo_f, &KSV3_geo_3d::cir);
}
const KSV3_pla_3d* KSV3_bond_data::ppla_f() const noexcept
{
    return view(m_pgeo_f, &KSV3_geo_3d::pla);
}
const KSV3_cyl_3d* KSV3_bond_data::pcyl_f() const noexcept
{
    return view(m_pgeo_f, &KSV3_geo_3d::cyl);
}
const KSV3_sph_3d* KSV3_bond_data::psph_f() const noexcept
{
    return view(m_pgeo_f, &KSV3_geo_3d::sph);
}
const KSV3_swp_3d* KSV3_bond_data::pswp_f() const noexcept
{
    return view(m_pgeo_f, &KSV3_geo_3d::swp);
}
const KSV3_par_3d* KSV3_bond_data::ppar_f() const noexcept
{
    return view(m_pgeo_f, &KSV3_geo_3d::par);
}
const KSV3_con_3d* KSV3_bond_data::pcon_f() const noexcept
{
    return view(m_pgeo_f, &KSV3_geo_3d::con);
}
const KSV3_tor_3d* KSV3_bond_data::ptor_f() const noexcept
{
    return view(m_pgeo_f, &KSV3_geo_3d::tor);
}
const KSV3_ell_3d* KSV3_bond_data::pell_f() const noexcept
{
    return view(m_pgeo_f, &KSV3_geo_3d::ell);
}
const KSV3_dir_3d* KSV3_bond_data::pdir_f() const noexcept
{
    return view(m_pgeo_f, &KSV3_geo_3d::dir);
}
const KSV3_pla_3d* KSV3_bond_data::ppla3() const noexcept
{
    return view(m_pgeo3, &KSV3_geo_3d::pla);
}

KSV3_pos_3d KSV3_bond_data::vec() const
{
    return *pvec();
}
KSV3_ray_3d KSV3_bond_data::ray() const
{
    return *pray();
}
KSV3_pla_3d KSV3_bond_data::pla() const
{
    return *ppla();
}
KSV3_sph_3d KSV3_bond_data::sph() const
{
    return *psph();
}
KSV3_pos_3d KSV3_bond_data::vec_f() const
{
    return *pvec_f();
}
KSV3_ray_3d KSV3_bond_data::ray_f() const
{
    return *pray_f();
}
KSV3_pla_3d KSV3_bond_data::pla_f() const
{
    return *ppla_f();
}
KSV3_sph_3d KSV3_bond_data::sph_f() const
{
    return *psph_f();
}
KSV3_cir_3d KSV3_bond_data::cir() const
{
    return *pcir();
}
KSV3_ell_3d KSV3_bond_data::ell() const
{
    return *pell();
}
KSV3_par_3d KSV3_bond_data::par() const
{
    return *ppar();
}
KSV3_tor_3d KSV3_bond_data::tor() const
{
    return *ptor();
}
KSV3_ell_3d KSV3_bond_data::ell_f() const
{
    return *pell_f();
}
KSV3_par_3d KSV3_bond_data::par_f() const
{
    return *ppar_f();
}
KSV3_tor_3d KSV3_bond_data::tor_f() const
{
    return *ptor_f();
}
KSV3_cyl_3d KSV3_bond_data::cyl() const
{
    return *pcyl();
}
KSV3_con_3d KSV3_bond_data::con() const
{
    return *pcon();
}
KSV3_cir_3d KSV3_bond_data::cir_f() const
{
    return *pcir_f();
}
KSV3_cyl_3d KSV3_bond_data::cyl_f() const
{
    return *pcyl_f();
}
KSV3_con_3d KSV3_bond_data::con_f() const
{
    return *pcon_f();
}
KSV3_cir_3d KSV3_bond_data::cir2() const
{
    return *view(m_pgeo2, &KSV3_geo_3d::cir);
}
KSV3_cir_3d KSV3_bond_data::cir2_f() const
{
    return *view(m_pgeo2_f, &KSV3_geo_3d::cir);
}
KSV3_pos_3d KSV3_bond_data::vec2() const
{
    return *view(m_pgeo2, &KSV3_geo_3d::vec);
}
KSV3_ray_3d KSV3_bond_data::ray2() const
{
    return *view(m_pgeo2, &KSV3_geo_3d::ray);
}
KSV3_dir_3d KSV3_bond_data::dir2() const
{
    return *view(m_pgeo2, &KSV3_geo_3d::dir);
}
KSV3_pos_3d KSV3_bond_data::vec2_f() const
{
    return *view(m_pgeo2_f, &KSV3_geo_3d::vec);
}
KSV3_ray_3d KSV3_bond_data::ray2_f() const
{
    return *view(m_pgeo2_f, &KSV3_geo_3d::ray);
}
KSV3_dir_3d KSV3_bond_data::dir2_f() const
{
    return *view(m_pgeo2_f, &KSV3_geo_3d::dir);
}
KSV3_dir_3d KSV3_bond_data::dir() const
{
    return direction_of(m_pgeo, m_s.to);
}
KSV3_dir_3d KSV3_bond_data::dir_f() const
{
    return direction_of(m_pgeo_f, m_s.to_f);
}

KSV3_tan_alignment KSV3_bond_data::tan_alignment() const noexcept
{
    if (m_s.dim_data == nullptr)
        return m_s.tan_alignment;
    return m_s.dtype == TANGENT ? m_s.dim_data->tan_alignment() : KSV3_TAN_ALIGNMENT_FREE;
}

std::int32_t KSV3_bond_data::ta_sign() const noexcept
{
    switch (m_s.dim_data->tan_alignment()) {
    case KSV3_TAN_ALIGNMENT_FREE:
        return 0;
    case KSV3_TAN_ALIGNMENT_EQUAL:
        return 1;
    default:
        return -1;
    }
}

bool KSV3_bond_data::ta_line_from_circle() const noexcept
{
    return m_s.dim_data != nullptr && m_s.dim_data->tan_alignment() != KSV3_TAN_ALIGNMENT_FREE &&
           m_s.orig_gtype == KSV3_GT_LINE && m_s.orig_gtype_f == KSV3_GT_CIRCLE;
}

bool KSV3_bond_data::ta_not_circle_from_circle() const noexcept
{
    return m_s.dim_data != nullptr && m_s.dim_data->tan_alignment() != KSV3_TAN_ALIGNMENT_FREE &&
           !(m_s.orig_gtype == KSV3_GT_CIRCLE && m_s.orig_gtype_f == KSV3_GT_CIRCLE);
}

void KSV3_bond_data::load_geo(const KSV3_geo_3d& value)
{
    KSV3_geo_3d* copy = KSV3_new_geo_3d(value);
    delete m_pgeo;
    m_pgeo = copy;
}

void KSV3_bond_data::load_geo3(const KSV3_geo_3d& value)
{
    KSV3_geo_3d* copy = KSV3_new_geo_3d(value);
    delete m_pgeo3;
    m_pgeo3 = copy;
}

void KSV3_bond_data::load_geo_f(const KSV3_geo_3d& value)
{
    KSV3_geo_3d* copy = KSV3_new_geo_3d(value);
    delete m_pgeo_f;
    m_pgeo_f = copy;
    m_s.gtype_f = value.type();
}
