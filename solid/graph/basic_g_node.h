#pragma once
// KSV3_basic_g_node: the common base of the graph vertices that stand for
// geometry or for something positioned like geometry (geometry, parameter
// and variable nodes, sets, stars).
//
// The status is kept once per transform copy, five copies indexed by the
// globals' apply-transforms status. The geometry type comes with a one-bit
// family word so that family predicates are a single mask test.

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/node.h"
#include "solid/foundation/node_list.h"
#include "solid/foundation/zq_stl_stack.h"
#include "solid/graph/fixed_type.h"
#include "solid/graph/jiggle_iterator.h"
#include "solid/graph/node_status.h"
#include "solid/graph/text_label.h"

#include <cstdint>
#include <memory>

class KSV3_checksum_data;
class KSV3_delayed_resolve;
class KSV3_g_node;
class KSV3_graph_h_node_list;
class KSV3_g_node;
class KSV3_partition;
class KSV3_all_connected_data;
class KSV3_set_g_node;
template <class Node> class KSV3_flagged;
class KSV3_subdiagram;

// How accurately a geometry was computed; 5 until computed.
using KSV3_compute_accuracy = std::int32_t;

class KSV3_gg_data_dependence_node_list;
class KSV3_res_bias_comp;
class KSV3_udm_freedom;
class KSV3_numeric_g;
class KSV3_variable_g_node;
class KSV3_equal_dimension_value;
class KSV3_symmetry_star;
enum KSV3_res_bias_type : std::int32_t;

class KSV3_basic_g_node : public KSV3_node, public KSV3_GLOBALS_ACCESSOR {
public:
    // Geometry type of a node that stands for no geometry.
    static constexpr std::int32_t no_geometry_type = 28;
    static constexpr KSV3_compute_accuracy not_computed = 5;
    // Solve flag bits.
    static constexpr std::uint32_t jiggled_computed_bit = 1u << 0;
    static constexpr std::uint32_t lc_recomp_root_bit = 1u << 1;
    static constexpr std::uint32_t resolved_numerically_bit = 1u << 2;
    static constexpr std::uint32_t was_pre_resolved_bit = 1u << 3;
    // Import flag bits; further bits are long-lived logicals set by mask.
    static constexpr std::uint32_t imported_bit = 1u << 0;
    static constexpr std::uint32_t imported_system_bit = 1u << 1;
    static constexpr std::uint32_t imported_preference_fixed_bit = 1u << 2;

    KSV3_basic_g_node(KSV3_ksv3_globals* globals, KSV3_node_list* list);
    KSV3_basic_g_node(const KSV3_basic_g_node&) = delete;
    // Erases the geometries that depend on this one (see the dependence
    // list), then frees the graph-link list with its link nodes.
    ~KSV3_basic_g_node() override;
    KSV3_basic_g_node& operator=(const KSV3_basic_g_node&) = delete;

    std::int32_t creation_number() const override { return m_creation_number; }
    void set_creation_number(std::int32_t number) override { m_creation_number = number; }
    virtual void set_globals_from_partition();
    KSV3_partition* partition() const;

    // Views of the node: as an ordinary geometry node, a set, a variable, an
    // equal-dimension value; null for other kinds.
    virtual KSV3_g_node* gnode() { return nullptr; }
    virtual KSV3_set_g_node* set_gnode() { return nullptr; }
    virtual KSV3_variable_g_node* variable_gnode() { return nullptr; }
    virtual KSV3_equal_dimension_value* equal_dimension_value() { return nullptr; }
    // The symmetry star this node is; null for any other node.
    virtual KSV3_symmetry_star* symmetry_star() { return nullptr; }
    virtual bool a_symmetry_star() const { return false; }
    // The node as a geometry node of any kind (sets included), null when it is none.
    KSV3_g_node* dynamic_cast_gnode();
    // A node standing for a solved numerical subdiagram.
    virtual bool a_numerical_g_node() const { return false; }
    // The host's pointer for the node, null when it has none.
    virtual void* application_pointer() const { return nullptr; }

