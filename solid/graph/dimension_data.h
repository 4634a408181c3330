#pragma once
// KSV3_dimension_data: the dimension behind a dimension node, shared by
// reference count between the node and its copies. It is either the host's
// dimension (an opaque pointer the host reads and is told about through its
// frustum) or an internal dimension the solver made, which it owns.

#include "solid/foundation/root.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/croot.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/droot.h"
#include "solid/graph/internal_dimension.h"
#include "solid/graph/sroot.h"
#include "solid/journal/call_back_enums.h"

#include <cstdint>
#include <memory>
#include <vector>

class KSV3_base_frustum;
class KSV3_d_node;
class KSV3_dir_3d;
struct KSV3_dim_end;
class KSV3_help_point;
class KSV3_dd_help_point;
class KSV3_dimension_jiggler;
class KSV3_g_node;
class KSV3_g3_partition_globals;
class KSV3_g_node;
class KSV3_geometry;
class KSV3_ksv3_globals;
class KSV3_perpendicular_table;
class KSV3_vec_3d;
struct KSV3_nr_info;

class KSV3_dimension_data {
public:
    // The host's dimension, reported through frustum. Either form may be
    // marked an equal dimension.
    KSV3_dimension_data(void* host_dimension, KSV3_base_frustum* frustum, bool equal_dimension = false) noexcept;
    // An internal dimension; the data owns it.
    explicit KSV3_dimension_data(std::unique_ptr<KSV3_internal_dimension> internal,
                                 bool equal_dimension = false) noexcept;
    KSV3_dimension_data(const KSV3_dimension_data&) = delete;
    KSV3_dimension_data& operator=(const KSV3_dimension_data&) = delete;
    virtual ~KSV3_dimension_data();

    // The host's dimension, or null for an internal one.
    void* external() const noexcept { return m_external; }
    // The host knows its dimension by another pointer, read through frustum.
    void set_external(void* host_dimension, KSV3_base_frustum* frustum) noexcept
    {
        m_external = host_dimension;
        m_frustum = frustum;
    }
    KSV3_internal_dimension* internal() const noexcept { return m_internal.get(); }
    KSV3_base_frustum* frustum() const noexcept { return m_frustum; }
    KSV3_ksv3_globals* globals() const noexcept { return m_globals; }
    void set_globals(KSV3_ksv3_globals* globals) noexcept { m_globals = globals; }

    // The value model. The value the solver must meet: the solved copy of a
    // variable dimension, else the dimension's own value plus the jiggle
    // offset.
    double value() const;
    virtual double non_variable_value() const { return raw_value() + m_jiggle_value; }
    // The offset added while a model is jiggled; 0 after initialise.
    double jiggle_value() const noexcept { return m_jiggle_value; }
    void set_jiggle_value(double value) noexcept { m_jiggle_value = value; }
    // The jiggle offset becomes the jiggler's next value (the first sequence
    // when first, else the second; 0 without a jiggler). Unless
    // allow_negative, a negative offset that takes the value below zero is
    // dropped.
    void jiggle(KSV3_dimension_jiggler* jiggler, bool first, bool allow_negative);
    // The owning node calls it right after construction.
    virtual void initialise() { m_jiggle_value = 0.0; }
    virtual KSV3_d_rigidity dimension_rigid() const;
    // A dimension's own values do not move when snapping; kinds with help
    // points keep theirs.
    virtual void store_pre_snap_position() {}
    virtual void impose_pre_snap_position() {}
    // A variable (driven) dimension keeps four copies of its solved value,
    // one per applied-transform use: normal, jiggled, jiggled dimensions and
    // rigid.
    bool variable() const noexcept { return m_variable_values != nullptr; }
    void make_variable();
    void make_not_variable() noexcept { m_variable_values.reset(); }
    // The copy of the current applied-transform state; only for a variable dimension.
    double var_value() const;
    // Every copy becomes value (only the jiggled-dimension copy during the
    // rigid-to-fixed pass); nothing for a dimension that is not variable.
    void reset_variable_values(double value);
    // Hands value to the internal dimension, then stores it in the copy
    // var_value reads.
    virtual void set_variable_value(double value);

