#pragma once
// KSV3_d_node: the graph node of one dimension or constraint between two
// geometry nodes. It holds its two ends (end a, and end o as end a's other),
// the dimension type and whether the partition counts it as an active bond.

#include "solid/geometry/geometry_type.h"
#include "solid/graph/cached_n_constraints.h"
#include "solid/graph/d_node_edge.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/v_node.h"

#include <cstdint>
#include <memory>
#include <vector>

class KSV3_array_pattern_d_node;
class KSV3_curve_length_d_node;
class KSV3_equal_dimension_d_node;
class KSV3_offset_d_node;
class KSV3_star_d_node;
class KSV3_curve_length_star;
class KSV3_spline_constraint_d_node;
class KSV3_dir_3d;
enum KSV3_directed_type : int;
enum KSV3_half_space : int;
enum KSV3_surface_orientation : int;

class KSV3_star_node;
class KSV3_midpt_star;
class KSV3_numeric_geometry;
class KSV3_symmetry_star;
class KSV3_all_connected_data;
class KSV3_ar_node;
class KSV3_base_frustum;
class KSV3_basic_g_node;
class KSV3_motor;
class KSV3_planar_angle_star;
class KSV3_renormalise_d_node;
class KSV3_graph_d_node;
class KSV3_h_node;
class KSV3_hx_node;
class KSV3_g_node;
class KSV3_residual;
class KSV3_help_point;
class KSV3_vec_3d;
class KSV3_set_g_node;
class KSV3_tc_def_node;
class KSV3_croot;
class KSV3_droot;
class KSV3_geometry;
class KSV3_p_node;
class KSV3_g_component;
class KSV3_subdiagram;
class KSV3_g3_globals;

// How accurately a geometry was computed (as the geometry node base keeps it).
using KSV3_compute_accuracy = std::int32_t;
// How well a placed geometry satisfies a dimension: 0 within 1 % of the
// tolerance, 1 within the tolerance, 2 not satisfied, 3 not checkable.
using KSV3_accuracy = std::int32_t;
// The sign convention of a value: 0, 1 or 2 as sign_type assigns them.
using KSV3_dimension_sign = std::int32_t;
using KSV3_depth_stack = Tarvo::ksv3::zq_stl::stack<std::int32_t, 4>;
using KSV3_basic_g_node_stack = Tarvo::ksv3::zq_stl::stack<KSV3_basic_g_node*, 4>;
using KSV3_h_node_stack = Tarvo::ksv3::zq_stl::stack<KSV3_h_node*, 4>;
using KSV3_d_node_stack = Tarvo::ksv3::zq_stl::stack<KSV3_d_node*, 4>;

// Bond kinds asked of am_i.
enum KSV3_bond_type : std::int32_t {
    KSV3_BOND_SAME_CENTRE = 1,
    KSV3_BOND_PARALLEL = 2,
    KSV3_BOND_SAME_CENTRE_SIMPLE = 3,
    KSV3_BOND_IDENTITY_OR_SPINE = 4
};

class KSV3_internal_dimension;

class KSV3_d_node : public KSV3_v_node {
public:
    // Attributes word: the simpler constraints the node implies. The done
    // word keeps the same bits for implied constraints already added.
    static constexpr std::uint32_t identity_bit = 1u << 0;
    static constexpr std::uint32_t same_centre_bit = 1u << 1;
    static constexpr std::uint32_t implies_parallel_bit = 1u << 2;
    static constexpr std::uint32_t implies_perpendicular_bit = 1u << 3;
    static constexpr std::uint32_t implies_concentric_bit = 1u << 4;
    static constexpr std::uint32_t implies_planar_bit = 1u << 5;
    static constexpr std::uint32_t implies_equal_internal_direction_bit = 1u << 6;
    static constexpr std::uint32_t implies_equal_internal_freedom_bit = 1u << 7;
    static constexpr std::uint32_t replace_with_equal_radius_bit = 1u << 8;
    static constexpr std::uint32_t coincident_concentric_bit = 1u << 9;
    static constexpr std::uint32_t surface_orientation_bit = 1u << 10;
    static constexpr std::uint32_t rigid_identity_bit = 1u << 11;
    static constexpr std::uint32_t implied_away_bit = 1u << 12;
    // Control word.
    static constexpr std::uint32_t no_progress_bond_bit = 1u << 0;
    static constexpr std::uint32_t lnk_redundant_bit = 1u << 1;
    static constexpr std::uint32_t lnk_contact_angle_bit = 1u << 2;
    static constexpr std::uint32_t lnk_initial_contact_bit = 1u << 3;
    static constexpr std::uint32_t info_bit = 1u << 4;
    static constexpr std::uint32_t sing_tan_bit = 1u << 5;
    static constexpr std::uint32_t lnk_ignore_bit = 1u << 6;
    static constexpr std::uint32_t alias_type_dnode_bit = 1u << 7;
    static constexpr std::uint32_t occ_bit = 1u << 8;
    static constexpr std::uint32_t permanent_lock_bit = 1u << 9;
    static constexpr std::uint32_t lock_upper_bit = 1u << 10;
    static constexpr std::uint32_t suppress_checking_bit = 1u << 11;
    static constexpr std::uint32_t occ_by_ert_bit = 1u << 12;
    static constexpr std::uint32_t dont_pattern_replicate_bit = 1u << 13;
    static constexpr std::uint32_t motor_construct_dnode_bit = 1u << 14;
    static constexpr std::uint32_t was_pre_resolved_bit = 1u << 15;
    static constexpr std::uint32_t contact_bit = 1u << 16;
    static constexpr std::uint32_t user_info_bit = 1u << 17;
    static constexpr std::uint32_t redundant_for_numerics_bit = 1u << 18;

    // Bare: no ends, distance type, not counted as a bond.
    KSV3_d_node(KSV3_ksv3_globals* globals, KSV3_node_list* list);
    // Between two geometry nodes, without dimension data.
    KSV3_d_node(KSV3_ksv3_globals* globals, KSV3_basic_g_node* first, KSV3_basic_g_node* second, KSV3_node_list* list,
                dimension_type type);
    // Between two geometry nodes, for a copy of an internal dimension, whose
    // type the node takes.
    KSV3_d_node(KSV3_ksv3_globals* globals, const KSV3_internal_dimension& internal, KSV3_basic_g_node* first,
                KSV3_basic_g_node* second, KSV3_node_list* list);
    // Re-bonded copy of source between first and second, of source's type:
    // a host dimension behind source (or its original) is viewed through a
    // copy dimension on the new ends' geometries; else source's internal
    // dimension is copied.
    KSV3_d_node(KSV3_ksv3_globals* globals, KSV3_d_node& source, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                KSV3_node_list* list);
    ~KSV3_d_node() override;

    // The vertex-node state, then both ends active, the directed distance,
    // the implied-constraint done word, the redundant reason, the effective
    // depths and the assembly-manager and numerics marks cleared, and the
    // constraint counts made stale.
    void initialise() override;
    // After construction: initialised, or made dormant at once while the
    // partition runs an incremental first-order analysis; a snapped node is
    // left as it is.
    void just_constructed(bool update_classes);
    // The node's dimension data: the host's dimension of the type given,
    // read through frustum; or a copy of an internal dimension. Either
    // replaces any data the node had.
    void make_dimension_data(void* host_dimension, dimension_type type, KSV3_base_frustum* frustum);
    void make_dimension_data(const KSV3_internal_dimension& internal);
    using KSV3_v_node::set_external_pointer;
    // Hands the host pointer to the dimension data when it carries a host
    // dimension; otherwise makes new data for that host dimension between the
    // original ends, read through the system's frustum.
    virtual void set_external_pointer(void* application);
    // The host's dimension between the geometries of first and second, with
    // the components the host named for each end (-1 none): the attribute
    // word, and possibly the type, come from the pair's dimension flags.
    void make_dimension_data(void* host_dimension, KSV3_g_node* first, KSV3_g_node* second, dimension_type type,
                             KSV3_base_frustum* frustum, std::int32_t first_component, std::int32_t second_component,
                             bool flag);
    // A copy of an internal dimension between two geometry nodes (either may
    // be null); the dimension flags apply when both have geometry.
    void make_dimension_data(const KSV3_internal_dimension& internal, KSV3_g_node* first, KSV3_g_node* second,
                             bool flag);
    // An equal-parameter node between the help parameter of this node on
    // first and that of other on second (each made when missing); not yet
    // initialised. Null when either parameter node cannot be made.
    KSV3_d_node* make_equal_p_node(KSV3_g_node* first, KSV3_g_node* second, KSV3_d_node* other);
    // The same on one geometry node, initialised; null when either parameter
    // node cannot be made or the two cannot be equal.
    KSV3_d_node* make_equal_p_node(KSV3_g_node* g, KSV3_d_node* other);
    // A new node like this one between a and o, initialised, implying this
    // node's status; a variable-driven node gets a variable of its own made
    // equal to this node's.
    virtual KSV3_d_node* duplicate(KSV3_g_node* a, KSV3_g_node* o);
    // The help parameter p (may be null) copied onto g for d: value, range,
    // fixing and relative transforms, then made equal to p.
    void copy_p_node(KSV3_p_node* p, KSV3_g_node* g, KSV3_d_node* d);
    // This node's help parameters at end a and end o copied onto d's ends.
    void copy_p_nodes(KSV3_d_node* d);
    // The parameter nodes of end a and end o (each null when none).
    void find_pnodes(KSV3_p_node** at_a, KSV3_p_node** at_o) const;