    // The solver's own node: with check_imported an imported node answers
    // its imported-system flag; kinds with a host counterpart decide the rest.
    virtual bool system(bool check_imported) const { return check_imported && imported() && imported_system(); }
    // A solver-made node kept from one solve to the next.
    virtual bool persistent_system() const { return false; }
    // Adds the node to a checksum: the count here; kinds add their values.
    virtual void add_to_checksum(KSV3_checksum_data* checksum) const;

    // Acts only when bit 0 of mode is set: back to the start-of-solve state.
    virtual void initialise(std::int32_t mode);

    // --- geometry type -------------------------------------------------------
    std::int32_t type() const noexcept { return m_type; }
    std::uint32_t type_bp() const noexcept { return m_type_bp; }
    // Stores the type with its family bit.
    void set_geometry_type(std::int32_t type) noexcept;
    // The family bit of a geometry type.
    static std::uint32_t type_bit(std::int32_t type) noexcept;
    // Single types.
    bool a_point() const noexcept { return m_type == 0; }
    bool a_line() const noexcept { return m_type == 1; }
    bool a_circle() const noexcept { return m_type == 2; }
    bool an_ellipse() const noexcept { return m_type == 3; }
    bool a_plane() const noexcept { return m_type == 4; }
    bool a_cylinder() const noexcept { return m_type == 5; }
    bool a_sphere() const noexcept { return m_type == 6; }
    bool a_torus() const noexcept { return m_type == 7; }
    bool a_cone() const noexcept { return m_type == 8; }
    bool a_parametric_curve() const noexcept { return m_type == 9; }
    bool a_spline_curve() const noexcept { return m_type == 10; }
    bool a_sweep_surface() const noexcept { return m_type == 12; }
    bool a_spin_surface() const noexcept { return m_type == 13; }
    bool a_para_surface() const noexcept { return m_type == 14; }
    bool a_spline_surface() const noexcept { return m_type == 15; }
    bool a_sweep_spline_surface() const noexcept { return m_type == 16; }
    bool a_spin_spline_surface() const noexcept { return m_type == 17; }
    bool a_set() const noexcept { return m_type == 18; }
    bool a_relative_transform_node() const noexcept { return m_type == 20; }
    bool a_linear_pattern() const noexcept { return m_type == 21; }
    bool a_circular_pattern() const noexcept { return m_type == 22; }
    bool a_number() const noexcept { return m_type == 24; }
    bool a_vector() const noexcept { return m_type == 25; }
    bool a_ladder_class() const noexcept { return m_type == 26; }
    bool no_geometry() const noexcept { return m_type == no_geometry_type; }
    bool a_star_node() const noexcept { return m_type == 29; }
    bool a_pattern_node() const noexcept { return m_type == 21 || m_type == 22; }
    bool a_generated_surface_g_node() const noexcept { return m_type == 16 || m_type == 17; }
    bool a_sweep_or_sweep_spline_surface() const noexcept { return m_type == 12 || m_type == 16; }
    // Families.
    bool a_geometry() const noexcept { return any(0x180ff3ffu); }
    bool an_analytic() const noexcept { return any(0x1800603fu); }
    bool a_curve() const noexcept { return any(0x30386u); }
    bool a_surface() const noexcept { return any(0xcf078u); }
    bool a_curved_surface() const noexcept { return any(0x8f070u); }
    bool a_parametric() const noexcept { return any(0xff3c4u); }
    bool a_parametric_surface() const noexcept { return a_parametric() && a_surface(); }
    bool a_pcurve() const noexcept { return any(0x30280u); }
    bool a_pcurve_or_ellipse() const noexcept { return any(0x30380u); }
    bool a_planar_curve() const noexcept { return any(0x30106u); }
    bool a_planar_parametric() const noexcept { return any(0x30100u); }
    bool a_help_point_geometry() const noexcept { return any(0xff3f4u); }
    bool a_circle_or_ellipse() const noexcept { return any(0x104u); }
    bool a_line_or_cylinder() const noexcept { return any(0x12u); }
    bool a_alias_line() const noexcept { return any(0x10000016u); }
    bool a_alias_point() const noexcept { return any(0x21u); }
    bool directed() const noexcept { return any(0x180be15eu); }
    bool centred() const noexcept { return any(0x1000e13fu); }
    bool centre_a_line() const noexcept { return any(0x1000e116u); }
    bool curved() const noexcept { return any(0xbf174u); }
    bool radial() const noexcept { return any(0x2134u); }
    bool line_like() const noexcept { return any(0x10000052u); }
    bool internal_freedoms() const noexcept { return any(0x18006134u); }
    bool separate_centre_component() const noexcept { return any(0x1800e134u); }
    bool symmetries_of_circle() const noexcept { return any(0xe004u); }
    bool has_a_circle() const noexcept { return any(0x2004u); }
    bool equivalent_same_centre() const noexcept { return any(0x3bu); }
    bool externally_has_a_plane() const noexcept { return any(0x3010cu); }
    bool can_be_coi_to_plane() const noexcept { return any(0x3010fu); }
    bool can_have_symmetric_constraint() const noexcept { return any(0x1002633fu); }
    bool not_geometry() const noexcept { return any(0xa7300000u); }
    // With check_cone only cones and spin surfaces count.
    bool has_a_plane(bool check_cone) const noexcept;
    std::int32_t n_parameters(bool circle_has_parameter) const noexcept;
    std::int32_t application_n_parameters() const noexcept;

