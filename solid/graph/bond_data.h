#pragma once
// KSV3_bond_data: one bond, one end of a dimension seen from the geometry it
// places. It names the own geometry (being placed) and the support geometry
// (at the dimension's far end), owns value copies of both in the form the
// dimension sees them, and carries what placement needs of the dimension:
// type, values, roots, alignment, a third geometry and the relationships
// between the supports of bonds.
//
// Accessors come in families: the plain name reads the own geometry, the
// name with _f the support, names ending in 2 the 2D-converted values.

#include "solid/foundation/vec_3d.h"
#include "solid/foundation/zq_stl_stack.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/croot.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/droot.h"
#include "solid/graph/support_relationship.h"
#include "solid/journal/call_back_enums.h"

#include <cstdint>

class KSV3_cir_3d;
class KSV3_con_3d;
class KSV3_cyl_3d;
class KSV3_dimension_data;
class KSV3_ell_3d;
class KSV3_geo_3d;
class KSV3_g3_globals;
class KSV3_geo_data;
class KSV3_geometry;
class KSV3_par_3d;
class KSV3_pos_3d;
class KSV3_ray_3d;
class KSV3_set_g_node;
class KSV3_sph_3d;
class KSV3_swp_3d;
class KSV3_tor_3d;

// Placement priority of a dimension type, higher first: the rank by which
// bonds are ordered for placement.
std::int32_t KSV3_bond_priority(std::int32_t type) noexcept;

class KSV3_bond_data {
public:
    // Stands where a bond has no geometry of a side.
    static constexpr KSV3_geometry_type no_geometry = static_cast<KSV3_geometry_type>(28);
    // The alias that names the geometry itself, and the one that views the
    // support as an ellipse (second direction).
    static constexpr KSV3_alias_type alias_itself = static_cast<KSV3_alias_type>(5);
    static constexpr KSV3_alias_type alias_second_direction = static_cast<KSV3_alias_type>(4);

    using relationship_stack = Tarvo::ksv3::zq_stl::stack<KSV3_support_relationship, 1>;

    KSV3_bond_data() noexcept;
    // Both ends and their values from the two geometries (either may be null).
    KSV3_bond_data(KSV3_geometry* own, KSV3_geometry* support, dimension_type type);
    KSV3_bond_data(KSV3_geometry* own, KSV3_geometry* support, dimension_type type, bool minimum, double value);
    // Takes copies of the two values.
    KSV3_bond_data(const KSV3_geo_3d& own, const KSV3_geo_3d& support, dimension_type type, double value);
    KSV3_bond_data(const KSV3_bond_data& other);
    KSV3_bond_data& operator=(const KSV3_bond_data& other);
    ~KSV3_bond_data();

    // Deletes the owned values, empties the relationships and returns every
    // field but owner, 2D plane and positioning transform to its initial value.
    void initialise() noexcept;