    KSV3_d_node* dnode() override { return this; }
    // Not for a variable, ignored, fixed-valued, motor-driven, solver's own
    // or once-between-rigid node, a dependence, or one without dimension data.
    bool can_jiggle() const override;
    // The dimension data's jiggle: the angle sequence for an angle, negative
    // offsets only for a signed value; false unless the node can jiggle.
    bool jiggle(KSV3_dimension_jiggler* jiggler) override;
    // Through the dimension data; nothing without it.
    void store_pre_snap_position() override;
    void impose_pre_snap_position() override;
    // Counts the node out of the active bonds, once; tells the host that its
    // dimension's node goes (not for the solver's own or minimum nodes, nor
    // for a copy); erases the ends and tells the assembly manager.
    void erase() override;
    // Takes both ends out of the graph; nothing is deleted.
    void hide();
    // Counts the node out of the active bonds, once.
    virtual void free_subgraph();
    // Takes the other node's attributes and type.
    void copy_attributes(const KSV3_d_node& other) noexcept;
    // Reports the output status to the host; nothing for the solver's own node.
    void apply_output_status(KSV3_undo_mode mode) override;
    // Tells the host whether its dimension is satisfied.
    void apply_satisfied_status(KSV3_satisfied_status status) override;

    dimension_type type() const noexcept { return m_type; }
    dimension_type helpful_type() const noexcept { return m_type; }
    bool distance() const noexcept { return m_type == DISTANCE; }
    bool parallel() const noexcept { return m_type == PARALLEL; }
    bool perpendicular() const noexcept { return m_type == PERPENDICULAR; }
    bool tangent() const noexcept { return m_type == TANGENT; }
    bool midpoint() const noexcept { return m_type == MIDPOINT; }
    bool dependence() const noexcept { return m_type == DEPENDENCE; }
    // The geometry a dependence drives (its first end); null for other kinds.
    KSV3_g_node* dependent() const noexcept;
    bool equal_parameter() const noexcept { return m_type == EQUAL_PARAMETER; }
    bool equal_direction() const noexcept { return m_type == EQUAL_DIRECTION; }
    bool equal_curvature() const noexcept { return m_type == EQUAL_CURVATURE; }
    bool equal_first_derivative() const noexcept { return m_type == EQUAL_FIRST_DERIVATIVE; }
    bool equal_second_derivative() const noexcept { return m_type == EQUAL_SECOND_DERIVATIVE; }
    bool curve_length() const noexcept { return m_type == CURVE_LENGTH; }
    bool symmetric() const noexcept { return m_type == SYMMETRIC; }
    bool coincident_around_spine() const noexcept { return m_type == COINCIDENT_AROUND_SPINE; }
    bool coincident_with_spine() const noexcept { return m_type == COINCIDENT_WITH_SPINE; }
    bool an_equal_relative_transform() const noexcept { return m_type == EQUAL_RELATIVE_TRANSFORM; }
    bool equal_curvature_vector() const noexcept { return m_type == EQUAL_CURVATURE_VECTOR; }
    bool surface_normal() const noexcept { return m_type == SURFACE_NORMAL; }
    bool intersect() const noexcept { return m_type == INTERSECT; }
    bool symmetry() const noexcept { return m_type == SYMMETRY; }
    bool axis_symmetry() const noexcept { return m_type == AXIS_SYMMETRY; }
    bool midstar_end() const noexcept { return m_type == MIDSTAR_END; }
    bool midstar_cen() const noexcept { return m_type == MIDSTAR_CEN; }
    bool a_spline_cp_coi() const noexcept { return m_type == SPLINE_CP_COI; }
    bool clstar_end() const noexcept { return m_type == CLSTAR_END; }
    bool clstar_curve() const noexcept { return m_type == CLSTAR_CURVE; }
    bool equal_relative_transform_end() const noexcept { return m_type == EQUAL_RELATIVE_TRANSFORM_END; }
    bool defines_instance() const noexcept { return m_type == EQUAL_RELATIVE_TRANSFORM_END; }
    bool equal_relative_transform_cen() const noexcept { return m_type == EQUAL_RELATIVE_TRANSFORM_CEN; }
    bool pattern_end() const noexcept { return m_type == PATTERN_END; }
    bool pattern_cen() const noexcept { return m_type == PATTERN_CEN; }
    bool resolving_dependence() const noexcept { return m_type == RESOLVING_DEPENDENCE; }
    bool rigidity() const noexcept { return m_type == RIGIDITY; }
    bool equal_curvature_direction() const noexcept { return m_type == EQUAL_CURVATURE_DIRECTION; }
    bool array_pattern_cen() const noexcept { return m_type == ARRAY_PATTERN_CEN; }
    bool array_pattern_end() const noexcept { return m_type == ARRAY_PATTERN_END; }
    // Types 14, 16, 50, 57 and 62.
    bool a_provisional_bond() const noexcept;
    // Minimum-distance kinds answer true; neither counts as coincident,
    // concentric, an identity or a same centre.
    virtual bool minimum() const { return false; }
    // Kind casts of the special constraints: null here, the node itself in
    // the kind named.
    virtual KSV3_equal_dimension_d_node* equal_dimension_d_node() { return nullptr; }
    virtual KSV3_offset_d_node* offset_d_node() { return nullptr; }
    virtual KSV3_curve_length_d_node* curve_length_d_node() { return nullptr; }
    virtual KSV3_array_pattern_d_node* array_pattern_d_node() { return nullptr; }
    virtual KSV3_star_d_node* star_d_node() { return nullptr; }
    bool an_equal_dimension_d_node() { return equal_dimension_d_node() != nullptr; }
    bool an_offset_d_node() { return offset_d_node() != nullptr; }
    virtual bool lnk_minimum() const { return false; }

    // --- end and value queries -------------------------------------------------
    // The type the node acts as: its dimension's effective type; without
    // dimension data DEPENDENCE for a dependence, else DISTANCE.
    virtual dimension_type effective_type() const;
    // The value to reach given the measured one: 0 for a node that is not a
    // variable of an equation unless it is a distance, angle or curve length;
    // otherwise the dimension's value (0 for one the solver cannot read).
    virtual double desired_value(double measured) const;
    // Kinds with help parameters override these; here both give 0 and false.
    virtual bool get_help_parameter(double* parameter) const;
    virtual bool get_help_parameters(double* first, double* second) const;
    // The help parameter of end g: on a one-parameter geometry the
    // dimension data's for that end; otherwise the parameter of g's best
    // dimension point on the circle about g's value whose axis and reference
    // direction are the numeric frame's current first and second directions.
    // 0 without dimension data or for a node at neither end.
    virtual void help_parameter(const KSV3_g_node* g, double* parameter, const KSV3_numeric_geometry& numeric) const;

    // The alias codes of end a and end o, kept in the attribute word.
    void set_end_alias_codes(std::uint8_t end_a_code, std::uint8_t end_o_code) noexcept;
    std::uint8_t end_a_alias_code() const noexcept { return static_cast<std::uint8_t>(m_attributes >> 16); }
    std::uint8_t end_o_alias_code() const noexcept { return static_cast<std::uint8_t>(m_attributes >> 24); }
    // The component an end's code names: code 0 the point or line (1), 1 the
    // plane (2), 4 the rigid alias (3), 8 alias 0, 16 alias 4, any other the
    // geometry itself (5); 5 for a node that is neither end.
    virtual KSV3_alias_type to_alias_type(const KSV3_basic_g_node* g) const;
    // 1 for a point, line, plane, cylinder or sphere.
    KSV3_alias_type to_moved_alias_type(const KSV3_basic_g_node* g) const;
    // The end's code is the circumference code (2), or the plane code (1)
    // for a node that has a plane.
    bool to_circumference(const KSV3_basic_g_node* g) const;
    bool to_exterior(const KSV3_basic_g_node* g) const { return to_circumference(g); }
    bool to_plane(const KSV3_basic_g_node* g) const;
    bool surface_orientable() const noexcept { return carries_surface_orientation(); }
    // The smaller of accuracy and that of the geometry at the far end of bond.
    virtual KSV3_compute_accuracy worst_support(const KSV3_h_node* bond, KSV3_compute_accuracy accuracy) const;
    KSV3_basic_g_node* third_bgnode() const noexcept { return third_node(); }
    // The third node as a geometry node; null without one.
    KSV3_g_node* third_gnode() const;
    // The fourth geometry node a kind of dimension joins; a plain dimension has none.
    virtual KSV3_g_node* fourth_gnode() const { return nullptr; }
    // The orientation the dimension asks of its surfaces (attribute bit 10):
    // unless raw, swapped once for each end now on a plane whose direction
    // sign opposes its original's; 0 when none is asked.
    KSV3_surface_orientation surface_orientation(bool raw) const;
    // The third node when there is one, then the nodes of end a and end o.
    virtual void supporting_g_nodes(KSV3_basic_g_node_stack& nodes) const;
    // A same centre between nodes whose centre is not shared with a
    // circle-like or pattern geometry; never for a dependence.
    bool splitting_equivalence() const;

