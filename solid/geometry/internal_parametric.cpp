#include "solid/geometry/internal_parametric.h"

#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"

#include <limits>
#include <vector>

namespace {

constexpr double unset = std::numeric_limits<double>::quiet_NaN();

// Whether a position-only, side-free evaluation at t is answered by the
// cache: from the set slot, or from the last slot while it is valid. A first
// miss validates the last slot, which the call-back then fills. NaN never
// matches.
bool cached_curve_position(double t, const KSV3_curve_cache_slot& set, bool* valid, const KSV3_curve_cache_slot& last,
                           KSV3_vec_3d* p)
{
    if (t == set.t) {
        if (p != nullptr && p != &set.position)
            *p = set.position;
        return true;
    }
    if (*valid && t == last.t) {
        if (p != nullptr)
            *p = last.position;
        return true;
    }
    *valid = true;
    return false;
}

// The discontinuities a curve call-back table reports, or null without a
// limits entry.
template <class table>
std::unique_ptr<KSV3_discontinuity_data> curve_discons(const table& functions, KSV3_geometry* geometry)
{
    if (functions.limits == nullptr)
        return nullptr;
    double lower = 0.0;
    double upper = 0.0;
    const KSV3_parametric_type type = functions.limits(functions.client_data, &lower, &upper);
    const int n = functions.discontinuity_count != nullptr ? functions.discontinuity_count(functions.client_data) : 0;
    std::vector<double> values(n > 0 ? static_cast<std::size_t>(n) : 0);
    if (n > 0 && functions.discontinuity_values != nullptr)
        functions.discontinuity_values(functions.client_data, values.data(), n);
    const double accuracy = geometry != nullptr ? geometry->parametric_accuracy() : -1.0;
    return std::make_unique<KSV3_discontinuity_data>(geometry, type, n > 0 ? n : 0, values.data(), upper, lower,
                                                     accuracy);
}

void move_position(const KSV3_transform_3d& t, KSV3_vec_3d* position)
{
    t.apply(*position);
}

} // namespace

KSV3_curve_cache_slot::KSV3_curve_cache_slot() noexcept : t(unset), position(unset, unset, unset) {}

KSV3_surface_cache_slot::KSV3_surface_cache_slot() noexcept : u(unset), v(unset), position(unset, unset, unset) {}

// ---- parametric curve ----

KSV3_internal_parametric_curve::KSV3_internal_parametric_curve(const KSV3_internal_parametric_curve& other)
    : KSV3_internal_geometry(other), m_functions(other.m_functions), m_set(other.m_set), m_valid(other.m_valid),
      m_last(other.m_last)
{
}

KSV3_internal_parametric_curve&
KSV3_internal_parametric_curve::operator=(const KSV3_internal_parametric_curve& other)
{
    if (this == &other)
        return *this;
    KSV3_internal_geometry::operator=(other);
    m_functions = other.m_functions;
    m_discons.reset();
    m_set = other.m_set;
    m_valid = other.m_valid;
    m_last = other.m_last;
    return *this;
}

KSV3_internal_parametric_curve::~KSV3_internal_parametric_curve() = default;

void KSV3_internal_parametric_curve::concatenate_transform(const KSV3_transform_3d* t)
{
    move_position(*t, &m_set.position);
    if (m_valid)
        move_position(*t, &m_last.position);
}

KSV3_discontinuity_data* KSV3_internal_parametric_curve::discons(KSV3_geometry* geometry)
{
    if (!m_discons)
        m_discons = curve_discons(m_functions, geometry);
    return m_discons.get();
}

void KSV3_internal_parametric_curve::parametric_curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first,
                                                                KSV3_vec_3d* second, KSV3_vec_3d*,
                                                                KSV3_discontinuity_side side)
{
    if (first == nullptr && second == nullptr && side == KSV3_DS_NO_DISCONTINUITY &&
        cached_curve_position(t, m_set, &m_valid, m_last, p))
        return;
    m_last.t = t;
    m_functions.evaluator(m_functions.client_data, t, &m_last.position, first, second, side);
    if (p != nullptr)
        *p = m_last.position;
}

KSV3_parametric_type KSV3_internal_parametric_curve::parametric_curve_limits(double* lower, double* upper) const
{
    return m_functions.limits(m_functions.client_data, lower, upper);
}

bool KSV3_internal_parametric_curve::curve_planar(KSV3_pla_3d* plane) const
{
    return m_functions.planar != nullptr && m_functions.planar(m_functions.client_data, plane, 0);
}