    // Plain reads.
    bool accurate() const noexcept { return m_s.accurate; }
    double application_value() const noexcept { return m_s.application_value; }
    KSV3_geometry_type applies_to() const noexcept { return m_s.applies_to; }
    KSV3_geometry_type applies_to_f() const noexcept { return m_s.applies_to_f; }
    bool between_fixed() const noexcept { return m_s.between_fixed; }
    double circum_value() const noexcept { return m_s.circum_value; }
    std::uint32_t components_code() const noexcept { return m_s.components_code; }
    KSV3_dimension_data* dim_data() const noexcept { return m_s.dim_data; }
    bool dn_internal() const noexcept { return m_s.dn_internal; }
    bool incomplete_ok() const noexcept { return m_s.dn_internal; }
    dimension_type dtype() const noexcept { return m_s.dtype; }
    double effective_value() const noexcept { return m_s.effective_value; }
    bool fixed_value() const noexcept { return m_s.fixed_value; }
    bool ftype() const noexcept { return m_s.ftype; }
    KSV3_geometry_type gtype_e() const noexcept { return m_s.gtype_e; }
    KSV3_geometry_type gtype_f() const noexcept { return m_s.gtype_f; }
    std::int32_t list_position() const noexcept { return m_s.list_position; }
    bool minimum() const noexcept { return m_s.minimum; }
    std::int32_t multiplier() const noexcept { return m_s.multiplier; }
    bool not_singular_for_lnk() const noexcept { return m_s.not_singular_for_lnk; }
    bool ord() const noexcept { return m_s.ord; }
    dimension_type original_dtype() const noexcept { return m_s.original_dtype; }
    bool pattern_value_only() const noexcept { return m_s.pattern_value_only; }
    KSV3_geometry* planar_angle_axis() const noexcept { return m_s.planar_angle_axis; }
    KSV3_set_g_node* rigid_set() const noexcept { return m_s.rigid_set; }
    std::int32_t spline_cp_index() const noexcept { return m_s.spline_cp_index; }
    KSV3_geometry* third() const noexcept { return m_s.third; }
    KSV3_alias_type to() const noexcept { return m_s.to; }
    KSV3_alias_type to_f() const noexcept { return m_s.to_f; }
    double value() const noexcept { return m_s.value; }
    KSV3_geometry* geom() const noexcept { return m_s.geom; }
    KSV3_geometry* geom_f() const noexcept { return m_s.geom_f; }
    KSV3_geometry* orig_geom() const noexcept { return m_s.orig_geom; }
    KSV3_geometry* orig_geom_f() const noexcept { return m_s.orig_geom_f; }
    KSV3_geometry_type orig_gtype() const noexcept { return m_s.orig_gtype; }
    KSV3_geometry_type orig_gtype_f() const noexcept { return m_s.orig_gtype_f; }
    KSV3_geo_data* owner() const noexcept { return m_owner; }
    const KSV3_dir_3d* daxis() const noexcept { return m_daxis; }
    std::int32_t n_constraints() const noexcept { return m_s.n_constraints; }
    std::int32_t n_support_relationships() const noexcept { return m_relationships.size(); }
    const relationship_stack& support_relationships() const noexcept { return m_relationships; }
    relationship_stack& support_relationships() noexcept { return m_relationships; }
    // The alignment kept for bonds without dimension data.
    KSV3_tan_alignment stored_tan_alignment() const noexcept { return m_s.tan_alignment; }
    // A tangency's alignment from its dimension data; free for any other
    // dimension; the stored one without dimension data.
    KSV3_tan_alignment tan_alignment() const noexcept;
    bool tangent_alignment_equal() const noexcept { return tan_alignment() == KSV3_TAN_ALIGNMENT_EQUAL; }
    bool tangent_alignment_fixed() const noexcept { return tan_alignment() != KSV3_TAN_ALIGNMENT_FREE; }
    const KSV3_pla_3d& working_plane() const noexcept { return m_working_plane; }
    // From the dimension data; without it no contact, no preferred
    // orientation and no help point.
    bool a_contact_constraint() const noexcept;
    KSV3_surface_orientation preferred_so() const noexcept;
    bool help_point_available() const noexcept;
    bool help_point_available_f() const noexcept;
    // The aliases of this end and of the far end (dimension data required).
    KSV3_alias_type alias_type_of() const noexcept;
    KSV3_alias_type alias_type_of_f() const noexcept;
    // The original geometry of an end and the form the dimension applies to
    // it in (dimension data required).
    void load_orig_geom(KSV3_geometry* g) noexcept;
    void load_orig_geom_f(KSV3_geometry* g) noexcept;
    // Open and close a jiggled computation of the dimension, the first end's
    // geometry first (dimension data required).
    void setup_jiggled_dimensions_compute() noexcept;
    void tidy_jiggled_dimensions_compute() noexcept;
    // From the dimension's own alignment (dimension data required): free 0,
    // equal +1, opposite and current -1.
    std::int32_t ta_sign() const noexcept;
    // The dimension fixes its alignment and joins a line to a circle; joins
    // anything but two circles.
    bool ta_line_from_circle() const noexcept;
    bool ta_not_circle_from_circle() const noexcept;