    // --- further classification ----------------------------------------------------
    // Either end no longer on the geometry node it was first bonded to.
    virtual bool moved() const;
    // A constraint other than a perpendicularity.
    bool reflexive() const { return constraint() && m_type != PERPENDICULAR; }
    // True unless both original ends are the solver's own.
    bool one_end_external() const;
    // Both original ends fixed (not by parameter), and any third end too.
    virtual bool original_ends_between_not_free() const;
    // Toggles flag on the node: true when it was set (and is now clear).
    bool second_visit(const KSV3_flag& flag);

    // --- implications ----------------------------------------------------------------
    // A coincidence or concentricity, a coincidence around or with a spine,
    // or a tangency that is a meridian circle of a torus tube.
    bool incidence() const;
    // A tangency between a circle bonded on its axis and a torus bonded whole
    // (but its minor radius), with the circle's radius equal to the torus's
    // minor radius and the circle's axis in the torus's plane and its plane
    // through the torus's axis: on the current ends, or on the original ends.
    bool implied_coincident_around_spine(bool current) const;
    // The attribute says so, or a distance between two lines (not zero, not
    // an intersection or coplanarity) whose line classes are coplanar or
    // related by a symmetry.
    virtual bool implied_parallel() const;
    // The other current end is a plane and the node makes node its own
    // mirror image in it.
    bool implied_self_symmetric(const KSV3_g_node* node) const;
    // Both ends circle-like and already joined by another coincidence among
    // end a's active bonds; never for a coincidence of a circle-like end a.
    bool in_parallel_with_equivalent_circle_circle_coi() const;
    // An equality of internal freedoms the node implies: t_a and t_o take
    // the freedom types of end a and end o. A circle on a sphere through its
    // centre and a tangency of a torus and a sphere whose circle lies around
    // the spine make the node redundant; two cones of one direction class
    // keep it active.
    bool implied_equal_internal_freedom(dimension_type* t_a, dimension_type* t_o);
    // The plane, concentric with end a, from which same-centre bonds reach a
    // plane concentric with end o; null when none.
    KSV3_g_node* planar_subspace() const;
    // Both ends known perpendicular to the angle's axis: by geometry for
    // fixed ends of a fixed axis, by constraints while classes are missing,
    // else by a relationship between the direction classes.
    bool perpendicular_to_axis() const;
    // The node's star as a midpoint star; null otherwise.
    virtual KSV3_midpt_star* midpoint_star() const;
    // The single node that implies this one, or null.
    KSV3_d_node* directly_implying_bond();
    // That node when its dimension data is the host's; else null.
    virtual KSV3_v_node* implied_by_single_external();
    // That node when it is a distance the host directs; else null.
    virtual KSV3_d_node* original_directed_distance();
    // The reference list of the partition's cache for the node's dimension
    // type; null outside a partition or for a type the cache keeps no list of.
    KSV3_ref_v_node_list* my_ref_node_list() override;
    // Walks the direction group of node over active bonds, collecting its
    // angular-only bonds on bonds, then that of every other fixed geometry
    // of the fixed member's list parallel to it; the group's fixed member,
    // or null.
    KSV3_basic_g_node* implied_perpendicular_search(KSV3_h_node_stack& bonds, KSV3_basic_g_node* node) const;

    // --- angular and positional kinds ------------------------------------------
    // Whether the node removes angular (positional) freedoms, and whether
    // those are all it removes.
    virtual bool includes_angular() const;
    virtual bool includes_positional() const;
    virtual bool purely_angular() const;
    virtual bool purely_positional() const;
    // The positional equations at g's end when g's point or line is what the
    // node is dimensioned to there; else 0.
    virtual std::int32_t n_centre_constraints(const KSV3_g_node* g) const;
    // 1 when the node has positional equations and is dimensioned to a plane at g.
    virtual std::int32_t n_planar_constraints(const KSV3_g_node* g) const;
    // A coincidence of two planar components, neither end a plane.
    bool planar_coincident() const;
    // Another parallel (perpendicular) between the same two current ends,
    // found among end a's active bonds (all of its bonds with all_bonds).
    KSV3_d_node* parallel_as_well(bool all_bonds) const;
    KSV3_d_node* perpendicular_as_well(bool all_bonds) const;
    // A directed distance between two ends with the same kind of centre.
    bool offset_centre() const;
    // A node with a fixed value may be occupied by a bond.
    virtual bool possible_occ_bond() const;
    // The geometry node the host first attached each end to.
    KSV3_basic_g_node* original_application_bg_a() const noexcept;
    KSV3_basic_g_node* original_application_bg_o() const noexcept;
    // Whether the ends chosen by which (1: end o, 2: end a, 3: both; the
    // third end with 1 and 2, and a directed distance's direction node) are
    // fixed and not dragged.
    bool other_ends_fixed(std::int32_t which) const;
    // Whether translating along v leaves the constraint unchanged.
    bool translation_invariant(const KSV3_vec_3d& v) const;
    // Between two sweep (or sweep spline) surfaces: out is 0 when they
    // coincide, else value, and the answer is true; false for other pairs.
    bool sweep_sweep_spline_special_constraint(const KSV3_g_node* a, const KSV3_g_node* o, double value, double* out,
                                               KSV3_residual* residual) const;
    // Between a line and a spline curve (either way round): the line's help
    // point takes the curve's help point when that lies on the line.
    bool help_point_onto_line(KSV3_help_point& ha, KSV3_help_point& ho) const;

    // --- bonds between the same ends -------------------------------------------
    // A bond of end a's node whose other end lies on end o's node and whose
    // dimension is of type; given back in node when asked.
    bool constrained_in_parallel(dimension_type type, KSV3_d_node** node) const;
    // A distance or tangency between points, spheres, lines, cylinders or
    // circles, while points are ordered on curves.
    bool can_be_chain_distance() const;
    // Between g1 and g2 as its original ends (either way round), with
    // dimension data identical to data for their geometries; g3 is not asked.
    virtual bool identical_dimension(const KSV3_dimension_data& data, const KSV3_g_node* g1, const KSV3_g_node* g2,
                                     const KSV3_g_node* g3) const;
    // Each end moved off its original geometry node is bonded back to it.
    void restore_reassigned();
    // The node's end on from moved to to: a solver node's own bond is moved
    // (and to becomes its original) and the node answered; any other node is
    // duplicated between the new ends (redundant when this node's bonds are
    // both out of the active state, with this node's parameter nodes), this
    // node is pruned as computed and marked a pruned duplicate, and the
    // duplicate answered.
    KSV3_d_node* relocate_bond_end(KSV3_g_node* from, KSV3_g_node* to);

    // --- automatic values --------------------------------------------------------
    // For a dimension (not a constraint, not ignored) whose original ends lie
    // in one set: the value of its effective type between those ends, an
    // angle in [-pi, pi), becomes its variable value when apply is set.
    void reset_automatic(bool apply);
    // The dimension data aligns major axes.
    bool major_axes_alignable() const;
    // The alignment of major axes the dimension data asks for when it aligns
    // them, else not specified.
    KSV3_alignment major_axes_alignment() const;
    // The multipliers of a patterned dimension; none without dimension data.
    std::vector<int> pattern_multiplier() const;
    // The dimension data keeps a driven value of its own.
    virtual void make_variable();
    // As a v-node; a node with help points (not a DEPENDENCE) brings them
    // back to their base values.
    void reset_for_compute() override;
    // The help points' kept transforms are dropped.
    virtual void reset_all_transforms();