    // --- statuses ------------------------------------------------------------
    KSV3_node_status status() const noexcept { return m_status[current_copy()]; }
    KSV3_node_status jiggled_status() const noexcept { return m_status[jiggled_copy]; }
    // Writes the current copy; a geometry that turns unresolvable during
    // preprocessing marks its partition over-defined.
    void set_status(KSV3_node_status status);
    // Sets only a strictly worse status; answers whether it did.
    bool set_worse_status(KSV3_node_status status);
    void reset_status();
    void force_resolve() noexcept;
    void use_this_status(KSV3_at_status at) noexcept;
    void copy_normal_status_to_jiggled() noexcept;
    void copy_jiggled_status_to_normal() noexcept { m_status[normal_copy] = m_status[jiggled_copy]; }
    bool resolved() const noexcept;
    bool computed() const noexcept { return placed(status()); }
    bool computed(KSV3_at_status at) const noexcept { return placed(m_status[copy_of(at)]); }
    bool jiggled_dimensions_computed() const noexcept { return placed(m_status[jiggled_dimension_copy]); }
    bool position_not_resolvable() const noexcept { return status() == KSV3_NS_NOT_RESOLVABLE; }
    bool any_not_resolvable() const noexcept;
    bool status_not_consistent() const noexcept;
    void process_unresolved() { set_worse_status(KSV3_NS_UNRESOLVED); }
    void set_not_changed() { set_worse_status(KSV3_NS_NOT_CHANGED); }
    void set_not_consistent(KSV3_node_status status) { set_worse_status(status); }
    // The geometry status of the current copy.
    virtual KSV3_g_node_status ksv_status() const;
    // --- fixedness --------------------------------------------------------------
    // 0 to 2 free kinds, 3 and above fixed, 8 fixed by parameter; with
    // own_only false a node in a set answers the larger of its own and its
    // set's. A node kind that can be fixed answers its own; others are free.
    virtual KSV3_fixed_type fixed_type(bool own_only) const;
    bool fixed_not_dragged() const { return fixed_type_is(6) || fixed_type_is(7); }
    bool not_moving() const { return fixed_not_dragged(); }
    bool fixed() const { return fixed_type_is(7); }
    bool effectively_fixed() const { return fixed_type_is(6); }
    bool fixed_for_local_solve() const { return fixed_type_is(3); }
    bool was_fixed_for_drag() const { return fixed_type_is(2); }
    bool temporarily_free() const { return fixed_type_is(1); }
    bool free() const { return fixed_type(false) <= 2; }
    bool lc_fixed() const { return fixed_type(false) > 2; }
    bool not_free() const { return lc_fixed(); }
    bool p_fixed() const { return fixed_type_is(8); }
    bool fixed_geom() const { return !no_geometry() && fixed_not_dragged(); }
    // Fixed by the host's preference rather than by a constraint.
    bool preference_fixed() const { return imported_preference_fixed(); }