    // How the two ends of a tangency align; free unless told.
    KSV3_tan_alignment tan_alignment() const noexcept { return m_tan_alignment; }
    void set_tan_alignment(KSV3_tan_alignment alignment) noexcept { m_tan_alignment = alignment; }
    // The half spaces of the two ends and the surfaces' orientation.
    const KSV3_sroot& surf_root() const noexcept { return m_sroot; }
    KSV3_sroot& surf_root() noexcept { return m_sroot; }
    KSV3_sroot& sroot() noexcept { return m_sroot; }

    // --- roots, flags and aliases (plain fields) --------------------------
    // The packed root, and the one found numerically.
    const KSV3_ddroot& ddroot() const noexcept { return m_ddroot; }
    void set_ddroot(const KSV3_ddroot& root) noexcept { m_ddroot = root; }
    const KSV3_ddroot& numeric_ddroot() const noexcept { return m_numeric_ddroot; }
    void set_numeric_ddroot(const KSV3_ddroot& root) noexcept { m_numeric_ddroot = root; }
    // The circle root in use; callers change it through pcircle_root.
    KSV3_croot circle_root() const noexcept { return m_croot; }
    KSV3_croot* pcircle_root() noexcept { return &m_croot; }
    // The circle root as first found.
    KSV3_croot* pinitial_circle_root() noexcept { return &m_initial_croot; }
    // The root of a distance along a chain.
    std::int32_t chain_dist_root() const noexcept { return m_chain_dist_root; }
    void set_chain_dist_root(std::int32_t root) noexcept { m_chain_dist_root = root; }
    bool bounded() const noexcept { return (m_bounded_flags & 1u) != 0; }
    // Only ever sets the flag: false leaves it as it is.
    void set_bounded(bool bounded) noexcept { m_bounded_flags |= bounded ? 1u : 0u; }
    bool equal_dimension() const noexcept { return (m_flags & equal_dimension_flag) != 0; }
    // Neither the host's dimension nor an internal one.
    bool null() const noexcept { return m_external == nullptr && m_internal == nullptr; }
    bool a_rigid_dimension() const { return dimension_rigid() == KSV3_DIMENSION_RIGID; }
    // The aliases under which the two ends see their geometries.
    void set_alias_types(KSV3_alias_type first, KSV3_alias_type second) noexcept
    {
        m_alias_types[0] = first;
        m_alias_types[1] = second;
    }
    // The data does not own the frustum.
    void set_frustum(KSV3_base_frustum* frustum) noexcept { m_frustum = frustum; }

    // Tells the host that its dimension's status went from old_status to
    // new_status; nothing for an internal dimension.
    void report_status(KSV3_d_node_status old_status, KSV3_d_node_status new_status) const;

    // --- value and measures (dimension_data_measure.cpp) ---------------------
    // The dimension's type: the internal dimension's, else the one the
    // node on the host's dimension was given (DISTANCE until told).
    dimension_type type() const noexcept;
    void set_type(dimension_type type) noexcept { m_type = type; }
    // The internal dimension's value, or the host's read through the
    // frustum; false for data with neither.
    bool value(double* value) const;
    // The alignment the host asks for; not specified for an internal one.
    virtual KSV3_alignment alignment() const;
    // The dimension node the data belongs to; null until it is given one.
    const KSV3_d_node* owner() const noexcept { return m_owner; }
    void set_owner(const KSV3_d_node* owner) noexcept { m_owner = owner; }
    // Whether the host's alignment applies: the owner's alignable, except
    // for a coincidence of two cones and a symmetry whose active end is a
    // cone; false without an owner or a host dimension.
    virtual bool has_align() const;
    // Whether the dimension carries a surface orientation: the internal
    // dimension's answer; none for the host's without ends.
    virtual bool has_orientation() const;
    // Whether the host aligns major axes: a coincidence of two ellipses.
    virtual bool has_major_axes_align() const;
    // The alignment of major axes the host asks for; not specified for an internal one.
    virtual KSV3_alignment major_axes_alignment() const;
    // Whether a measured distance between g1 and g2 keeps its sign.
    bool allowed_signed_distance(const KSV3_geometry* g1, const KSV3_geometry* g2, bool raw) const;
    // The value translated into a distance between the defining elements
    // of g1 and g2 (a tangency to a round geometry becomes its radius).
    bool effective_distance(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2, bool raw) const;
    // The angle the type asks for: the value of an angle, pi for a parallel
    // (0 when raw), pi/2 for a perpendicular, 0 otherwise.
    bool effective_angle(double* value, bool raw) const;
    // The distance from g1 to g2 under the two aliases, as measured.
    bool measured_effective_distance(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                     KSV3_alias_type alias1, KSV3_alias_type alias2) const;
    // Whether other asks for the same as this data: the same type and, when
    // both have values, values within resnor (an angle) or resabs of each
    // other. The geometries play no part.
    bool identical_data(const KSV3_dimension_data& other, const KSV3_geometry* g1, const KSV3_geometry* g2) const;