    // --- classification ----------------------------------------------------------
    // Constraint types, as against dimensions with a value; minimum kinds are
    // never constraints.
    bool constraint() const;
    bool same_type(dimension_type type) const noexcept { return m_type == type; }
    // The same type, a tangent asked about an intersection or a distance, or
    // a distance asked about a tangent.
    bool equivalent_to_type(dimension_type type) const noexcept;
    // A coincidence that fixes more than a point: line with circle or sphere,
    // plane with cylinder or sphere, cylinder with sphere (either order).
    bool effective_coi() const;
    // A coplanarity, or an intersection of two lines.
    bool coplanar() const;
    // A concentricity, coincidence or coincidence around a spine, or a
    // tangency that is one on the current ends.
    bool coincident_or_concentric() const;
    bool current_is_implied_coincident_around_spine() const { return implied_coincident_around_spine(true); }
    // The curve-length star of the node's star; null without a star or when
    // the star is of another kind.
    virtual KSV3_curve_length_star* curve_length_star() const;
    // The node defines the size of its equal-size class: it is between rigid
    // geometry, or its membership link is the class's defining link.
    bool defining_equal_size() const;
    // A spline constraint on a first derivative or its direction, or on a
    // second derivative with a target vector of non-zero length.
    bool directional_component() const;
    // The spline-condition kinds; none of the base's.
    virtual bool spline_constraint() const { return false; }
    virtual KSV3_spline_constraint_d_node* my_spline_constraint_d_node() { return nullptr; }
    // A spline curve and a plane of one rigid set, the plane coincident with
    // the spline's coincident plane: the reassigned ends stay as they are.
    bool do_not_restore_reassigned() const;
    // Both bonds apply to distanced components (bit 128), and the node is an
    // identity (not a minimum kind), a rigid distance or a parallel inside
    // one set.
    bool distanced() const;
    // The dimension data defines a relative transform.
    bool defines_relative_transform() const;
    bool circle_circle_coi() const;
    // Both ends circles, tori, cones or spin surfaces.
    bool equivalent_circle_circle_coi() const;
    bool cone_cone_coincident() const;
    // Between two planes as an identity, or a distance.
    bool distanced_for_vkt() const;
    // Both ends fixed (fixed and not dragged with undragged); false when a
    // third end is free, end o is missing or an end is fixed by parameter.
    bool between_fixed(bool undragged) const;
    // Both ends fixed and not dragged.
    // Both ends fixed and not dragged, and for a distance directed along a
    // geometry that geometry too.
    virtual bool between_fixed() const;
    // End o has an original node and both original ends are fixed and not dragged.
    bool from_between_fixed() const;
    // May be left out of the solve: inside one set (as original says), or
    // between host-fixed ends, and third end, none of them preference-fixed;
    // never a variable or a node marked user info.
    bool ignorable(bool original) const override;
    // Never a resolving dependence, a dependence or a minimum kind.
    bool exciting() const override;
    // A distance or an angle that is not rigid, a dependence or a variable,
    // as the host's geometry stands: an angle always; a distance when the
    // parallel or perpendicular it implies holds.
    virtual bool can_be_made_satisfied() const;
    // A constraint always; never a dependence; otherwise, while the node takes
    // part in the solve (or the user solves between rigid geometry), as its
    // dimension data says, and rigid when it does not.
    bool rigid() const override;
    // Whether the status reported for the node agrees with its ends: a
    // constraint joining a node to itself holds, a node between rigid
    // geometry reports not changed, an over-defined node lies between fixed
    // or over-defined geometry, a failed distance or angle has an end failing
    // the same way, and a solved node between fixed geometry is passive.
    virtual bool check_status() const;
    // An angle that belongs to a planar-angle star and has an axis.
    bool planar_angle_with_axis() const;
    // End o present and either end effectively fixed.
    virtual bool between_eff_fixed() const;

    // --- attributes ------------------------------------------------------------
    std::uint32_t attributes() const noexcept { return m_attributes; }
    bool identity() const { return has(m_attributes, identity_bit) && !minimum(); }
    void set_identity() noexcept { m_attributes |= identity_bit; }
    bool same_centre() const { return has(m_attributes, same_centre_bit) && !minimum(); }
    void fake_same_centre() noexcept { m_attributes |= same_centre_bit; }
    // Type COINCIDENT (CONCENTRIC), or the bit that makes any type count so.
    bool coincident() const;
    bool concentric() const;
    void set_coincident_concentric() noexcept { m_attributes |= coincident_concentric_bit; }
    bool implies_parallel() const noexcept { return has(m_attributes, implies_parallel_bit); }
    void set_implies_parallel() noexcept { m_attributes |= implies_parallel_bit; }
    bool implies_perpendicular() const noexcept { return has(m_attributes, implies_perpendicular_bit); }
    void set_implies_perpendicular() noexcept { m_attributes |= implies_perpendicular_bit; }
    bool implies_concentric() const noexcept { return has(m_attributes, implies_concentric_bit); }
    bool implied_concentric() const noexcept { return implies_concentric(); }
    void set_implies_concentric() noexcept { m_attributes |= implies_concentric_bit; }
    bool implies_planar() const noexcept { return has(m_attributes, implies_planar_bit); }
    void set_implies_planar() noexcept { m_attributes |= implies_planar_bit; }
    bool implies_equal_internal_direction() const noexcept
    {
        return has(m_attributes, implies_equal_internal_direction_bit);
    }
    void set_implies_equal_internal_direction() noexcept { m_attributes |= implies_equal_internal_direction_bit; }
    bool implies_equal_internal_freedom() const noexcept
    {
        return has(m_attributes, implies_equal_internal_freedom_bit);
    }
    void set_implies_equal_internal_freedom() noexcept { m_attributes |= implies_equal_internal_freedom_bit; }
    bool replace_with_equal_radius() const noexcept { return has(m_attributes, replace_with_equal_radius_bit); }
    void set_replace_with_equal_radius() noexcept { m_attributes |= replace_with_equal_radius_bit; }
    bool carries_surface_orientation() const noexcept { return has(m_attributes, surface_orientation_bit); }
    void set_carries_surface_orientation() noexcept { m_attributes |= surface_orientation_bit; }
    bool rigid_identity() const noexcept { return has(m_attributes, rigid_identity_bit); }
    void set_rigid_identity() noexcept { m_attributes |= rigid_identity_bit; }
    bool implied_away() const noexcept { return has(m_attributes, implied_away_bit); }
    void set_implied_away() noexcept { m_attributes |= implied_away_bit; }

    // --- implied constraints already added -------------------------------------
    std::uint32_t done() const noexcept { return m_done; }
    bool implies_parallel_done() const noexcept { return has(m_done, implies_parallel_bit); }
    void set_implies_parallel_done() noexcept { m_done |= implies_parallel_bit; }
    bool implies_perpendicular_done() const noexcept { return has(m_done, implies_perpendicular_bit); }
    void set_implies_perpendicular_done() noexcept { m_done |= implies_perpendicular_bit; }
    bool implies_concentric_done() const noexcept { return has(m_done, implies_concentric_bit); }
    void set_implies_concentric_done() noexcept { m_done |= implies_concentric_bit; }
    bool implies_planar_done() const noexcept { return has(m_done, implies_planar_bit); }
    void set_implies_planar_done() noexcept { m_done |= implies_planar_bit; }
    bool implies_equal_internal_direction_done() const noexcept
    {
        return has(m_done, implies_equal_internal_direction_bit);
    }
    void set_implies_equal_internal_direction_done() noexcept { m_done |= implies_equal_internal_direction_bit; }
    bool implies_equal_internal_freedom_done() const noexcept
    {
        return has(m_done, implies_equal_internal_freedom_bit);
    }
    void set_implies_equal_internal_freedom_done() noexcept { m_done |= implies_equal_internal_freedom_bit; }
    bool replace_with_equal_radius_done() const noexcept { return has(m_done, replace_with_equal_radius_bit); }
    void set_replace_with_equal_radius_done() noexcept { m_done |= replace_with_equal_radius_bit; }