    KSV3_compute_accuracy compute_accuracy() const noexcept { return m_accuracy[current_copy()]; }
    KSV3_compute_accuracy compute_accuracy(KSV3_at_status at) const noexcept { return m_accuracy[copy_of(at)]; }
    void set_compute_accuracy(KSV3_compute_accuracy accuracy) noexcept { m_accuracy[current_copy()] = accuracy; }
    // From a placement's computation status: 2 gives accuracy 4, 3 gives 2,
    // 4 gives 1, 1 gives 3 and any other value 0.
    void set_compute_accuracy_from_computation(std::int32_t computation_status) noexcept;

    // --- reported status -----------------------------------------------------
    KSV3_g_node_status output_status() const noexcept { return m_output_status; }
    virtual void set_output_status(KSV3_g_node_status status) { m_output_status = status; }
    KSV3_g_node_status previous_output_status() const noexcept { return m_previous_output_status; }
    KSV3_g_node_status intermediate_output_status() const noexcept { return m_intermediate_output_status; }
    virtual void set_worse_output_status(KSV3_g_node_status status);
    void set_worse_output_status(KSV3_d_node_status status)
    {
        set_worse_output_status(KSV3_d_to_g_node_status(status));
    }
    virtual void record_previous_output_status() noexcept;
    virtual void restore_previous_output_status() noexcept { m_output_status = m_previous_output_status; }
    virtual void set_inter_from_current() { m_intermediate_output_status = m_output_status; }
    virtual void toggle_status(KSV3_undo_mode mode);
    virtual void toggle_with_inter();
    // Back to the start solution: the aborted status is forgotten.
    virtual void toggle_with_start() { m_aborted_status = 0; }
    // Whether a drag needs the node's full transform.
    virtual bool require_full_transform() const;
    KSV3_backdoor_node_aborted_status aborted_status() const noexcept { return m_aborted_status; }
    void set_worst_aborted_status(KSV3_backdoor_node_aborted_status status) noexcept
    {
        m_aborted_status = KSV3_worst_aborted_status(m_aborted_status, status);
    }

    // --- resolution steps ------------------------------------------------------
    // Placed: resolved, and moved to list.
    void resolve(KSV3_node_list* list);
    // Back to unresolved, and moved to list.
    void unresolve(KSV3_node_list* list);
    // Placed by a numerical subdiagram; pushed onto solved when given.
    void numerical_resolve(KSV3_subdiagram* subdiagram, Tarvo::ksv3::zq_stl::stack<KSV3_basic_g_node*, 4>* solved);
    KSV3_subdiagram* resolved_in_subdiagram() const noexcept { return m_subdiagram; }
    // Whether the node is in its partition's dormant list.
    bool dormant() const;
    // Into the partition's dormant list, and from there to its unknown list.
    virtual void make_dormant();
    virtual void make_non_dormant();