int KSV3_internal_parametric_curve::n_discons() const
{
    return m_functions.discontinuity_count(m_functions.client_data);
}

void KSV3_internal_parametric_curve::discon_values(double* values, int n) const
{
    m_functions.discontinuity_values(m_functions.client_data, values, n);
}

void KSV3_internal_parametric_curve::set_cache(double t, const KSV3_vec_3d& position) noexcept
{
    m_set.t = t;
    m_set.position = position;
    m_valid = false;
}

// ---- sweep ----

KSV3_internal_sweep::KSV3_internal_sweep(KSV3_g3_globals* globals) noexcept : KSV3_internal_geometry(globals)
{
}

KSV3_internal_sweep::KSV3_internal_sweep(const KSV3_internal_sweep& other)
    : KSV3_internal_geometry(other), m_functions(other.m_functions), m_direction(other.m_direction),
      m_set(other.m_set), m_valid(other.m_valid), m_last(other.m_last)
{
}

KSV3_internal_sweep& KSV3_internal_sweep::operator=(const KSV3_internal_sweep& other)
{
    if (this == &other)
        return *this;
    KSV3_internal_geometry::operator=(other);
    m_functions = other.m_functions;
    m_discons.reset();
    m_direction = other.m_direction;
    m_set = other.m_set;
    m_valid = other.m_valid;
    m_last = other.m_last;
    return *this;
}

KSV3_internal_sweep::~KSV3_internal_sweep() = default;

void KSV3_internal_sweep::concatenate_transform(const KSV3_transform_3d* t)
{
    t->apply_rotation(m_direction);
    move_position(*t, &m_set.position);
    if (m_valid)
        move_position(*t, &m_last.position);
}

KSV3_discontinuity_data* KSV3_internal_sweep::discons(KSV3_geometry* geometry)
{
    if (!m_discons)
        m_discons = curve_discons(m_functions, geometry);
    return m_discons.get();
}

void KSV3_internal_sweep::sweep_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                          KSV3_vec_3d*, KSV3_discontinuity_side side)
{
    if (first == nullptr && second == nullptr && side == KSV3_DS_NO_DISCONTINUITY &&
        cached_curve_position(t, m_set, &m_valid, m_last, p))
        return;
    m_last.t = t;
    m_functions.evaluator(m_functions.client_data, t, &m_last.position, first, second, side);
    if (p != nullptr)
        *p = m_last.position;
}

KSV3_parametric_type KSV3_internal_sweep::sweep_limits(double* lower, double* upper) const
{
    return m_functions.limits(m_functions.client_data, lower, upper);
}

int KSV3_internal_sweep::n_discons() const
{
    return m_functions.discontinuity_count(m_functions.client_data);
}

void KSV3_internal_sweep::discon_values(double* values, int n) const
{
    m_functions.discontinuity_values(m_functions.client_data, values, n);
}

bool KSV3_internal_sweep::swept_in_u() const
{
    return m_functions.swept_in_u != nullptr && m_functions.swept_in_u(m_functions.client_data);
}

void KSV3_internal_sweep::set_cache(double t, const KSV3_vec_3d& position, const KSV3_dir_3d& direction) noexcept
{
    m_set.t = t;
    m_set.position = position;
    m_direction = direction;
    m_valid = false;
}

// ---- parametric surface ----

KSV3_internal_parametric_surface::KSV3_internal_parametric_surface(KSV3_g3_globals* globals) noexcept
    : KSV3_internal_geometry(globals)
{
}

KSV3_internal_parametric_surface::KSV3_internal_parametric_surface(const KSV3_internal_parametric_surface& other)
    : KSV3_internal_geometry(other), m_functions(other.m_functions), m_direction(other.m_direction),
      m_has_direction(other.m_has_direction), m_set(other.m_set), m_valid(other.m_valid), m_last(other.m_last)
{
}

KSV3_internal_parametric_surface&
KSV3_internal_parametric_surface::operator=(const KSV3_internal_parametric_surface& other)
{
    if (this == &other)
        return *this;
    KSV3_internal_geometry::operator=(other);
    m_functions = other.m_functions;
    m_u_discons.reset();
    m_v_discons.reset();
    m_direction = other.m_direction;
    m_has_direction = other.m_has_direction;
    m_set = other.m_set;
    m_valid = other.m_valid;
    m_last = other.m_last;
    return *this;
}

KSV3_internal_parametric_surface::~KSV3_internal_parametric_surface() = default;