    // --- control word ------------------------------------------------------------
    std::uint32_t control() const noexcept { return m_control; }
    bool no_progress_bond() const noexcept { return has(m_control, no_progress_bond_bit); }
    // Sets or clears the bit; with deactivate the node is also counted out of
    // its partition's active bonds unless it already is.
    void set_no_progress_bond(bool flag, bool deactivate);
    bool lnk_redundant() const noexcept { return has(m_control, lnk_redundant_bit); }
    void make_lnk_redundant() noexcept { m_control |= lnk_redundant_bit; }
    void make_lnk_active() noexcept { m_control &= ~lnk_redundant_bit; }
    bool lnk_contact_angle() const noexcept { return has(m_control, lnk_contact_angle_bit); }
    void set_lnk_contact_angle() noexcept { m_control |= lnk_contact_angle_bit; }
    void unset_lnk_contact_angle() noexcept { m_control &= ~lnk_contact_angle_bit; }
    bool lnk_initial_contact() const noexcept { return has(m_control, lnk_initial_contact_bit); }
    void set_lnk_initial_contact() noexcept { m_control |= lnk_initial_contact_bit; }
    void unset_lnk_initial_contact() noexcept { m_control &= ~lnk_initial_contact_bit; }
    bool info() const noexcept { return has(m_control, info_bit); }
    void set_info() noexcept { m_control |= info_bit; }
    void unset_info() noexcept { m_control &= ~info_bit; }
    bool sing_tan() const noexcept { return has(m_control, sing_tan_bit); }
    void set_sing_tan() noexcept { m_control |= sing_tan_bit; }
    void unset_sing_tan() noexcept { m_control &= ~sing_tan_bit; }
    bool lnk_ignore() const noexcept { return has(m_control, lnk_ignore_bit); }
    void set_lnk_ignore() noexcept { m_control |= lnk_ignore_bit; }
    void unset_lnk_ignore() noexcept { m_control &= ~lnk_ignore_bit; }
    bool alias_type_dnode() const noexcept { return has(m_control, alias_type_dnode_bit); }
    void set_alias_type_dnode() noexcept { m_control |= alias_type_dnode_bit; }
    void unset_alias_type_dnode() noexcept { m_control &= ~alias_type_dnode_bit; }
    bool occ() const noexcept { return has(m_control, occ_bit); }
    void set_occ() noexcept { m_control |= occ_bit; }
    void unset_occ() noexcept { m_control &= ~occ_bit; }
    bool permanent_lock() const noexcept { return has(m_control, permanent_lock_bit); }
    // Locked at the upper bound (both bits), or at the lower (the lock bit alone).
    bool perm_lock_upper() const noexcept
    {
        return (m_control & (permanent_lock_bit | lock_upper_bit)) == (permanent_lock_bit | lock_upper_bit);
    }
    bool perm_lock_lower() const noexcept
    {
        return (m_control & (permanent_lock_bit | lock_upper_bit)) == permanent_lock_bit;
    }
    void set_perm_lock_upper() noexcept { m_control |= permanent_lock_bit | lock_upper_bit; }
    void set_perm_lock_lower() noexcept { m_control = (m_control | permanent_lock_bit) & ~lock_upper_bit; }
    void unset_permanent_lock() noexcept { m_control &= ~(permanent_lock_bit | lock_upper_bit); }
    bool suppress_checking() const noexcept { return has(m_control, suppress_checking_bit); }
    void set_suppress_checking() noexcept { m_control |= suppress_checking_bit; }
    void unset_suppress_checking() noexcept { m_control &= ~suppress_checking_bit; }
    bool occ_by_ert() const noexcept { return has(m_control, occ_by_ert_bit); }
    void set_occ_by_ert() noexcept { m_control |= occ_by_ert_bit; }
    void unset_occ_by_ert() noexcept { m_control &= ~occ_by_ert_bit; }
    bool dont_pattern_replicate() const noexcept { return has(m_control, dont_pattern_replicate_bit); }
    void set_dont_pattern_replicate() noexcept { m_control |= dont_pattern_replicate_bit; }
    void unset_dont_pattern_replicate() noexcept { m_control &= ~dont_pattern_replicate_bit; }
    bool motor_construct_dnode() const noexcept { return has(m_control, motor_construct_dnode_bit); }
    void set_motor_construct_dnode() noexcept { m_control |= motor_construct_dnode_bit; }
    void unset_motor_construct_dnode() noexcept { m_control &= ~motor_construct_dnode_bit; }
    bool was_pre_resolved() const noexcept { return has(m_control, was_pre_resolved_bit); }
    void set_was_pre_resolved() noexcept { m_control |= was_pre_resolved_bit; }
    void unset_was_pre_resolved() noexcept { m_control &= ~was_pre_resolved_bit; }
    bool lnk_contact() const noexcept { return has(m_control, contact_bit); }
    void set_contact() noexcept { m_control |= contact_bit; }
    void set_implied_contact() noexcept { m_control |= contact_bit; }
    bool user_info() const noexcept { return has(m_control, user_info_bit); }
    void make_user_info() noexcept { m_control |= user_info_bit; }
    void make_not_user_info() noexcept { m_control &= ~user_info_bit; }
    bool redundant_for_numerics() const noexcept { return has(m_control, redundant_for_numerics_bit); }
    void set_redundant_for_numerics() noexcept { m_control |= redundant_for_numerics_bit; }
    void unset_redundant_for_numerics() noexcept { m_control &= ~redundant_for_numerics_bit; }

    // --- links to other views of the dimension -------------------------------------
    // The directed distance this node helps to represent, or null.
    KSV3_d_node* dir_distance() const noexcept { return m_dir_distance; }
    void set_dir_distance(KSV3_d_node* node) noexcept { m_dir_distance = node; }
    // The assembly manager's node for the dimension (a copy's original's).
    virtual void* lnk_d_node() const { return m_lnk_d_node; }
    virtual void set_lnk_d_node(void* node) { m_lnk_d_node = node; }
    void* lnk_constraint() const noexcept { return m_lnk_constraint; }
    void set_lnk_constraint(void* constraint) noexcept { m_lnk_constraint = constraint; }
    // How the host directs a distance: not (0), along a fixed direction (1,
    // given in direction) or parallel to a geometry (2, given in node). Asked
    // of the host each time; 0 for a dimension the host did not give.
    KSV3_directed_type directed_distance(KSV3_dir_3d* direction, KSV3_g_node** node) const;
    // Replaces a directed distance by ordinary constraints: a plane through
    // each end across D's direction, each end coincident with its plane, D
    // parallel to end a's plane, and between the planes a coincidence (for
    // a fixed value within resabs) or a copy of the distance whose half
    // spaces follow direction when given. The new distance implies this
    // node's status; this node is pruned. The four new nodes are pushed on
    // made when given.
    void construct_directed_distance(const KSV3_dir_3d* direction, KSV3_g_node* d, KSV3_d_node_stack* made);
    KSV3_ar_node* rope() const noexcept { return m_rope; }
    void set_rope(KSV3_ar_node* rope) noexcept { m_rope = rope; }
    KSV3_motor* motor() const noexcept { return m_motor; }
    void set_motor(KSV3_motor* motor) noexcept { m_motor = motor; }
    std::int32_t redundant_reason() const noexcept { return m_redundant_reason; }
    void set_redundant_reason(std::int32_t reason) noexcept { m_redundant_reason = reason; }
    bool lnk_pruned_duplicate() const noexcept { return m_duplicate; }
    void make_lnk_pruned_duplicate() noexcept { m_duplicate = true; }
    KSV3_planar_angle_star* planar_angle_star() const noexcept { return m_planar_angle_star; }
    void set_planar_angle_star(KSV3_planar_angle_star* star) noexcept { m_planar_angle_star = star; }
    bool component_of_planar_angle() const noexcept { return m_planar_angle_star != nullptr; }
    void nullify_planar_angle_star_pointer() noexcept { m_planar_angle_star = nullptr; }
    // The type-class definition node for a types-table kind (0 to 6); the
    // one-argument forms use the globals' current kind. A kind out of range
    // keeps and answers nothing.
    void set_tc_def_node(KSV3_tc_def_node* node, std::int32_t tt_type) noexcept;
    void set_tc_def_node(KSV3_tc_def_node* node);
    KSV3_tc_def_node* tc_def_node(std::int32_t tt_type) const noexcept;
    KSV3_tc_def_node* tc_def_node() const;
    // The user-defined constraint the node belongs to, and the geometry node
    // standing for its set-geometry instance; each null when none.
    KSV3_v_node* udm_constraint() const noexcept { return m_udm_constraint; }
    void set_udm_constraint(KSV3_v_node* node) noexcept { m_udm_constraint = node; }
    KSV3_basic_g_node* sgi_node() const noexcept { return m_sgi_node; }
    void set_sgi_node(KSV3_basic_g_node* node) noexcept { m_sgi_node = node; }
    // Lets the host's facts of the dimension be refreshed during the solve
    // (nothing for data that keeps no cache).
    virtual void turn_off_locking_on_cache();
    // Measures the dimension and, when that value satisfies it, makes it the
    // value to use; false (and no value imposed) otherwise or when the node
    // cannot be made satisfied.
    virtual bool set_at_satisfied_value();