    // --- roots, half spaces and orientations (dimension_data_half_spaces.cpp)
    // The circle root the solve keeps, and the one it returns to.
    // The circle root moved to the signs of the consistent half spaces and
    // orientation; changed tells whether both stored signs were replaced.
    void set_compute_circle_root(const KSV3_geometry* g1, const KSV3_geometry* g2, bool* changed);
    KSV3_croot compute_circle_root(const KSV3_geometry* g1, const KSV3_geometry* g2, bool* changed) const;
    const KSV3_croot& croot() const noexcept { return m_croot; }
    void set_croot(const KSV3_croot& root) noexcept { m_croot = root; }
    const KSV3_croot& initial_croot() const noexcept { return m_initial_croot; }
    void set_initial_croot(const KSV3_croot& root) noexcept { m_initial_croot = root; }
    // The circle root of dimension points p1 and p2 with the round
    // geometries' centres c1, c2 and the surface normals n1, n2 there;
    // opposite reverses the measuring direction.
    KSV3_croot circle_root(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_vec_3d& p1,
                           const KSV3_vec_3d& p2, const KSV3_vec_3d& c1, const KSV3_vec_3d& c2, const KSV3_vec_3d& n1,
                           const KSV3_vec_3d& n2, bool opposite) const;
    bool surface_orientable(const KSV3_geometry* g1, const KSV3_geometry* g2) const noexcept;
    bool can_have_half_space(const KSV3_geometry* g, bool first) const noexcept;
    bool can_have_half_space(const KSV3_geometry* g1, const KSV3_geometry* g2) const noexcept;
    bool to_circumference(const KSV3_geometry* g, bool first) const noexcept;
    // The host's half space as a plane root: 1 or 2 for end 1 positive or
    // negative, 3 or 4 for end 2, 0 when neither end specifies one.
    std::int32_t half_space(const KSV3_geometry* g1, const KSV3_geometry* g2) const;
    std::int32_t plane_root(const KSV3_geometry* g1, const KSV3_geometry* g2) const;
    // Which side of g's plane at p (or of g itself) the other end lies: 3
    // above, 4 below by more than the linear accuracy, else 0.
    std::int32_t get_plane_root(const KSV3_geometry* g, const KSV3_geometry* other, const KSV3_help_point* p,
                                const KSV3_help_point* p_other, bool first) const;
    // The circle root of the current dimension points (0 unless compute is
    // set and points are found); set_circle_root stores it as the root and
    // the initial root of a dimension of the distance family.
    virtual KSV3_croot find_circle_root(const KSV3_geometry* g1, const KSV3_geometry* g2, bool compute) const;
    void set_circle_root(const KSV3_geometry* g1, const KSV3_geometry* g2);
    // Records the half spaces and orientation the host specified (o, h1,
    // h2, each possibly unspecified) and measures those still unspecified.
    void set_surface_root(const KSV3_geometry* g1, const KSV3_geometry* g2, KSV3_surface_orientation o,
                          KSV3_half_space h1, KSV3_half_space h2);
    // The root of the dimension: which configuration of the pair it is in
    // (0 when none is recorded). p1 and p2 are the dimension points or null;
    // symmetry_direction, when given, measures lines and symmetries; final
    // asks for the root of a finished placement.
    KSV3_ddroot find_ddroot(const KSV3_geometry* g1, const KSV3_geometry* g2, KSV3_alignment alignment,
                            KSV3_half_space h1, KSV3_half_space h2, const KSV3_help_point* p1,
                            const KSV3_help_point* p2, bool use_help, const KSV3_dir_3d* symmetry_direction,
                            bool final) const;
    // The root and surface root measured again after the ends moved: the
    // help points relaxed first; two line-aliased nodes whose common
    // direction the table knows (when use_table) measure along it.
    void recalculate_droot(const KSV3_perpendicular_table* table, const KSV3_g_node* n1, const KSV3_g_node* n2,
                           KSV3_alignment alignment, KSV3_surface_orientation orientation, KSV3_half_space h1,
                           KSV3_half_space h2, bool use_table);
    // The root of a symmetry of g1 and g2 in the plane normal to d.
    KSV3_droot symmetry_root(const KSV3_geometry* g1, const KSV3_geometry* g2, KSV3_alignment alignment,
                             const KSV3_dir_3d& d) const;
    // b + 32 a from the two ends' half spaces, or from the sides measured.
    std::int32_t surface_root(const KSV3_geometry* g1, const KSV3_geometry* g2, bool use_help, KSV3_half_space h1,
                              KSV3_half_space h2, const KSV3_help_point* p1, const KSV3_help_point* p2) const;
    // 3 or 4 for the sign of the distance between the lines of g1 and g2
    // along direction (their common normal when null); 0 when parallel.
    std::int32_t get_line_root(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_dir_3d* direction,
                               const KSV3_help_point* p1, const KSV3_help_point* p2) const;
    KSV3_alignment measure_alignment(const KSV3_geometry* g1, const KSV3_geometry* g2) const;
    // The side of g's surface on which other's dimension point lies.
    KSV3_half_space measure_half_space(const KSV3_geometry* g, const KSV3_geometry* other, bool use_accuracy, bool first,
                                       bool use_centre, bool centre_fallback) const;
    // The dot product of the surface normals at the dimension points; 0
    // when either cannot be formed.
    double actual_surface_orientation(const KSV3_geometry* g1, const KSV3_geometry* g2, bool correct, double target) const;
    KSV3_surface_orientation measure_surface_orientation(const KSV3_geometry* g1, const KSV3_geometry* g2, bool correct,
                                                         double target) const;