    // --- resolution bookkeeping ----------------------------------------------
    std::int32_t resolve_number() const noexcept { return m_resolve_number; }
    void set_resolve_number(std::int32_t number) noexcept { m_resolve_number = number; }
    std::int32_t depth() const noexcept { return m_depth; }
    void set_depth(std::int32_t depth) noexcept { m_depth = depth; }
    std::int32_t depth_from_root() const noexcept { return m_depth_from_root; }
    void set_depth_from_root(std::int32_t depth) noexcept { m_depth_from_root = depth; }
    void set_spline_depth(std::int32_t depth) noexcept { m_spline_depth = depth; }
    std::int32_t graph_num() const noexcept { return m_graph_num; }
    bool graph_num_initialised() const noexcept { return m_graph_num_initialised; }
    // Only while the partition numbers its graphs; the first number given is kept.
    void set_graph_num(std::int32_t number);
    void initialise_graph_num(std::int32_t number, bool force);
    void reinit_graph_num(bool force);
    void reset_graph_num() noexcept;
    std::int32_t jiggle_index() const noexcept { return m_jiggle_index; }
    // Takes the iterator's current factor as the node's jiggle index.
    void set_jiggle_factor(const KSV3_jiggle_iterator& jiggler) noexcept { m_jiggle_index = jiggler.factor(); }
    // The iterator's value rule applied to the jiggle index.
    double jiggle_factor() const noexcept { return KSV3_jiggle_iterator::convert_to_jiggle_value(m_jiggle_index); }
    std::int32_t extra_int() const noexcept { return m_extra_int; }
    void set_extra_int(std::int32_t value) noexcept { m_extra_int = value; }
    std::int32_t rigidity_group() const noexcept { return m_rigidity_group; }
    void set_rigidity_group(std::int32_t group) noexcept { m_rigidity_group = group; }
    void set_array_index(std::int32_t index) noexcept { m_array_index = index; }
    bool a_soft_reference() const noexcept { return m_array_index >= 0; }

    // --- flags and plain state -----------------------------------------------
    bool jiggled_computed() const noexcept { return (m_solve_flags & jiggled_computed_bit) != 0; }
    void set_jiggled_computed(bool on) noexcept { set_bit(m_solve_flags, jiggled_computed_bit, on); }
    bool resolved_numerically() const noexcept { return (m_solve_flags & resolved_numerically_bit) != 0; }
    void set_resolved_numerically() noexcept { m_solve_flags |= resolved_numerically_bit; }
    void unset_resolved_numerically() noexcept { m_solve_flags &= ~resolved_numerically_bit; }
    bool was_pre_resolved() const noexcept { return (m_solve_flags & was_pre_resolved_bit) != 0; }
    void set_was_pre_resolved() noexcept { m_solve_flags |= was_pre_resolved_bit; }
    void unset_was_pre_resolved() noexcept { m_solve_flags &= ~was_pre_resolved_bit; }
    bool imported() const noexcept { return (m_import_flags & imported_bit) != 0; }
    bool imported_system() const noexcept { return (m_import_flags & imported_system_bit) != 0; }
    void set_imported_system() noexcept { m_import_flags |= imported_system_bit; }
    void unset_imported_system() noexcept { m_import_flags &= ~imported_system_bit; }
    void set_imported() noexcept { m_import_flags |= imported_bit; }
    void unset_imported() noexcept { m_import_flags &= ~imported_bit; }
    bool imported_preference_fixed() const noexcept { return (m_import_flags & imported_preference_fixed_bit) != 0; }
    void set_long_lived_logical(std::uint32_t mask) noexcept { m_import_flags |= mask; }
    void unset_long_lived_logical(std::uint32_t mask) noexcept { m_import_flags &= ~mask; }
    bool long_lived_logical_set(std::uint32_t mask) const noexcept { return (m_import_flags & mask) != 0; }
    bool external_copy() const noexcept { return m_external_copy; }
    void set_external_copy(bool on) noexcept { m_external_copy = on; }
    // Null when the node has no label.
    const char* text_label() const noexcept { return m_text_label.get(); }
    void set_text_label(const char* label) { m_text_label.set(label); }