    // Signs, each +1 or -1 unless said. The half space on this end's side
    // and on the far side, from the dimension's surface root (dimension data
    // required): the active one belongs to the dimension's first end.
    std::int32_t half_space_sign() const noexcept;
    std::int32_t half_space_f_sign() const noexcept;
    // The circle root's sign of this end and of the far end; 0 where the
    // root leaves it open.
    std::int32_t circle_root_sign() const noexcept;
    std::int32_t circle_root_sign_f() const noexcept;
    // The application value measured from the far value's surface instead of
    // its centre when the far value is a circle, cylinder, sphere, ellipse or
    // torus (its first radius, signed by the circle root); else unchanged.
    double effective_value_f() const noexcept;

    // References to the embedded records.
    KSV3_croot& circle_root() noexcept { return m_s.circle_root; }
    KSV3_droot& droot() noexcept { return m_s.droot; }
    const KSV3_droot& droot() const noexcept { return m_s.droot; }
    KSV3_transform_3d& positioning_transform() noexcept { return m_positioning_transform; }
    const KSV3_transform_3d& positioning_transform() const noexcept { return m_positioning_transform; }

    // The owned values; null when not made.
    KSV3_geo_3d* pgeo() const noexcept { return m_pgeo; }
    KSV3_geo_3d* pgeo_f() const noexcept { return m_pgeo_f; }
    KSV3_geo_3d* pgeo2() const noexcept { return m_pgeo2; }
    KSV3_geo_3d* pgeo2_f() const noexcept { return m_pgeo2_f; }
    KSV3_geo_3d* pgeo3() const noexcept { return m_pgeo3; }

    // Typed views of the own, support and third values; null when the value
    // is missing or has no such view.
    const KSV3_pos_3d* pvec() const noexcept;
    const KSV3_ray_3d* pray() const noexcept;
    const KSV3_cir_3d* pcir() const noexcept;
    const KSV3_pla_3d* ppla() const noexcept;
    const KSV3_cyl_3d* pcyl() const noexcept;
    const KSV3_sph_3d* psph() const noexcept;
    const KSV3_swp_3d* pswp() const noexcept;
    const KSV3_par_3d* ppar() const noexcept;
    const KSV3_con_3d* pcon() const noexcept;
    const KSV3_tor_3d* ptor() const noexcept;
    const KSV3_ell_3d* pell() const noexcept;
    const KSV3_dir_3d* pdir() const noexcept;
    const KSV3_pos_3d* pvec_f() const noexcept;
    const KSV3_ray_3d* pray_f() const noexcept;
    const KSV3_cir_3d* pcir_f() const noexcept;
    const KSV3_pla_3d* ppla_f() const noexcept;
    const KSV3_cyl_3d* pcyl_f() const noexcept;
    const KSV3_sph_3d* psph_f() const noexcept;
    const KSV3_swp_3d* pswp_f() const noexcept;
    const KSV3_par_3d* ppar_f() const noexcept;
    const KSV3_con_3d* pcon_f() const noexcept;
    const KSV3_tor_3d* ptor_f() const noexcept;
    const KSV3_ell_3d* pell_f() const noexcept;
    const KSV3_dir_3d* pdir_f() const noexcept;
    const KSV3_pla_3d* ppla3() const noexcept;

    // Copies of the typed views of values whose kinds exist; the value must
    // have the view.
    KSV3_pos_3d vec() const;
    KSV3_ray_3d ray() const;
    KSV3_pla_3d pla() const;
    KSV3_sph_3d sph() const;
    KSV3_pos_3d vec_f() const;
    KSV3_ray_3d ray_f() const;
    KSV3_pla_3d pla_f() const;
    KSV3_sph_3d sph_f() const;
    KSV3_cir_3d cir() const;
    KSV3_cyl_3d cyl() const;
    KSV3_con_3d con() const;
    KSV3_cir_3d cir_f() const;
    KSV3_cyl_3d cyl_f() const;
    KSV3_con_3d con_f() const;
    KSV3_ell_3d ell() const;
    KSV3_par_3d par() const;
    KSV3_tor_3d tor() const;
    KSV3_ell_3d ell_f() const;
    KSV3_par_3d par_f() const;
    KSV3_tor_3d tor_f() const;
    KSV3_cir_3d cir2() const;
    KSV3_cir_3d cir2_f() const;
    KSV3_pos_3d vec2() const;
    KSV3_ray_3d ray2() const;
    KSV3_dir_3d dir2() const;
    KSV3_pos_3d vec2_f() const;
    KSV3_ray_3d ray2_f() const;
    KSV3_dir_3d dir2_f() const;
    // The value's direction, or its second direction when the alias is 4.
    KSV3_dir_3d dir() const;
    KSV3_dir_3d dir_f() const;
    KSV3_vec_3d offset() const noexcept { return m_s.offset; }