void KSV3_internal_parametric_surface::concatenate_transform(const KSV3_transform_3d* t)
{
    move_position(*t, &m_set.position);
    if (m_valid)
        move_position(*t, &m_last.position);
    if (m_has_direction)
        t->apply_rotation(m_direction);
}

void KSV3_internal_parametric_surface::build_discons(KSV3_geometry* geometry)
{
    if (m_functions.limits == nullptr)
        return;
    KSV3_parametric_type u_type = KSV3_PARAMETRIC_PERIODIC;
    KSV3_parametric_type v_type = KSV3_PARAMETRIC_PERIODIC;
    double u_lower = 0.0;
    double u_upper = 0.0;
    double v_lower = 0.0;
    double v_upper = 0.0;
    m_functions.limits(m_functions.client_data, &u_type, &u_lower, &u_upper, &v_type, &v_lower, &v_upper);
    int nu = 0;
    int nv = 0;
    if (m_functions.discontinuity_counts != nullptr)
        m_functions.discontinuity_counts(m_functions.client_data, &nu, &nv);
    nu = nu > 0 ? nu : 0;
    nv = nv > 0 ? nv : 0;
    std::vector<double> u_values(static_cast<std::size_t>(nu));
    std::vector<double> v_values(static_cast<std::size_t>(nv));
    if ((nu > 0 || nv > 0) && m_functions.discontinuity_values != nullptr)
        m_functions.discontinuity_values(m_functions.client_data, u_values.data(), v_values.data(), nu, nv);
    double u_accuracy = -1.0;
    double v_accuracy = -1.0;
    if (geometry != nullptr)
        geometry->uv_accuracies(&u_accuracy, &v_accuracy);
    m_u_discons =
        std::make_unique<KSV3_discontinuity_data>(geometry, u_type, nu, u_values.data(), u_upper, u_lower, u_accuracy);
    m_v_discons =
        std::make_unique<KSV3_discontinuity_data>(geometry, v_type, nv, v_values.data(), v_upper, v_lower, v_accuracy);
}

KSV3_discontinuity_data* KSV3_internal_parametric_surface::u_discons(KSV3_geometry* geometry)
{
    if (!m_u_discons)
        build_discons(geometry);
    return m_u_discons.get();
}

KSV3_discontinuity_data* KSV3_internal_parametric_surface::v_discons(KSV3_geometry* geometry)
{
    if (!m_v_discons)
        build_discons(geometry);
    return m_v_discons.get();
}

void KSV3_internal_parametric_surface::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                                 KSV3_parametric_type* v_type, double* v_lower,
                                                 double* v_upper) const
{
    m_functions.limits(m_functions.client_data, u_type, u_lower, u_upper, v_type, v_lower, v_upper);
}

void KSV3_internal_parametric_surface::n_discons(int* nu, int* nv) const
{
    m_functions.discontinuity_counts(m_functions.client_data, nu, nv);
}

void KSV3_internal_parametric_surface::discon_values(double* u_values, double* v_values, int nu, int nv) const
{
    m_functions.discontinuity_values(m_functions.client_data, u_values, v_values, nu, nv);
}

void KSV3_internal_parametric_surface::set_direction(const KSV3_dir_3d& direction) noexcept
{
    m_direction = direction;
    m_has_direction = true;
}

void KSV3_internal_parametric_surface::set_cache(double u, double v, const KSV3_vec_3d& position) noexcept
{
    m_set.u = u;
    m_set.v = v;
    m_set.position = position;
    m_valid = false;
}

void KSV3_internal_parametric_surface::uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* du,
                                                    KSV3_vec_3d* dv, KSV3_vec_3d* duu, KSV3_vec_3d* duv,
                                                    KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side,
                                                    KSV3_discontinuity_side v_side)
{
    const bool position_only = du == nullptr && dv == nullptr && duu == nullptr && duv == nullptr && dvv == nullptr &&
                               u_side == KSV3_DS_NO_DISCONTINUITY && v_side == KSV3_DS_NO_DISCONTINUITY;
    if (position_only) {
        if (u == m_set.u && v == m_set.v) {
            if (p != nullptr)
                *p = m_set.position;
            return;
        }
        if (m_valid && u == m_last.u && v == m_last.v) {
            if (p != nullptr)
                *p = m_last.position;
            return;
        }
        m_valid = true;
    }
    m_last.u = u;
    m_last.v = v;
    m_functions.evaluator(m_functions.client_data, u, v, &m_last.position, du, dv, duu, duv, dvv, u_side, v_side);
    if (p != nullptr)
        *p = m_last.position;
}