    // End links of the dimensions bonded to this node.
    KSV3_node_list* h_list() noexcept { return &m_h_list; }
    const KSV3_node_list* h_list() const noexcept { return &m_h_list; }
    // End links of pruned and of dormant dimensions; each list made on first use.
    KSV3_node_list* verify_pruned_h_list();
    KSV3_node_list* pruned_h_list() const noexcept { return m_pruned_h_list.get(); }
    KSV3_node_list* verify_dormant_h_list();
    KSV3_node_list* dormant_h_list() const noexcept { return m_dormant_h_list.get(); }
    // The links of the node in the graph of dimensions; null until verified.
    KSV3_graph_h_node_list* graph_h_list() const noexcept { return m_graph_h_list.get(); }
    // Creates the graph-link list when the node has none.
    void verify_graph_h_list();

    // Visits the nodes connected to this one level by level, nearest first,
    // each once; the visitor says which links to follow and when to stop.
    void breadth_first(KSV3_all_connected_data& visitor);
    // Adds to nodes the neighbours the visitor follows: the far ends of the
    // bonds (bonds inside a set only when it asks, or when the set no longer
    // holds both ends) and the third geometry of a bond.
    virtual void collect_connected_nodes(KSV3_all_connected_data& visitor, KSV3_flagged<KSV3_basic_g_node>& nodes);
    // The entry marking the node's resolution as delayed, null when none.
    KSV3_delayed_resolve* delayed_resolve() const noexcept { return m_delayed_resolve; }
    void set_delayed_resolve(KSV3_delayed_resolve* entry) noexcept { m_delayed_resolve = entry; }
    std::int32_t n_active() const;
    // Links of the dimensions that use this node as their third node; the
    // list is made on first use.
    KSV3_node_list* verify_h3_list();
    KSV3_node_list* h3_list() const noexcept { return m_h3_list.get(); }
    // The other link lists, each made on first use: relative-transform links,
    // fourth-node links, and the dormant twins of these and of the third-node
    // links.
    KSV3_node_list* verify_hr_list();
    KSV3_node_list* hr_list() const noexcept { return m_hr_list.get(); }
    // A dimension on the third-node list, not ignored (and with active_only
    // active at both ends), is an angle, mid point, pattern, curve length,
    // symmetry or equal relative transform, or a distance directed parallel
    // to this node.
    bool a_third_node(bool active_only) const;
    // The number of relative-transform links, 0 without a list.
    std::int32_t n_active_r() const;
    KSV3_node_list* verify_h4_list();
    KSV3_node_list* h4_list() const noexcept { return m_h4_list.get(); }
    KSV3_node_list* verify_dormant_hr_list();
    KSV3_node_list* dormant_hr_list() const noexcept { return m_dormant_hr_list.get(); }
    KSV3_node_list* verify_dormant_h3_list();
    KSV3_node_list* dormant_h3_list() const noexcept { return m_dormant_h3_list.get(); }
    KSV3_node_list* verify_dormant_h4_list();
    KSV3_node_list* dormant_h4_list() const noexcept { return m_dormant_h4_list.get(); }
    // The records of data dependences on and of this geometry; the list is
    // made on first use.
    KSV3_gg_data_dependence_node_list* verify_gg_data_dependence_list();
    KSV3_gg_data_dependence_node_list* gg_data_dependence_list() const noexcept { return m_gg_dependences.get(); }

    // The node's numeric record while a numerical solve holds it; null
    // otherwise (the subdiagram owns it).
    KSV3_numeric_g* numeric_g() const noexcept { return m_numeric_g; }
    void set_numeric_g(KSV3_numeric_g* record) noexcept { m_numeric_g = record; }

    // The host's own freedom object for the node, null when none; the node
    // owns it and erases it with itself.
    KSV3_udm_freedom* udm_freedom() const noexcept { return m_udm_freedom.get(); }
    void set_udm_freedom(std::unique_ptr<KSV3_udm_freedom> freedom) noexcept;