    // --- help points and roots -------------------------------------------------------
    // The circle root of the dimension data set from the original ends' geometries.
    void set_circle_root();
    // Each end the dimension data lets have an internal help point, and whose
    // host puts its dimension point there, takes the position that
    // find_internal_help_point_vecs gives, in its geometry's own frame.
    void set_internal_help_points();
    // The positions between which an internal help-point dimension is
    // measured (pa on end a's geometry, po on end o's): with one end internal
    // and a help point at the other, that help point (ha or ho when given,
    // else the data's) and its projection onto the internal end; otherwise
    // the nearest points of the two geometries. Always true.
    bool find_internal_help_point_vecs(bool a_internal, bool o_internal, KSV3_vec_3d* pa, KSV3_vec_3d* po,
                                       const KSV3_help_point* ha, const KSV3_help_point* ho) const;
    // The help points moved to the solved geometry (see KSV3_update_help_points).
    void update_help_points() override;
    // The help point on geometry: the best dimension point of the end whose
    // original node it is; the zero vector for any other node.
    void virtual_help_point(const KSV3_basic_g_node* geometry, KSV3_vec_3d& out) const;
    // The circle root of the dimension data; an empty root without data.
    KSV3_croot circle_root() const;
    // The distance root of the original ends, moved to the current ones,
    // seen from end o unless g is end a's current node (then its partner);
    // an empty root without data.
    virtual KSV3_droot dimension_root(const KSV3_g_node* g) const;
    // The same for the planes of the ends.
    virtual KSV3_droot dimension_plane_root(const KSV3_g_node* g) const;
    // Copies the best dimension point of the end g is into point; nothing
    // for a node at neither end.
    void boundary_help_data(const KSV3_g_node* g, KSV3_help_point& point) const;
    // The direction of an end's geometry at its help point by the type it is
    // seen as: a line's direction; along a circle, the unit axis x (position
    // - centre), at position or else at the end's help vector (end 0 is the
    // first); along an ellipse or a curve, the unit first derivative at the
    // end's help parameter. Any other type, or a degenerate case, gives the
    // invalid (NaN) direction. The answer is out.
    static KSV3_dir_3d& end_tangent_direction(KSV3_dir_3d& out, const KSV3_geometry& geometry,
                                              KSV3_geometry_type alias_type, std::int32_t end,
                                              const KSV3_dimension_data& data, const KSV3_vec_3d* position);
    // The depths at which the depth manager counts this bond.
    const KSV3_depth_stack& effective_depth() const noexcept { return m_effective_depth; }
    void set_effective_depth(const KSV3_depth_stack& depths) { m_effective_depth = depths; }
    // The node's edge for graph walks.
    KSV3_d_node_edge* edge() const noexcept { return m_edge.get(); }
    operator KSV3_i_edge*() const noexcept { return m_edge.get(); }

    // --- constraint counts ---------------------------------------------------------
    // The equations the node removes, worked out on first request.
    std::int32_t n_constraints() { return m_counts.n_constraints(); }
    std::int32_t n_angular_constraints() const { return m_counts.n_angular_constraints(); }
    std::int32_t n_positional_constraints() const { return m_counts.n_positional_constraints(); }
    // Marks the counts stale (a copy takes its original's total instead).
    virtual void set_n_constraints();
    void set_n_constraints(std::int32_t total, std::int32_t angular, std::int32_t positional) noexcept
    {
        m_counts.set_n_constraints(total, angular, positional);
    }
    // Equal-parameter, curve-length and curvature constraints remove 1, a
    // first or second derivative 3, a derivative direction 2; other types
    // count through dimension data, and a node without it removes none.
    virtual std::int32_t enquire_n_constraints();

    // The two ends: end a, and end o as its other.
    KSV3_h_node* end_a() const noexcept { return m_end; }
    KSV3_h_node* end_o() const noexcept;
    KSV3_basic_g_node* bgact() const noexcept;
    KSV3_basic_g_node* bgoth() const noexcept;
    KSV3_basic_g_node* bgorig_a() const noexcept;
    KSV3_basic_g_node* bgorig_o() const noexcept;
    // The end on the side away from geometry, matched through original
    // geometry nodes; null when neither end matches.
    KSV3_h_node* other_h(const KSV3_basic_g_node* geometry) const noexcept;
    bool active_active() const noexcept;
    bool active_redundant() const noexcept;
    // Both ends dormant; both ends passive.
    bool dormant() const override;
    bool double_passive() const noexcept;
    // Links the node to a third geometry node, replacing any third end.
    void create_h3_node(KSV3_basic_g_node* geometry);
    void erase_h3_node();
    // Brings the third end in line with the dimension data: an ANGLE's third
    // node is its data's axis, a DISTANCE directed parallel to a geometry has
    // that geometry; any other dimension keeps its third end.
    void verify_h3_node();
    // The third geometry node, or null.
    KSV3_basic_g_node* third_node() const noexcept;
    // Activates both ends.
    void activate();
    // Bond kinds: 1 same centre, 2 parallel, 3 same centre on a point, line,
    // plane, cylinder or sphere (or an identity), 4 an identity or a
    // coincidence with a spine; other kinds up to 8 an identity, above 8 false.
    bool am_i(std::int32_t kind) const;
    // Both ends dormant (passive); double_passive is also passive_passive.
    bool passive_passive() const noexcept { return double_passive(); }
    // The original basic geometry node of each end, then the third end's
    // node: entries below n are written; the answer is how many there are.
    std::int32_t get_assoc_g_nodes(std::int32_t n, KSV3_basic_g_node** nodes) const;

    // The axis of an angle, as its dimension data names it; null otherwise.
    virtual KSV3_g_node* angle_axis() const;

    // The star node of a patterned constraint, null for any other.
    KSV3_star_node* star_node() const noexcept { return m_star; }
    void set_star_node(KSV3_star_node* star) noexcept { m_star = star; }
    // The symmetry star of the star the node belongs to; null when the node
    // belongs to no star or its star is no symmetry star.
    virtual KSV3_symmetry_star* symmetry_star() const;

    // The first value minus the second.
    virtual double distance_error(double first, double second) const { return first - second; }
    virtual bool remove_duplicate_contact() const { return true; }
    // The third end, null without one.
    KSV3_hx_node* h3_node() const noexcept { return m_third; }

    // Renormalised pairs carry a relation across a split rigid set: the kind
    // answers true, itself and its partner; other nodes answer false and null.
    virtual bool renormalised() const { return false; }
    virtual KSV3_renormalise_d_node* renormalise_d_node() { return nullptr; }
    virtual KSV3_renormalise_d_node* renormalise_partner() const { return nullptr; }
    virtual void restore_subgraph() {}
    virtual void activate_transient_bonds() {}

    // The dimension this node stands in for: itself here, the original for a copy.
    virtual KSV3_d_node* original() { return this; }
    virtual bool a_copy_d_node() const { return false; }

    // The dimension's node in the graph of dimensions, null when none.
    KSV3_graph_d_node* graph_node() const noexcept { return m_graph_node; }
    void set_graph_node(KSV3_graph_d_node* node) noexcept { m_graph_node = node; }

    // --- state changes -------------------------------------------------------------
    // Both ends active, redundant or passive.
    void make_active();
    void make_active_redundant();
    void make_passive();
    virtual void passify() { make_passive(); }
    void make_readout() override;
    void make_info() noexcept { set_info(); }
    void make_not_info() noexcept { unset_info(); }
    // The activation mark, set without telling the partition.
    void mark_activated() noexcept { m_bond_activity = 0; }
    void mark_deactivated() noexcept { m_bond_activity = 1; }
    bool is_activated() const noexcept { return m_bond_activity == 0; }
    bool is_deactivated() const noexcept { return m_bond_activity == 1; }
    // Neither end active.
    bool not_active() const noexcept;
    // Removed from the graph.
    virtual bool pruned() const;
    // Ends redundant with the reason kept, the node counted out of the
    // active bonds; false, changing nothing, for a pruned node or one with
    // neither end active.
    virtual bool make_redundant(std::int32_t reason);
    bool make_redundant_without_ladder(std::int32_t reason);
    // Back to active when redundant: a computed status returns to unresolved.
    virtual void make_non_redundant();
    // Ends out of the graph, counted out, status set; nothing when pruned.
    virtual void prune(KSV3_node_status status);
    void prune_without_ladder(KSV3_node_status status);
    // A pruned node's ends return to the graph and its duplicate mark goes.
    virtual void restore();
    void reveal();
    // Onto the partition's dormant list with both ends dormant, the third
    // end's link onto the dormant third-node list; and back to the dimension
    // list. Each does nothing when the node is already where it would go.
    virtual void make_dormant();
    virtual void make_non_dormant();
    bool on_dormant_list() const;