    // --- planar half spaces (dimension_data_planar.cpp) ----------------------
    // Each end (when both exist) takes the host's half space of its geometry
    // with respect to the other end's geometry in plane, and remembers plane.
    void cache_planar_half_spaces(const KSV3_geometry* plane);
    void mark_valid_planar_half_spaces(bool valid) noexcept;
    // An end has a planar reference (end 1 looked at first).
    bool planar_half_space_case() const noexcept;
    // An end has a planar reference, a specified half space and a valid one.
    bool specified_planar_half_space_case() const noexcept;
    // Anti-aligned when both ends of a specified planar case hold the same
    // half space, aligned when they differ; else not specified.
    KSV3_alignment planar_half_space_implied_alignment() const noexcept;
    // +1 or -1: the side of the end's circle the planar half space picks
    // (end 2 counts the other way round); 0 without the end.
    std::int32_t circle_root_sign(bool first) const;
    // The normal of the end's geometry and geometry, turned to the side the
    // end's planar half space calls positive.
    KSV3_dir_3d planar_positive_direction(bool first, const KSV3_geometry* geometry) const;
    // In a specified planar case, the circle root the two signs name.
    void set_circle_root_from_planar_half_space();
    // 1 or 2: the root a numerical planar distance between g1 and g2 starts
    // from, read off end 1's half space (else end 2's) and turned by how g1
    // runs along that end's geometry and g2 along its plane; 1 without ends.
    std::int32_t numerical_planar_distance_root(const KSV3_geometry* g1, const KSV3_geometry* g2) const;