    // Replace the own, third or far value by a copy of the value (the far
    // one also takes its type as the compute type).
    void load_geo(const KSV3_geo_3d& value);
    // A new value of geometry in the form type, its direction reversed and
    // its position moved by offset where the form has them; null for forms
    // without a value class. The caller owns it.
    static KSV3_geo_3d* make_geo(KSV3_geometry* geometry, KSV3_geometry_type type, bool reverse,
                                 const KSV3_vec_3d& offset);
    // Both ends from geometries in their own types (no geometry: no type).
    void load_geometries(KSV3_geometry* own, KSV3_geometry* support, bool take_type);
    // Both ends in the forms given; take_type makes the support's form its
    // compute type too.
    void load_geometries(KSV3_geometry* own, KSV3_geometry_type a, KSV3_geometry* support, KSV3_geometry_type a_f,
                         bool take_type);
    void make_geometry(KSV3_geometry* own, KSV3_geometry_type a, KSV3_geometry* support, KSV3_geometry_type a_f,
                       bool take_type)
    {
        load_geometries(own, a, support, a_f, take_type);
    }
    // Rebuilds both values from the geometries in the forms held.
    void update_geo(bool take_type);
    // This end's geometry and its value in its own type; applies_to stays.
    void load_geometry(KSV3_geometry* own);
    void load_third(KSV3_geometry* third);
    void load_offset(const KSV3_vec_3d& offset);
    void load_ftype(bool reverse);
    // The support's form for computing: a plane for angle-like bonds and
    // bonds on the plane component, else the form the dimension applies to.
    void load_compute_type_f();
    // Becomes a copy of b as the copy constructor makes it, with b's
    // geometries as the original ones and both values read afresh from the
    // geometries where there are any; the far value is read in the form the
    // dimension applies to, and again in the compute type only when it is
    // reversed or moved by more than resabs.
    void load_bond(KSV3_g3_globals* g, const KSV3_bond_data& b);
    // Whether both values still coincide with their geometries read afresh
    // in the same forms; the bond is left unchanged.
    bool verify_geo() const;
    // Rebuilds the support value from its geometry in the compute type, with
    // the reversal and offset applied; nothing without a support geometry.
    void regenerate_geo_f();
    void load_geo3(const KSV3_geo_3d& value);
    void load_geo_f(const KSV3_geo_3d& value);