    // The node's own resolution bias (of a parameter or variable node);
    // null until the host gives one.
    KSV3_res_bias_comp* real_res_bias() const noexcept { return m_res_bias.get(); }
    void set_user_bias(KSV3_res_bias_type type, double value);
    // The effective biases start again from the user values.
    virtual void set_bias_to_user_values();

protected:
    void do_move_to_list(KSV3_node_list* list, KSV3_node* position) override;

private:
    // Indices of the five status copies.
    static constexpr int jiggled_dimension_copy = 0;
    static constexpr int normal_copy = 1;
    static constexpr int jiggled_copy = 4;
    // The copy that an apply-transforms status selects (0 reads as normal).
    static int copy_of(KSV3_at_status at) noexcept;
    int current_copy() const noexcept { return copy_of(globals()->apply_transforms()); }
    static bool placed(KSV3_node_status status) noexcept
    {
        return status == KSV3_NS_WELL_DEFINED || status == KSV3_NS_UNDER_DEFINED;
    }
    bool any(std::uint32_t mask) const noexcept { return (m_type_bp & mask) != 0; }
    bool fixed_type_is(std::int32_t type) const { return fixed_type(false) == type; }
    // The list in slot, made with name when missing.
    static KSV3_node_list* verify(std::unique_ptr<KSV3_node_list>& slot, const char* name);
    static void set_bit(std::uint32_t& word, std::uint32_t bit, bool on) noexcept
    {
        word = on ? word | bit : word & ~bit;
    }

    std::uint32_t m_solve_flags = 0;
    KSV3_node_status m_status[5] = {KSV3_NS_UNSET, KSV3_NS_UNSET, KSV3_NS_UNSET, KSV3_NS_UNSET, KSV3_NS_UNSET};
    KSV3_backdoor_node_aborted_status m_aborted_status = 0;
    std::int32_t m_creation_number;
    std::int32_t m_resolve_number = 0;
    std::int32_t m_depth = -1;
    std::int32_t m_spline_depth = -1;
    std::int32_t m_depth_from_root = -1;
    std::int32_t m_array_index = -1;
    KSV3_compute_accuracy m_accuracy[5] = {not_computed, not_computed, not_computed, not_computed, not_computed};
    KSV3_text_label m_text_label;
    KSV3_node_list m_h_list;
    std::unique_ptr<KSV3_graph_h_node_list> m_graph_h_list; // owned; null until verified
    KSV3_delayed_resolve* m_delayed_resolve = nullptr;      // not owned
    std::unique_ptr<KSV3_node_list> m_pruned_h_list;
    std::unique_ptr<KSV3_node_list> m_dormant_h_list;
    std::unique_ptr<KSV3_node_list> m_h3_list;
    std::unique_ptr<KSV3_node_list> m_hr_list;
    std::unique_ptr<KSV3_node_list> m_h4_list;
    std::unique_ptr<KSV3_node_list> m_dormant_hr_list;
    std::unique_ptr<KSV3_node_list> m_dormant_h3_list;
    std::unique_ptr<KSV3_node_list> m_dormant_h4_list;
    std::unique_ptr<KSV3_gg_data_dependence_node_list> m_gg_dependences;
    std::unique_ptr<KSV3_res_bias_comp> m_res_bias; // null until a bias is given
    std::unique_ptr<KSV3_udm_freedom> m_udm_freedom; // null until the host attaches one
    KSV3_numeric_g* m_numeric_g = nullptr;           // not owned; null outside numerical solves
    std::int32_t m_jiggle_index = 0;
    std::int32_t m_extra_int = 0;
    bool m_graph_num_initialised = false;
    std::int32_t m_graph_num = 0;
    std::int32_t m_first_graph_num = 0;
    bool m_external_copy = false;
    std::uint32_t m_import_flags = 0;
    std::int32_t m_type = no_geometry_type;
    std::uint32_t m_type_bp = 0x1000000u;
    KSV3_g_node_status m_previous_output_status = KSV3_G_UNKNOWN;
    KSV3_g_node_status m_intermediate_output_status = KSV3_G_UNKNOWN;
    KSV3_g_node_status m_output_status = KSV3_G_UNKNOWN;
    std::int32_t m_rigidity_group = 0;
    KSV3_subdiagram* m_subdiagram = nullptr; // not owned
};