    // --- dimension points (dimension_data_points.cpp) -------------------------
    // What a point search found.
    enum dp_return : std::int32_t {
        DP_NONE = 0,         // no dimension points
        DP_HELP_POINTS = 1,  // the help points as they are, no turning point
        DP_OTHER_ROOT = 2,   // points on another root than the dimension's
        DP_OPPOSITE = 3,     // on the dimension's root, opposite orientation
        DP_CONSISTENT = 4    // consistent with the help points and roots
    };
    // The dimension points of g1 and g2, falling back to the help points or
    // the near points when no consistent ones are found.
    void best_dimension_points(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_croot& root, KSV3_help_point& p1,
                               KSV3_help_point& p2, KSV3_nr_info* nr, bool correct, double target) const;
    dp_return get_improved_dimension_points(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_croot& root,
                                            KSV3_help_point& p1, KSV3_help_point& p2, KSV3_alias_type alias1,
                                            KSV3_alias_type alias2, KSV3_nr_info* nr) const;
    // Tries the points mirrored through the round geometries' centres
    // (mode 2 p1, mode 3 p2, mode 4 p1 of two round ends; modes 0 and 1
    // compare as they are, mode 0 exactly); the mirrorings stay on the points.
    dp_return find_help_points(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_croot& root, KSV3_help_point& p1,
                               KSV3_help_point& p2, int mode) const;
    // Points whose distance, signed, is target: the sign (1 or -1), or 0
    // when none are found.
    int correct_dimension_points(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_croot& root, double target,
                                 KSV3_help_point& p1, KSV3_help_point& p2, KSV3_alias_type alias1,
                                 KSV3_alias_type alias2) const;
    // The positions and, on surface kinds, normals of the dimension points
    // searched with no circle root; false unless an end is round. True with
    // nothing written when no points are found.
    bool get_help_vectors(const KSV3_geometry* g1, const KSV3_geometry* g2, KSV3_vec_3d* p1, KSV3_vec_3d* p2,
                          KSV3_vec_3d* n1, KSV3_vec_3d* n2) const;
    // The point an end is dimensioned to: the geometry's position on a
    // centre or plane alias, else its dimension point.
    KSV3_vec_3d get_boundary_point(const KSV3_geometry* g1, const KSV3_geometry* g2, bool first) const;
    // Where the geometries meet, from the help points.
    bool intersect_points(const KSV3_geometry* g1, const KSV3_geometry* g2, KSV3_help_point& p1, KSV3_help_point& p2) const;

    // --- help-parameter relaxation (dimension_data_relax.cpp) ----------------
    // Moves the help points onto the geometries as they now stand. An
    // equal-derivative constraint solves its help parameters; any other type
    // relaxes only when an end's help-point status lets its parameters move.
    // The ends with help points take the new dimension points (relax asks the
    // point searches to stop at a bound); out_p1 and out_p2, when given,
    // receive new points the caller owns.
    void relax_help_parameters(const KSV3_geometry* g1, const KSV3_geometry* g2, bool relax,
                               std::unique_ptr<KSV3_help_point>* out_p1, std::unique_ptr<KSV3_help_point>* out_p2);
    void relax_eqder_parameters(const KSV3_geometry* g1, const KSV3_geometry* g2, bool relax,
                                std::unique_ptr<KSV3_help_point>* out_p1, std::unique_ptr<KSV3_help_point>* out_p2);
    // The help parameters of the two ends at which the equal-derivative
    // condition of the type holds: a locked end stays, the others are
    // solved. t1 and t2 start at 0 and keep an end's current parameter where
    // no solve moves it; unmapped1 and unmapped2 (each may be null) tell
    // whether an end's help point carries curve-length references. False
    // when a solve fails; nr_status, when given, receives the Newton status.
    bool get_help_parameters(double* t1, double* t2, const KSV3_geometry* g1, const KSV3_geometry* g2,
                             bool* unmapped1, bool* unmapped2, int* nr_status = nullptr) const;
    // A SURFACE_NORMAL between a surface and a line: the line is relaxed
    // onto the surface from the surface end's help point; p1 and p2 take the
    // surface and line points in end order.
    dp_return relax_surface_normal_parameters(const KSV3_geometry* g1, const KSV3_geometry* g2, KSV3_help_point& p1,
                                              KSV3_help_point& p2) const;
    dp_return relax_sweepsurface_normal_parameter(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                  KSV3_help_point& p1, KSV3_help_point& p2) const;
    // Where a coincidence on torus (end 1) lies: 2 (outer) when the surface
    // orientation is unknown or aligned without a readable help point at
    // end 2; else the torus's case of that help point; else 1 (inner) for a
    // ring torus and 0 (lemon) for a self-crossing one.
    int torus_coincidence_case(const KSV3_geometry* torus) const;
    // Whether the ends' directions are to agree: the owner's alignment when
    // it names one, else whether the ends run the same way now; without an
    // owner, the data's alignment is ALIGN.
    virtual bool calc_aligned() const;
    // The end's help point is locked.
    bool help_point_locked(bool first) const;