    // Plain writes.
    void load_accurate(bool b) noexcept { m_s.accurate = b; }
    void load_application_value(double v) noexcept { m_s.application_value = v; }
    void load_applies_to(KSV3_geometry_type t) noexcept { m_s.applies_to = t; }
    void load_applies_to_f(KSV3_geometry_type t) noexcept { m_s.applies_to_f = t; }
    void load_between_fixed(bool b) noexcept { m_s.between_fixed = b; }
    void load_circle_root(const KSV3_croot& r) noexcept { m_s.circle_root = r; }
    void load_circum_value(double v) noexcept { m_s.circum_value = v; }
    void load_components_code(std::uint32_t c) noexcept { m_s.components_code = c; }
    void load_dim_data(KSV3_dimension_data* d) noexcept { m_s.dim_data = d; }
    void load_dn_internal(bool b) noexcept { m_s.dn_internal = b; }
    void load_droot(const KSV3_droot& r) noexcept { m_s.droot = r; }
    void load_effective_value(double v) noexcept { m_s.effective_value = v; }
    void load_fixed_value(bool b) noexcept { m_s.fixed_value = b; }
    void load_gtype_e(KSV3_geometry_type t) noexcept { m_s.gtype_e = t; }
    void load_gtype_f(KSV3_geometry_type t) noexcept { m_s.gtype_f = t; }
    void load_list_position(std::int32_t p) noexcept { m_s.list_position = p; }
    void load_minimum(bool b) noexcept { m_s.minimum = b; }
    void load_multiplier(std::int32_t m) noexcept { m_s.multiplier = m; }
    void load_n_constraints(std::int32_t n) noexcept { m_s.n_constraints = n; }
    void load_ord(bool b) noexcept { m_s.ord = b; }
    void load_pattern_value_only(bool b) noexcept { m_s.pattern_value_only = b; }
    void load_planar_angle_axis(KSV3_geometry* g) noexcept { m_s.planar_angle_axis = g; }
    void load_set_split(KSV3_set_g_node* s) noexcept { m_s.rigid_set = s; }
    void load_spline_cp_index(std::int32_t i) noexcept { m_s.spline_cp_index = i; }
    void load_tan_alignment(KSV3_tan_alignment a) noexcept { m_s.tan_alignment = a; }
    void load_to(KSV3_alias_type a) noexcept { m_s.to = a; }
    void load_to_f(KSV3_alias_type a) noexcept { m_s.to_f = a; }
    void load_value(double v) noexcept { m_s.value = v; }
    void set_owner(KSV3_geo_data* o) noexcept { m_owner = o; }
    void replace_support(KSV3_geometry* g) noexcept { m_s.geom_f = g; }

    // Compound writes.
    void load_dtype(dimension_type t) noexcept { m_s.dtype = m_s.original_dtype = t; }
    void replace_dtype(dimension_type t) noexcept
    {
        m_s.original_dtype = m_s.dtype;
        m_s.dtype = t;
    }
    void use_circum_value() noexcept { m_s.value = m_s.circum_value; }
    void use_effective_value() noexcept { m_s.value = m_s.effective_value; }
    void set_not_singular_for_lnk() noexcept { m_s.not_singular_for_lnk = true; }
    // Copies the direction into the record's own storage and points daxis at
    // it; the parallel class is taken only when the source has one.
    void load_daxis(const KSV3_dir_3d& d) noexcept;
    void load_positioning_transform(const KSV3_transform_3d& t) noexcept { m_positioning_transform = t; }

    // Both bonds were split off the same rigid set.
    bool rigid_set_partner(const KSV3_bond_data& other) const noexcept
    {
        return m_s.rigid_set != nullptr && m_s.rigid_set == other.m_s.rigid_set;
    }
    // The constraints a rigid star fixes by its components code.
    std::int32_t n_component_constraints() const noexcept;

    // Classification.
    dimension_type effective_type() const noexcept { return KSV3_effective_type(m_s.dtype); }
    // The own geometry's type; none without a geometry.
    KSV3_geometry_type gtype() const noexcept;
    // Angle, parallel and perpendicular bonds, and symmetry and pattern ends
    // that fix two equations against a plane.
    bool effective_angle() const noexcept;
    // The bond makes its two geometries share a centre, axis or plane.
    bool effective_concentric() const noexcept;
    bool defined_by_transform() const noexcept;
    bool to_centre() const noexcept { return m_s.to == 1; }
    bool to_plane() const noexcept { return m_s.to == 2; }
    bool a_curve_f() const noexcept;
    bool a_surface_f() const noexcept;
    // Effectively concentric, or a fixed value of (nearly) zero.
    bool no_chirality(KSV3_g3_globals* g) const;
    // This bond is placed before other: a higher priority of effective type,
    // or for the same effective type a lower rank of far type.
    bool order_before(const KSV3_bond_data& other, bool flag) const noexcept;