    // --- undo copies and status setters -----------------------------------------
    // Counts the node back into the active bonds unless its status is
    // computed or among the not-consistent and not-solved ones.
    void update_for_reset_bond_count();
    // Lowers the current status to not changed when it is better.
    void set_not_changed();
    // Reported over-defined on component: the node becomes not resolvable,
    // with an over-defined region between its original ends unless it lies
    // between rigid geometry.
    void set_not_resolvable(KSV3_g_component component);
    // Swap the output status with the intermediate one (the start one is the
    // dimension data's); both clear the aborted status.
    virtual void toggle_with_inter();
    virtual void toggle_with_start();
    // The output status and the motor's value keep their current copies as
    // the intermediate ones.
    void set_inter_from_current() override;
    // The motor's value back at identity.
    virtual void set_at_identity();
    // The host's dimension read anew into the data's cache, then the
    // third-end link checked; whether the cache changed. False for an
    // imported node or one whose data keeps no cache.
    virtual bool update_cache(bool report, bool second);
    // The vertex-node rule without a bond, then the geometry at both ends.
    void set_worse_output_status(KSV3_d_node_status status, KSV3_status_dependent_bond* bond) override;
    // Clears the scratch marks of the node and of both ends.
    void zero();

    // 0 while counted as an active bond of the partition, 1 once counted out.
    std::int32_t bond_activity() const noexcept { return m_bond_activity; }

    // --- ends as geometry nodes ---------------------------------------------------
    // The geometry node each end is bonded to now, or was first bonded to;
    // null where that end has no geometry node.
    KSV3_g_node* gact() const noexcept;
    KSV3_g_node* goth() const noexcept;
    KSV3_g_node* gorig_a() const noexcept;
    KSV3_g_node* gorig_o() const noexcept;
    // The geometry node that carries each end's help point: the current node
    // when it is the original, shares the original's own original, or is
    // same-centre coincident with it; else the original node.
    KSV3_g_node* gact_hp() const;
    KSV3_g_node* goth_hp() const;
    // The geometry that aligns the dimension at g: g itself until curves
    // carry parameter nodes with alignment nodes.
    virtual KSV3_g_node* alignment_end(KSV3_g_node* g) const { return g; }
    KSV3_g_node* galact() const { return alignment_end(gact()); }
    KSV3_g_node* galoth() const { return alignment_end(goth()); }
    // Walks from both current end nodes with record.
    virtual void all_connected(KSV3_all_connected_data& record) const;
    // False when end a was first bonded to a solver node; true for a
    // dependence; else whether end o was first bonded to a host node.
    virtual bool all_ends_external() const;
    // Both ends active; or neither passive while the node is info, still
    // inside its set or between fixed geometry.
    bool effectively_active() const;
    // The geometry type under which the node sees g: g's geometry under the
    // end's alias; KSV3_GT_NONE for a node without geometry.
    KSV3_geometry_type dimensioned_to(const KSV3_g_node* g) const;
    // The same for end a or end o; 24 when that end has no geometry node.
    KSV3_geometry_type dimensioned_to(bool end_a) const;
    // A coincidence, tangency or distance whose end on a circle, cylinder or
    // sphere was moved off the geometry node it was first bonded to.
    bool moved_curved_end_coi_or_tan() const;

    // --- values ---------------------------------------------------------------------
    // The value by type: a distance's or curve length's from the data; an
    // angle's, half a turn more when add_pi; 0 for the kinds of contact,
    // pi/2 for a perpendicular. False (0) without data, for a radius (value
    // left alone) and for other types.
    virtual bool value(double* value) const;
    // The value keeps its sign: an angle, a curve length, or a distance the
    // data lets keep one.
    virtual bool signed_value() const;
    // 2 for a node that is not a distance; else 0 when an end is seen as a
    // surface, 1 when both are seen as curves, 2 otherwise.
    KSV3_dimension_sign sign_type() const;
    // The data's type, else the node's: what nodes are sorted by.
    dimension_type sorter_type() const;
    // +1 aligned, -1 anti-aligned, 0 free.
    std::int32_t wanted_direction_alignment() const;
    // The value compared with effective measurements: the distance asked
    // between the ends' defining elements, or the angle; 0 for other types.
    virtual bool effective_value(double* value, bool raw) const;
    // Only a constraint or a rigid node has a fixed value: its effective value.
    virtual bool fixed_value(double* value) const;
    // How the ends' directions must run: none for a node that is neither a
    // parallel nor implies one; for an identity of two cones the signs of
    // their half angles (unless cones are infinite); else the data's.
    virtual KSV3_alignment alignment() const;
    // A parallel, or a node implying one.
    bool alignable() const noexcept { return m_type == PARALLEL || implies_parallel(); }
    // Exactly one end moved to a geometry whose direction runs against its
    // original's, so a measured angle is off by half a turn.
    bool add_pi() const;
    // The effective type is DISTANCE; is ANGLE.
    bool a_distance() const { return effective_type() == DISTANCE; }
    bool an_angle() const { return effective_type() == ANGLE; }
    // The value of the node's type in the current geometry of the two ends
    // (or of the geometry nodes given): an angle, or a distance under the
    // ends' aliases.
    virtual bool measured_value(double* value, const KSV3_g_node* a = nullptr, const KSV3_g_node* o = nullptr) const;

    // The measured value (kept for an angle even when its measurement
    // fails), made non-negative when the dimension data allows no signed
    // distance between the current ends' geometries.
    bool required_value(KSV3_cf_node* coefficient, double* value) override;
    // The node's own value when both ends share the class of the components
    // its bonds apply to (lines, points, circles, or a tangency of a circle
    // and a line of one line class); else its effective value.
    double numerical_desired_value() override;
    // The value imposed by set_at_satisfied_value is forgotten.
    void reset_satisfied_value() override;

    // --- numerical solving steps -------------------------------------------------
    // The numerical solver placed the node's ends: it is resolved, its
    // subgraph freed (not a variable's) and its effective depths leave the
    // solver's depth table.
    virtual void numerical_resolve();
    // The bonds whose current end the subdiagram covers become passive; the
    // help points (and a motor's value) keep their changes for dynamic undo.
    virtual void numerical_passify_all_active(KSV3_subdiagram* subdiagram);
    // Help points relaxed between the current ends; an ignored node's data
    // keeps its changes for dynamic undo.
    virtual void initialise_help_points();
    // Before a resolve: help points afresh, the info mark cleared.
    virtual void reset_for_resolve();
    // The root of a distance between two axis-carrying ends not in one
    // direction class, measured again for the ends' current places.
    void recalculate_ll_root();
    // A distance the host directs becomes ordinary constraints (the new
    // nodes pushed on made); false when the node is no directed distance.
    bool process_directed_distance(KSV3_d_node_stack* made, bool find_existing);
    // The point of geometry nearest to vector for aligning with other: the
    // plain nearest point, or for an ellipse or a parametric or spline other
    // the projection onto geometry of other's first derivative at the help
    // parameter.
    static bool tangent_alignment_near_point(KSV3_g3_globals* globals, const KSV3_geometry& geometry,
                                             KSV3_vec_3d* out, const KSV3_vec_3d& vector,
                                             const KSV3_geometry& other, KSV3_help_point* help);
    // The dimension data keeps a value imposed to satisfy the node.
    bool already_made_satisfied() const override;

    // The dot product of the directions of the two current ends' geometries.
    virtual double measured_alignment() const;
    // How far a parallel is from what it asks: aligned -10 - m, anti-aligned
    // m - 10, free |m|, with m the measured alignment.
    double parallel_weight() const;

    // Whether the geometry as it stands makes the node singular, so that a
    // computation should jiggle its start values: a value (distance or
    // angle) too small to tell a direction from.
    bool singular_for_jiggle() const;

    // --- computation check ---------------------------------------------------------
    // Grades how well the placed geometry satisfies the node; first and
    // second, both given or both null, stand in for the ends. A non-zero
    // scale multiplies the measurement.
    virtual KSV3_accuracy check_computation(const KSV3_g_node* first, const KSV3_g_node* second, int mode, int scale);
    // Not graded 2 by check_computation of the node's own ends.
    bool check_satisfied(int mode);
    // Both ends can be measured on the geometry they stand on now.
    bool can_check() const;
    bool can_check(const KSV3_g_node* g, const KSV3_g_node* original) const;
    // The grade of a dimension to a circle.
    KSV3_accuracy check_circle_case() const;
    // The last stage of the check of a distance: whether A and B, standing
    // for end a and end o, run the way the node's alignment asks.
    KSV3_accuracy check_chiralities(const KSV3_g_node* A, const KSV3_g_node* B, int mode, double value) const;
    // The half-space and parallel-alignment stages of that check, on the
    // geometries of A and B.
    bool half_space_holds(KSV3_geometry& ga, KSV3_geometry& gb, double value) const;
    bool parallel_alignment_holds(const KSV3_geometry& ga, const KSV3_geometry& gb) const;
    // The half space of a distance as its data keeps it (0 none; 1 or 2 end
    // o on the positive or negative side of end a; 3 or 4 end a on that side
    // of end o), swapped for an end now on a plane whose direction sign
    // opposes its original's; 0 for other nodes.
    std::int32_t half_space() const;
    // Whether each surface end with a stored half space is still on that
    // side (a wrong side passes when accepted), and two stored half spaces
    // agree with the surfaces' measured orientation. True for other types.
    bool check_half_space(bool accept_wrong_side, bool use_value, double trial_value) const;
    // Whether the surfaces face the way the dimension asks; true when it asks nothing.
    bool check_surface_orientation() const;
    // For two tangencies each between a plane and a cylinder, sphere or
    // torus of one kind: whether their preferred surface orientations agree
    // with how their planes face (1 consistent, 0 not, 2 not applicable).
    std::int32_t consistent_alignment_and_orientation(const KSV3_d_node& other) const;