    // --- measured and effective distances (dimension_data_measure.cpp) -------
    // The distance the geometry shows, signed by the half spaces when the
    // signed flags ask; out_p1 and out_p2, when given, receive new dimension
    // points the caller owns (null when none were searched).
    virtual bool measured_distance(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                   const KSV3_croot& root, bool correct, double target,
                                   std::unique_ptr<KSV3_help_point>* out_p1, std::unique_ptr<KSV3_help_point>* out_p2,
                                   bool signed1, bool flip1, bool flip2, KSV3_vec_3d* vector, bool signed2) const;
    // The distance between the dimension points under the two aliases: the
    // target when the help points can be corrected to it, negative on the
    // opposite orientation; the geometries' own measure without help points.
    bool measured_effective_distance(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                     const KSV3_croot& root, KSV3_alias_type alias1, KSV3_alias_type alias2,
                                     bool correct, double target) const;
    // A value asked for of two round geometries, turned into the distance
    // between their defining elements; always true.
    bool adjust_distance_value(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2, bool raw) const;
    // The distance between a control point of one end and the other end.
    bool measured_spline_cp_coi(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2, int index) const;

    // What placement asks of a dimension's ends (first: the first end): the
    // end's alias; a contact is an internal dimension that says so; no help
    // point is held; the preferred orientation is the surface root's.
    KSV3_alias_type alias_type_of(bool first) const noexcept;
    // The geometry's type under that end's alias.
    KSV3_geometry_type applies_to(const KSV3_geometry* geometry, bool first) const noexcept;
    bool a_contact_constraint() const noexcept;
    KSV3_surface_orientation preferred_surface_orientation() const noexcept;
    bool help_point_available(bool first) const noexcept;
    // The record of an end (first: the first end); null when the data keeps none.
    const KSV3_dim_end* end(bool first) const noexcept { return m_ends[first ? 0 : 1].get(); }
    void set_end(bool first, std::unique_ptr<KSV3_dim_end> end) noexcept;
    // The component the host named for the end; -1 without a record.
    std::int32_t xmit_cc(bool first) const noexcept;
    // Where the host puts the end's dimension point: its last answer when it
    // places the point, else at the centre.
    KSV3_help_points application_dimension_point(bool first) const noexcept;
    // The position of the end's help point; the zero vector without one.
    KSV3_vec_3d help_vector(bool first) const;
    // Copies the end's help point into point (false without one: point is
    // left alone); whether the solver set it, which it never does here.
    bool enquire_help_point(bool first, KSV3_help_point& point) const;
    // The end's help point carries curve-length references.
    bool hp_unmapped(bool first) const noexcept;
    // The half space the end's geometry is dimensioned to: 0 not specified,
    // 1 positive, 2 negative. A planar case answers the end's cached side;
    // otherwise the host is asked each time.
    std::int32_t cached_raw_half_space(const KSV3_geometry* geometry, bool first) const;
    // The surface orientation of the dimension: an internal dimension's, or
    // the host's asked each time; not specified with neither.
    virtual KSV3_surface_orientation cached_surface_orientation() const;
    // The axis geometry the host gives an ANGLE (not a planar angle), else null.
    virtual KSV3_g_node* angle_axis() const;
    // The help parameter of an end (and its point, and whether the host gave
    // it, each when asked); false when the end has none.
    bool help_parameter(bool first, double* parameter, KSV3_vec_3d* point, bool* given) const noexcept;
    // The (u, v) of a help point of the dimension on geometry; false when none lies on it.
    bool help_uv_parameters(const KSV3_geometry* geometry, double* u, double* v) const noexcept;
    // Help-point operations answered by an internal dimension (the host's
    // dimension keeps its help points in its end records): the number of
    // ends with one, an end's record (null without one), the setters, the
    // parameter on a geometry (0.0 when none), curve-length references,
    // the reset for a resolve and dynamic undo.
    int n_help_points() const;
    const KSV3_dd_help_point* enquire_help_point(bool first) const;
    void set_help_point(bool first, const KSV3_help_point* point, bool without_geometry);
    void set_help_vector(bool first, const KSV3_vec_3d& vector);
    void set_help_parameter(bool first, double parameter);
    void set_help_uv_parameters(bool first, double u, double v, KSV3_geometry* on);
    void update_help_point(const KSV3_vec_3d& vector, KSV3_geometry* geometry, bool first);
    double parameter_value(KSV3_geometry* geometry) const;
    bool help_uv_parameters(KSV3_geometry* geometry, double* u, double* v, KSV3_geometry* on) const;
    void add_curve_length_ref(KSV3_geometry* geometry);
    void remove_curve_length_ref(KSV3_geometry* geometry);
    void reset_help_for_resolve(KSV3_geometry* geometry);
    void use_dynamic_undo();
    // The pattern multipliers of a patterned dimension; none for data that
    // does not keep them.
    virtual std::vector<int> multiplier_vec() const { return {}; }
    // The multipliers as the host gave them; none for data that does not keep them.
    virtual std::vector<double> double_multiplier_vec() const { return {}; }
    // A jiggled computation of the dimension opens and closes; each set-up is
    // tidied exactly once.
    // The bracket is bookkeeping, so measuring members may open it.
    void setup_for_jiggled_dimensions_compute(const KSV3_geometry* first, const KSV3_geometry* second) const noexcept;
    void tidy_jiggled_dimensions_compute() const noexcept;
    std::int32_t jiggled_computes() const noexcept { return m_jiggled_computes; }

protected:
    KSV3_g3_partition_globals* partition_globals() const noexcept;
    // Stores value in the copy var_value reads; nothing unless variable.
    void store_variable_value(double value) noexcept;

private:
    // The dimension's own value: the internal dimension's or the host's;
    // 0 for data with neither.
    virtual double raw_value() const;
    // Index of the copy of the current applied-transform state.
    int variable_index() const noexcept;
    // The point searches behind get_improved_dimension_points: the core
    // search, then locked ends keep their help points.
    dp_return get_dimension_points(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_croot& root,
                                   KSV3_help_point& p1, KSV3_help_point& p2, KSV3_alias_type alias1,
                                   KSV3_alias_type alias2, KSV3_nr_info* nr) const;
    // A locked end's point takes its help point back: a sweep's parameter
    // with the point moved by the same step along the sweep, a spin's u
    // with its own v kept.
    void keep_locked_help_point(const KSV3_geometry* g, bool first, KSV3_help_point& point) const;
    dp_return get_dimension_points_core(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_croot& root,
                                        KSV3_help_point& p1, KSV3_help_point& p2, KSV3_alias_type alias1,
                                        KSV3_alias_type alias2, KSV3_nr_info* nr) const;
    // The code find_ddroot packs.
    std::int32_t find_root_code(const KSV3_geometry* g1, const KSV3_geometry* g2, KSV3_alignment alignment,
                                KSV3_half_space h1, KSV3_half_space h2, const KSV3_help_point* p1,
                                const KSV3_help_point* p2, bool use_help, const KSV3_dir_3d* symmetry_direction,
                                bool final) const;
    // Whether the points (with their centres and normals) lie on the wanted root.
    dp_return equal_roots(const KSV3_vec_3d positions[2], const KSV3_vec_3d centres[2], const KSV3_vec_3d normals[2],
                          const KSV3_croot& wanted, bool exact, const KSV3_geometry* g1,
                          const KSV3_geometry* g2) const;