    // Support relationships: a fact about how the far geometry relates to
    // another bond's far geometry; the value, when given, is known.
    void add_support_relationship(KSV3_bond_data* other, dimension_type type, KSV3_geometry_type a,
                                  KSV3_geometry_type a_other, const double* value = nullptr);
    void add_support_relationship(KSV3_bond_data* other, dimension_type type, KSV3_geometry_type a,
                                  KSV3_geometry_type a_other, KSV3_dimension_data* d, bool o);
    void copy_support_relationships(const KSV3_bond_data& other) { m_relationships = other.m_relationships; }
    // The newest relationship with other's far geometry for the two types
    // (28 for a bond's own far type); false, out untouched, when none.
    bool support_relationship(const KSV3_bond_data& other, KSV3_support_relationship* out, KSV3_geometry_type a,
                              KSV3_geometry_type a_other) const;

private:
    // Deletes the five owned values.
    void delete_values() noexcept;
    // Stores the type as current and original, with the positive-distance
    // root for a coincidence.
    void start_as(dimension_type type) noexcept;
    // Stores the value as application, placement, effective and circum value.
    void take_value(double value) noexcept;
    // Everything a copy takes from the source, after initialise.
    void copy_from(const KSV3_bond_data& other);

    // The fields initialise returns to their initial values, in declaration
    // order; owner, 2D plane and positioning transform survive it, and the
    // owned values, daxis and relationships are handled one by one.
    struct fields {
        KSV3_geometry* geom = nullptr;
        KSV3_geometry* geom_f = nullptr;
        KSV3_geometry* orig_geom = nullptr;
        KSV3_geometry* orig_geom_f = nullptr;
        KSV3_geometry_type orig_gtype = KSV3_GT_POINT;
        KSV3_geometry_type orig_gtype_f = KSV3_GT_POINT;
        KSV3_geometry_type gtype_e = KSV3_GT_POINT;
        KSV3_geometry_type gtype_f = KSV3_GT_POINT; // type of the support value
        dimension_type dtype = DISTANCE;
        dimension_type original_dtype = DISTANCE;
        double application_value = 0.0;
        double value = 0.0;
        double effective_value = 0.0;
        double circum_value = 0.0;
        KSV3_geometry_type applies_to = no_geometry;
        KSV3_geometry_type applies_to_f = no_geometry;
        KSV3_alias_type to = alias_itself;
        KSV3_alias_type to_f = alias_itself;
        std::int32_t list_position = 0;
        bool not_singular_for_lnk = false;
        bool pattern_value_only = false;
        std::int32_t multiplier = 0;
        bool ftype = false;
        KSV3_vec_3d offset{0}; // the origin
        KSV3_droot droot;
        KSV3_croot circle_root;
        KSV3_dir_3d daxis_storage = z_dir(); // what daxis points at once loaded
        KSV3_geometry* planar_angle_axis = nullptr;
        bool ord = true;
        bool minimum = false;
        KSV3_dimension_data* dim_data = nullptr;
        KSV3_geometry* third = nullptr;
        std::uint32_t components_code = 0;
        bool fixed_value = false;
        bool between_fixed = false;
        bool accurate = false;
        bool dn_internal = false;
        std::int32_t n_constraints = -1;
        std::int32_t spline_cp_index = -1;
        KSV3_tan_alignment tan_alignment = KSV3_TAN_ALIGNMENT_FREE; // used without dimension data
        KSV3_set_g_node* rigid_set = nullptr;
    };

    fields m_s;
    KSV3_geo_data* m_owner = nullptr;
    KSV3_geo_3d* m_pgeo = nullptr;    // owned: own value in the form applies_to
    KSV3_geo_3d* m_pgeo_f = nullptr;  // owned: support value in the form gtype_f
    KSV3_geo_3d* m_pgeo3 = nullptr;   // owned: third value
    KSV3_geo_3d* m_pgeo2 = nullptr;   // owned: own value in the 2D plane
    KSV3_geo_3d* m_pgeo2_f = nullptr; // owned: support value in the 2D plane
    KSV3_pla_3d m_working_plane;      // NaN until converted to 2D
    KSV3_transform_3d m_positioning_transform;
    KSV3_dir_3d* m_daxis = nullptr; // null or &m_s.daxis_storage
    relationship_stack m_relationships;
};