    // --- half spaces and orientation of the ends --------------------------------------
    // The half space the dimension data keeps for the end of node: the first
    // end's when node is end a's current or original node, else the second's.
    KSV3_half_space raw_half_space(const KSV3_g_node* node) const;
    // The side of end's surface on which the other end's help point lies: 1
    // above, 2 below by more than resabs, else 0 (and for a node at neither end).
    KSV3_half_space help_point_half_space(const KSV3_g_node* end, const KSV3_help_point& pa,
                                          const KSV3_help_point& po) const;
    // The same after placing the best help points for trial_value (the
    // node's own value unless use_value).
    KSV3_half_space measure_half_space_of_end(const KSV3_g_node* end, bool use_value, double trial_value) const;
    KSV3_half_space measured_half_space(bool end_a) const;
    // Surface ends with a stored half space keep to it unless value_is_zero;
    // true for any type but DISTANCE.
    bool satisfied_half_space(const KSV3_help_point& pa, const KSV3_help_point& po, bool value_is_zero) const;
    // The surfaces' normals at the help points run the way the dimension
    // asks; true when it asks nothing.
    bool satisfied_surface_orientation(const KSV3_help_point& pa, const KSV3_help_point& po) const;
    // The orientation measured between the geometries of a and o (with the
    // node's value when use_value).
    KSV3_surface_orientation measure_surface_orientation(const KSV3_g_node* a, const KSV3_g_node* o,
                                                         bool use_value) const;
    // The data's preferred orientation when the node carries one, else 0.
    KSV3_surface_orientation preferred_surface_orientation() const;

    // --- special pairs -------------------------------------------------------------
    // Pairs measured by their own rules: rigidity, coincidences around and
    // with a spine, and coincidences of a line with a cone, a circle with a
    // plane or a round surface, two sweeps or two ellipses.
    bool special_constraint(const KSV3_g_node* a, const KSV3_g_node* o) const;
    // 0 when the special pair a, o holds, else three times tolerance.
    double measure_special_constraint(const KSV3_g_node* a, const KSV3_g_node* o, double tolerance,
                                      KSV3_residual* residual) const;
    // A circle end g1 against g2: true when the test applies; out is 0
    // when the pair holds, else failure.
    bool circle_special_constraint(const KSV3_g_node* g1, const KSV3_g_node* g2, double failure, double* out,
                                   KSV3_residual* residual) const;
    // A coincidence with a spine: the circles of g1 and g2 must coincide.
    bool coincident_with_spine_special_constraint(const KSV3_g_node* g1, const KSV3_g_node* g2, double failure,
                                                  double* out, KSV3_residual* residual) const;
    // An ellipse end g1 against an end dimensioned to an ellipse: the two
    // ellipses must coincide.
    bool ellipse_special_constraint(const KSV3_g_node* g1, const KSV3_g_node* g2, double failure, double* out,
                                    KSV3_residual* residual) const;
    // A concentricity between a circle and a line or cylinder that acts as a
    // line constraint: every dimension on the circle acts on its centre and
    // the circle's rigid set holds nothing that could tilt it.
    bool circle_is_effective_line() const;
    // An implied perpendicularity that the ends' perpendicular bonds or
    // their direction groups bear out; true for a node not implying one.
    bool check_implied_perp() const;
    // The size conditions of an implied concentricity; true for other nodes.
    bool extra_imp_con_checks(const KSV3_g_node* g1, const KSV3_g_node* g2, KSV3_residual* residual) const;
    // The grade of an implied parallel or perpendicular direction.
    KSV3_accuracy check_implicit_constraint() const;

    // --- rigid-set membership ----------------------------------------------------
    // The one set both current ends (and a third end) are still in; null
    // when they are not all in one set.
    virtual KSV3_set_g_node* still_inside_set() const;
    // The one set both ends (and a third end) lie in, counting the sets
    // first given with original; null when they differ or an end is missing.
    virtual KSV3_set_g_node* inside_set(bool original) const;
    // Both ends fixed and not dragged, or inside one set: the dimension
    // cannot change by solving.
    virtual bool between_rigid() const;
    // Both current ends fixed (see between_fixed) or still in one set;
    // never with a parameter-fixed end.
    virtual bool still_between_rigid(bool undragged) const;
    // The set both original ends are in now; null for a renormalised node.
    virtual KSV3_set_g_node* was_inside_set() const;
    // The original ends as first given: with original_sets, in one first set
    // or each fixed on its own or by its first set; else both fixed or in
    // one first set.
    virtual bool was_between_rigid(bool original_sets) const;
    // Both original ends fixed by the host, independent of any set.
    virtual bool was_between_fixed() const;
    // Both original ends fixed, or both now in one set.
    virtual bool superset_was_between_rigid() const;
    // A renormalised node whose ends are still inside one set.
    bool unresolvable_renormalised_bond() const;
    // A node not inside a set whose ends cannot be kept together by it.
    bool should_be_split() const;

    // --- satisfaction ----------------------------------------------------------------
    // Whether the current geometry satisfies the node, leaving the worst
    // deviations in residual when one is given.
    bool satisfied(bool use_value, KSV3_residual* residual) override;
    // The host's question whether the node holds at the resolutions given
    // (a linear resolution and a model size): invalid resolutions, else
    // satisfied or not, measured with the supporting geometry at identity.
    // Resolutions and transform state are back as they were on return.
    KSV3_satisfied_status external_satisfied(double linear_resolution, double size);

protected:
    // Satisfied without measuring.
    bool satisfied_shortcuts() const;

private:
    static bool has(std::uint32_t word, std::uint32_t bit) noexcept { return (word & bit) != 0; }
    // Both ends in the given state.
    bool both(std::int32_t state) const noexcept;
    // Makes the two ends and bonds them to first and second.
    void create_h_nodes(KSV3_basic_g_node* first, KSV3_basic_g_node* second);
    // Every attribute bit cleared, the end alias codes kept.
    void clear_attributes() noexcept;
    // The attribute word (and possibly the type) from the dimension flags of
    // the two geometries under the node's data; cleared without both.
    void take_dimension_flags(const KSV3_geometry* first, const KSV3_geometry* second);
    // Bonds the ends, puts the solver's own node at the tail of its list
    // and counts it into the active bonds.
    void init_d_node(KSV3_basic_g_node* first, KSV3_basic_g_node* second);
    // Counts the node out of (back into) the partition's active bonds unless
    // it already is, or it is a no-progress bond.
    void count_out_bond();
    void count_in_bond();

    KSV3_h_node* m_end = nullptr;     // end a; owns end o through it
    KSV3_hx_node* m_third = nullptr;  // owned; null without a third end
    KSV3_star_node* m_star = nullptr; // not owned
    std::int32_t m_bond_activity = 1; // not counted until bonded
    dimension_type m_type = DISTANCE;
    KSV3_graph_d_node* m_graph_node = nullptr; // erased with the node
    std::uint32_t m_attributes = 0;
    std::uint32_t m_done = 0;
    std::uint32_t m_control = 0;
    KSV3_d_node* m_dir_distance = nullptr; // not owned
    void* m_lnk_d_node = nullptr;          // the assembly manager's; not owned
    void* m_lnk_constraint = nullptr;      // the assembly manager's; not owned
    KSV3_ar_node* m_rope = nullptr;        // not owned
    KSV3_motor* m_motor = nullptr;         // not owned
    std::int32_t m_redundant_reason = 0;
    bool m_duplicate = false;
    KSV3_planar_angle_star* m_planar_angle_star = nullptr; // not owned
    static constexpr std::int32_t n_tt_types = 7;
    KSV3_tc_def_node* m_tc_def_nodes[n_tt_types] = {}; // not owned
    KSV3_v_node* m_udm_constraint = nullptr;           // not owned
    KSV3_basic_g_node* m_sgi_node = nullptr;           // not owned
    KSV3_depth_stack m_effective_depth;
    std::unique_ptr<KSV3_d_node_edge> m_edge;
    KSV3_cached_n_constraints m_counts{this};
};