    void* m_external = nullptr;                          // the host's; not owned
    KSV3_base_frustum* m_frustum = nullptr;              // not owned
    std::unique_ptr<KSV3_internal_dimension> m_internal; // null for the host's dimension
    KSV3_ksv3_globals* m_globals = nullptr;              // the owning node's; not owned
    const KSV3_d_node* m_owner = nullptr;                // not owned
    std::unique_ptr<KSV3_dim_end> m_ends[2];             // null when not kept
    KSV3_tan_alignment m_tan_alignment = KSV3_TAN_ALIGNMENT_FREE;
    KSV3_sroot m_sroot;                          // every value not initialised until set
    dimension_type m_type = DISTANCE;            // the host dimension's, as the node was given it
    mutable std::int32_t m_jiggled_computes = 0; // set-ups not yet tidied
    std::unique_ptr<double[]> m_variable_values; // four copies; null unless variable
    double m_jiggle_value = 0.0;

    static constexpr std::uint32_t equal_dimension_flag = 8u;
    // Every end sees its whole geometry until told otherwise.
    KSV3_alias_type m_alias_types[2] = {KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE};
    std::uint32_t m_flags = 0; // bit 3: an equal dimension
    KSV3_ddroot m_ddroot;
    KSV3_ddroot m_numeric_ddroot;
    KSV3_croot m_initial_croot;
    KSV3_croot m_croot;
    std::int32_t m_chain_dist_root = 0;
    std::uint8_t m_bounded_flags = 0; // bit 0: bounded
};

// Copies the end's help point into point, carried to the geometry's current
// placement (and projected onto it for points, lines, cylinders and
// spheres); false when the end has none.
bool KSV3_dm_help_point(const KSV3_geometry* geometry, const KSV3_dimension_data& data, bool first,
                        KSV3_help_point& point);
