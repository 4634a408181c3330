#pragma once
// KSV3_g_node: a geometry node of the constraint graph: one geometry that
// the solver places. It owns its solver geometry, knows the set it is a
// member of, and adds to the graph-node base its fixing, its freedoms and
// the host status it reports. KSV3_set_g_node adds whether the set is solved
// as one rigid body; its own geometry is then the transform source of its
// members.

#include "solid/foundation/root.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/compute_args.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/fixed_type.h"
#include "solid/graph/g_node_data.h"
#include "solid/graph/regen_state.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class KSV3_alignment_node_list;
class KSV3_all_connected_data;
class KSV3_angular_g_node;
class KSV3_array_pattern_g_node;
class KSV3_gen_surf_data;
class KSV3_spline_g_node_data;
class KSV3_spline_surface_g_node_data;
class KSV3_base_frustum;
struct KSV3_class_link_walk;
class KSV3_d_node;
class KSV3_p_node;
class KSV3_dir_3d;
class KSV3_distanced_node;
class KSV3_eff_node;
class KSV3_geometry;
class KSV3_current_accuracy;
class KSV3_gi_node;
class KSV3_gi_node_list;
class KSV3_g_node_list;
class KSV3_identity_class;
class KSV3_parallel_class;
class KSV3_i_copy_g_node_data;
class KSV3_set_g_node;
class KSV3_si_node;
class KSV3_split_data;
class KSV3_assoc_spline_node_list;
class KSV3_fixed_parallel_node;
class KSV3_s_index_data;
class KSV3_flag;
class KSV3_partition;
class KSV3_residual;
class KSV3_transform_3d;
class KSV3_transform_signature;
class KSV3_subdiagram;
struct KSV3_move_transform;
struct KSV3_saved_transform;

class KSV3_h_node;
class KSV3_motor;
class KSV3_propagate_transforms;
class KSV3_r_node;
class KSV3_flag;
enum KSV3_bias_component : std::int32_t;
using KSV3_g_node_stack = Tarvo::ksv3::zq_stl::stack<KSV3_g_node*, 4>;
using KSV3_d_node_stack = Tarvo::ksv3::zq_stl::stack<KSV3_d_node*, 4>;
using KSV3_h_node_stack = Tarvo::ksv3::zq_stl::stack<KSV3_h_node*, 4>;
using KSV3_r_node_stack = Tarvo::ksv3::zq_stl::stack<KSV3_r_node*, 4>;
enum KSV3_dimension_to : int;
enum KSV3_alias_type : std::int32_t;

// How two directed geometries lie: parallel with the alignment unknown, not
// known parallel (or not directed), aligned or anti-aligned.
enum KSV3_parallel_aligned : std::int32_t {
    KSV3_PA_PARALLEL = 0,
    KSV3_PA_NOT_PARALLEL = 1,
    KSV3_PA_ALIGNED = 2,
    KSV3_PA_ANTI_ALIGNED = 3
};

// A placement's result graded into the node's computation status.
struct KSV3_placement_grade {
    std::int32_t status = 0;
    // The analytic placement cannot serve: the status must come from
    // numerical placement instead.
    bool numerical = false;
    // An analytic placement succeeded (counted in the solve signature).
    bool analytic = false;
};

// What follows one placement pass: the next step, the end of the
// computation, or one more pass without stepping.
enum class KSV3_placement_pass_end { next_pass, finished, unstepped_retry };

class KSV3_g_node : public KSV3_basic_g_node {
public:
    // A node on list standing for geometry; the node owns the geometry and
    // tells it its node. Without geometry, set_geometry gives it later.
    KSV3_g_node(KSV3_ksv3_globals* globals, KSV3_node_list* list);
    KSV3_g_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, std::unique_ptr<KSV3_geometry> geometry);
    // A node in list for the host's geometry application, of the internal
    // type given, read through frustum.
    KSV3_g_node(KSV3_ksv3_globals* globals, void* application, KSV3_node_list* list, std::int32_t type,
                KSV3_base_frustum* frustum);
    ~KSV3_g_node() override;

    KSV3_g_node* gnode() override { return this; }
    // One more node, and what the node's geometry or value adds.
    void add_to_checksum(KSV3_checksum_data* checksum) const override;
    // Takes the dimensions on every one of its link lists with it (pruned ones
    // restored first), tells the host of geometry it added and empties the
    // effectively-fixed list.
    void erase() override;
    // End of a solve: a node of the solver's own is erased (false; the node
    // is gone); any other drops its per-solve lists (true).
    virtual bool clean_up();
    void clean_up_eff_list();
    // The stars whose third geometry this node is; made on first use.
    KSV3_node_list* snl_list() const noexcept { return m_snl_list.get(); }
    KSV3_node_list* verify_snl_list();
    // Erases every star entry; the list itself stays.
    void clean_up_snl_list();
    // The node's graph-include entry, made on list when it has none.
    KSV3_gi_node* gi_node() const noexcept { return m_gi_node; }
    void set_gi_node(KSV3_gi_node* entry) noexcept { m_gi_node = entry; }
    KSV3_gi_node* verify_gi_node(KSV3_gi_node_list* list);
    // Asleep with its set instance; waking also wakes what the node's kind
    // needs: a curve's control and coincidence points, a pattern's reference.
    void make_dormant() override;
    void make_non_dormant() override;
    // Whether an active dependence on the node makes it what another
    // geometry depends on.
    bool is_dependee() const;
    // Whether a dependence on any link ties the node to node; with
    // equivalents, a geometry equivalent to node counts too.
    bool is_dependent_on(const KSV3_basic_g_node* node, bool equivalents) const;
    // For a fixed, not dragged relative transform: the fixed line a star on
    // one of its links acts on as both its ends; null otherwise.
    KSV3_g_node* invariant_space() const;
    // The main link list in state order with as many active links as counted;
    // passive links only when allowed.
    bool check_h_list(bool allow_passive) const;
    // Back to under-defined; the dimensions on the active links restore their subgraphs.
    void restore_graph();
    void restore_subgraphs();
    // A resolved, consistent node goes back to under-defined; then what it
    // reaches is marked not changed (with local, across no bond).
    void not_changed(bool local);
    // Refreshes the geometry's cache and the set's; whether anything changed.
    bool update_cache(bool report_change, bool second);
    // The host's pointer for the geometry, null when the node has none.
    void* application_pointer() const override;
    // The host's geometry is read through another pointer and frustum from
    // now on; nothing for a node without geometry.
    void set_application_pointer(void* application);
    void set_frustum(KSV3_base_frustum* frustum) noexcept;
    // Tells the host the node's output status with the status it replaces
    // (the previous one for an undo to the start, the intermediate one for
    // an undo to the previous evaluation, unknown otherwise); nothing for a
    // node the solver made or one without host geometry.
    void apply_output_status(KSV3_undo_mode mode);
    // Tells the host at once whether the node is fixed (through its copy
    // record: copies tell nothing), then lets every dimension and relative
    // transform on it report its own instant status.
    void output_instant_status();

    // The node's copy record: plain from construction, replaced when the
    // node becomes a copy.
    KSV3_i_copy_g_node_data& copy_data() const noexcept { return *m_copy_data; }
    // The node becomes the partition copy of original.
    void set_partition_copy_of(KSV3_g_node* original);
    // A copy of this node in its own list, standing for it inside a super
    // set; the list owns it.
    KSV3_g_node* create_superset_copy();
    // The transform the node shares with its copies; null until given.
    const std::shared_ptr<KSV3_transform_3d>& transform_reference() const noexcept { return m_transform_reference; }
    void set_transform_reference(std::shared_ptr<KSV3_transform_3d> transform) noexcept
    {
        m_transform_reference = std::move(transform);
    }
    // The node's copy in partition, standing for it there and fixed: it never
    // moves in the partition that holds it. The partition's list owns it.
    virtual KSV3_g_node* create_partition_copy(KSV3_partition* partition);

    // The node's geometry, null until given.
    KSV3_geometry* geometry() const noexcept { return m_geometry.get(); }
    // Takes the geometry's type code and its count of freedoms.
    void set_geometry(std::unique_ptr<KSV3_geometry> geometry);

    // Bit 0 of mode asks for a full initialisation: the root is forgotten.
    // Every initialisation forgets the node's partition copies.
    void initialise(std::int32_t mode) override;
    // --- help parameters ---------------------------------------------------------
    // The parameter node of this node's end of d (its end a when this node is
    // d's current or original end a, else its end o); null when this node is
    // neither end or its kind carries no help point.
    KSV3_p_node* parameter_node(const KSV3_d_node* d) const;
    // The parameter node of d's end on this node, made when missing (for a
    // distance, equal-derivative or surface-normal d whose data keeps a help
    // point there, on a geometry with parameters other than a torus or cone);
    // an existing one takes a missing application pointer and, unless
    // system, becomes the host's. False when none can be had.
    bool make_parameter_node(void* application, KSV3_d_node* d, KSV3_p_node** out, bool system);

    // --- regeneration --------------------------------------------------------------
    // The kind data's shape change (the plain data: the geometry takes its
    // new shape, the cache is refreshed and, for regeneration states 0 and
    // 2, the transforms go back to zero motion); false when it fails.
    virtual bool apply_shape_change(KSV3_regen_state state, KSV3_undo_state undo);
    // The current transform to zero motion (zero_translation: only its
    // translation): with family, of the whole family of the node this one is
    // a view of (itself when none): its geometry and its angular views.
    virtual void zero_transform(bool family);
    virtual void zero_translation(bool family);
    void zero_family_transforms();
    void zero_family_translation();
    // Whether a dependence dimension linked to the node drives it.
    bool currently_regenerating() const;

    // Root chosen for the node's resolution; number -1 until chosen.
    const KSV3_root& root() const noexcept { return m_root; }
    KSV3_root& root() noexcept { return m_root; }
    std::int32_t root_number() const noexcept { return m_root.number(); }
    void set_root_number(std::int32_t root) noexcept { m_root.set_number(root); }

    // Freedoms of the geometry; negative while the node is fixed.
    std::int32_t geometry_dof() const noexcept { return m_geometry_dof; }

    // --- set membership --------------------------------------------------------
    // The set the node is a member of, null when none.
    KSV3_set_g_node* set() const noexcept { return m_set; }
    // The original set of the node's set instance; with none, the set it is
    // a member of.
    KSV3_set_g_node* original_set() const noexcept { return m_set; }
    // The parallel bond the node's split data keeps; null without split data.
    const KSV3_d_node* parallel_bond() const noexcept;
    // Nothing without split data.
    void set_parallel_bond(const KSV3_d_node* bond) noexcept;
    // False once the set has let the node go.
    bool still_in_set() const noexcept { return m_still_in_set; }
    // A member the set still solves with itself.
    bool active_in_set() const noexcept { return m_set != nullptr && m_still_in_set; }
    void join_set(KSV3_set_g_node* set) noexcept
    {
        m_set = set;
        m_still_in_set = set != nullptr;
    }
    void leave_set() noexcept { m_still_in_set = false; }
    // The node's instance in its set, null when it has none; asked without
    // include_dormant, null too when the instance is dormant.
    KSV3_si_node* si_node(bool include_dormant) const noexcept;
    void set_si_node(KSV3_si_node* instance) noexcept { m_si_node = instance; }
    // Whether the node came in with an imported model; its internal geometry
    // then still answers to the host.
    bool imported() const noexcept { return m_imported; }
    void set_imported(bool on) noexcept { m_imported = on; }

    // The member of a distance class that holds the node, null when none.
    KSV3_distanced_node* distanced_node() const noexcept { return m_distanced_node; }
    void set_distanced_node(KSV3_distanced_node* member) noexcept { m_distanced_node = member; }

    // --- fixing ------------------------------------------------------------------
    // Host fixing: free becomes host-fixed, a free drag a fixed drag.
    virtual void fix();
    // Host unfixing: host- and spline-fixed become free, a fixed drag a free one.
    virtual void unfix();
    // Fixes a free node, unfixes a host- or spline-fixed one; false for any
    // other kind, which is left alone. A node unfixed outside a system goes
    // back to its start status.
    virtual bool toggle_fix();
    // Frees a node held for a drag (kind 4) again (kind 2); other kinds are
    // left alone.
    virtual void unfix_for_dragging();
    // Puts a node not yet resolved onto list; false, and nothing moves, for
    // a resolved node.
    virtual bool move_unresolved(KSV3_g_node_list* list);
    // Stores the kind; only fix and unfix turn the sign of the freedoms.
    void set_fixed_status(KSV3_fixed_type type);
    // With own_only the stored kind; otherwise an active member of a set
    // takes the set's kind when that is higher.
    virtual KSV3_fixed_type fixed_type(bool own_only) const;
    // The kind against a given set (null: the set the node was given to).
    KSV3_fixed_type fixed_type_in_original_set(const KSV3_set_g_node* set) const;
    bool fixed() const { return KSV3_counts_fixed(fixed_type(false)); }
    bool fixed_by_set() const;
    bool fixed_dragged() const;
    bool fixed_not_dragged() const { return fixed() && !fixed_dragged(); }
    virtual bool contains_fixed(bool not_dragged_only) const;
    void save_fixed_status() noexcept { m_saved_fixed_status = m_fixed_status; }
    void restore_fixed_status() { set_fixed_status(m_saved_fixed_status); }
    // Fixed by the host itself, whatever set the node is in.
    bool fixed_independent_of_set() const noexcept { return m_fixed_status == KSV3_FT_HOST_FIXED; }
    bool free_in_original_set() const { return fixed_type_in_original_set(nullptr) == KSV3_FT_FREE; }
    // The positional fixes the node has had: bits are ORed in and cleared together.
    std::uint32_t num_pos_fix_status() const noexcept { return m_pos_fix_status; }
    void set_num_pos_fix_status(std::uint32_t bits) noexcept { m_pos_fix_status |= bits; }
    void reset_num_pos_fix_status() noexcept { m_pos_fix_status = 0; }
    bool being_pinned() const noexcept { return m_pinned; }
    void mark_pinned() noexcept { m_pinned = true; }
    // The drag flags: the node is dragged, or it is the host's node of a drag.
    bool being_dragged() const noexcept { return m_being_dragged; }
    void set_being_dragged(bool on) noexcept { m_being_dragged = on; }
    void set_dragged_app_node(bool on) noexcept { m_dragged_app_node = on; }
    bool being_dragged_or_dragged_app_node() const noexcept { return m_being_dragged || m_dragged_app_node; }
    bool was_interface_moved() const noexcept { return m_interface_moved; }
    void set_was_interface_moved() noexcept { m_interface_moved = true; }
    void reset_was_interface_moved() noexcept { m_interface_moved = false; }
    bool same_type(const KSV3_g_node& other) const noexcept { return type() == other.type(); }
    // Both fixed and not dragged, or both active members of the same set.
    bool simply_relatively_rigid(const KSV3_g_node& other) const;
    // For a fixed node: whether another fixed node is reached through bonds
    // (and the sets met on the way); one_other answers the only one, null
    // with out when more than one is reached.
    bool any_connected_fixed() const;
    bool one_other_connected_fixed(KSV3_g_node*& out) const;
    // Reasons the node is effectively fixed; the list is made on first use.
    KSV3_node_list* eff_list() const noexcept { return m_eff_list.get(); }
    // The alignment nodes of a curve or surface; null until the node's
    // alignment list is made.
    KSV3_alignment_node_list* alignment_list() noexcept { return m_alignment_list; }
    KSV3_node_list* verify_eff_list();
    // Records that other makes this node effectively fixed: one entry on
    // each node, this one active. False when that reason is already known.
    bool add_effectively_fixed_reason(KSV3_g_node* other);
    // Each node up to the first null; whether any reason was added.
    bool add_effectively_fixed_reason(const Tarvo::ksv3::zq_stl::stack<KSV3_g_node*, 4>& others);
    // The fixed node at the end of a chain of splitting identity bonds from
    // this node (this node when fixed), never passing excluded; null when
    // none. With not_dragged_only only a node fixed and not dragged counts.
    KSV3_g_node* fixed_set(bool not_dragged_only, const KSV3_g_node* excluded);
    // The first of fixed (up to a null) parallel to this node, the same in
    // its centre, or identical in all components; out is null when none.
    bool parallel_to_fixed(const KSV3_g_node_stack& fixed, KSV3_g_node*& out) const;
    bool same_as_fixed(const KSV3_g_node_stack& fixed, KSV3_g_node*& out) const;
    bool same_identical_as_fixed(const KSV3_g_node_stack& fixed, KSV3_g_node*& out) const;
    // The node is not fixed and was split from a fixed parent other than itself.
    virtual bool split_from_fixed() const;
    // Host fixing through the assembly component interface; a node with a
    // freedom object of the host's hands the call to it.
    void fix_by_vkt();
    // Told to a node that was just fixed (with add_to_fixed_classes it may
    // join the fixed classes): during preprocessing a node with a parallel
    // class becomes one of that class's fixed members.
    virtual void just_fixed(bool add_to_fixed_classes);
    // Told to a node that was just unfixed: during preprocessing it leaves
    // the fixed members of its parallel class.
    virtual void just_unfixed();
    // The classes of a fixed node take it as their cached fixed member.
    void now_fixed();
    // Whether the node may join the rigid type classes of the fixed set.
    virtual bool can_be_fixed() const;
    // The node's membership among its parallel class's fixed members; null when none.
    KSV3_fixed_parallel_node* fixed_parallel_node() const noexcept { return m_fixed_parallel_node.get(); }
    // The position of an effectively fixed node: stored when it becomes
    // one (a copy of the geometry, null until stored), measured against and
    // moved back onto.
    const KSV3_geometry* effectively_fixed_geometry() const noexcept { return m_effectively_fixed_geometry.get(); }
    void store_effectively_fixed_position();
    virtual void effective_fixed_residual(KSV3_residual& residual) const;
    virtual void compute_effectively_fixed();
    // Adds the radius-like offset to internal freedom 0 and, for an ellipse
    // or torus, minor to internal freedom 1.
    void compute_effectively_fixed_internal_freedom(double offset, double minor);
    // The kind data's rigidity.
    virtual bool rigid() const;
    virtual bool effectively_rigid() const;
    // Computed well-defined, accurately in every solution, and the same in
    // the jiggled-dimension solution as in the normal one.
    virtual bool rigid_to_fixed() const;
    // Whether resolution may split the node into parts solved apart.
    virtual bool splittable() const;
    // The membership in its set is passive.
    bool passive_in_set() const noexcept;
    // Whether the node may be left to the host as passive: host geometry
    // that nothing drags or bonds, in no set, or passive in a set with a
    // symmetry break whose bias it does not contradict.
    bool passive() const;
    // In a set and every bond before the passive ones came from inside the
    // set and carries no variable.
    bool effectively_passive_in_set() const;
    // Node made by the solver for itself; such a node reports nothing to the host.
    bool system() const noexcept { return m_system; }
    // Whether the node writes its own geometry out: a node that copies no
    // other node does; a copy leaves that to its original.
    bool responsible_for_geometry() const;
    void set_system(bool on) noexcept { m_system = on; }

    // --- host status -------------------------------------------------------------
    // Fixed kinds reported as fixed win over the solving status; a node takes
    // its set's kind when that is higher.
    KSV3_g_node_status ksv_status() const override;
    // Whether the node's host status agrees with the host statuses of its
    // dimensions and of its set.
    bool check_status() const;
    // Every geometry node connected to this one through links that walker
    // follows is visited once, this one first.
    void all_connected(KSV3_all_connected_data& walker);
    // Every node connected to the geometry node of each link takes code.
    static void not_consistent_propagation(const KSV3_h_node_stack& links, KSV3_node_status code);
    // With rigid-to-fixed on, what is connected at this node's depth or
    // deeper is marked computed from weak support.
    void set_failed_ancestor();
    // Components that moved between the normal and the jiggled solution.
    std::int32_t int_underdef_status() const noexcept { return m_int_underdef_status; }
    void set_int_underdef_status(std::int32_t bits) noexcept { m_int_underdef_status = bits; }
    // The under-defined bits at the start of the evaluation and at the
    // previous one, which an undo reports against.
    std::int32_t previous_int_underdef_status() const noexcept { return m_previous_int_underdef_status; }
    std::int32_t inter_int_underdef_status() const noexcept { return m_inter_int_underdef_status; }
    // The host's under-defined bits for internal bits (null: the node's own).
    std::int32_t app_underdef_status(const std::int32_t* internal_bits = nullptr) const;
    // The under-defined bits are recorded, restored and toggled with the
    // output status.
    void record_previous_output_status() noexcept override;
    void restore_previous_output_status() noexcept override;
    void toggle_status(KSV3_undo_mode mode) override;
    // Well- or under-defined from the difference between the jiggled and the
    // normal solution; a node not computed in the jiggled solve only takes
    // the under-defined bits of its type. Special nodes but sets and
    // relative transforms are left alone.
    virtual void set_solved_status();
    // An under-defined node whose jiggled-dimension solution equals its
    // normal one is within bounds.
    void set_within_bounds_status();
    // Statuses of the dimensions on the pruned list from their two ends.
    void set_pruned_statuses();
    // Whether a fixed node without flag is reached from here through links
    // whose partner is passive (through effectively-fixing links for an
    // effectively fixed node); each dimension on such a way becomes
    // over-defined. With angular_only only angular dimensions are followed.
    bool propagate_overdefined_to_fixed(bool angular_only, const KSV3_flag& flag, KSV3_g_node_stack& visited);
    // A partition copy whose original is over-defined (status 7) reports it,
    // or leaves it to the original while unresolved; an effectively fixed
    // node spreads over-definition when it or one of its dimensions is
    // over-defined, or when it is not resolved.
    void post_process_statuses(KSV3_flagged<KSV3_node>& visited);
    // The node becomes over-defined and so do the dimensions through which
    // effectively fixed geometry over-defines one of its sub-classes, and,
    // through those bonds, the nodes beyond; each node once.
    virtual void propagate_overdefined(KSV3_flagged<KSV3_node>& visited);
    // The node takes the not-consistent code its supports give, and so does
    // every geometry node connected to it.
    void not_consistent(bool flag);
    // A node whose inconsistency waited for the jiggled compute is examined again.
    void update_not_consistent(bool flag);
    // The not-consistent code the supporting links give: 12 while a jiggled
    // compute waits (unless flag), 8 when a pair of them cannot hold the node
    // rigidly, 10 when some pair is undecided, else 9.
    KSV3_node_status rigid_supports(const KSV3_h_node_stack& links, bool flag) const;
    // Whether the supports of bonds first and second, with what joins their
    // far ends, hold the node as a rigid triangle: 1 rigid, 0 not, -1 undecided.
    std::int32_t rigid_triangle(const KSV3_h_node& first, const KSV3_h_node& second) const;
    // Whether the relation between comp of this node and other_comp of other
    // changed from the normal to the jiggled solution (into changed); false
    // when it cannot be measured.
    bool measured_degrees_of_freedom(std::uint32_t comp, const KSV3_g_node& other, std::uint32_t other_comp,
                                     bool& changed) const;

    // The reference node of a pattern node (the kind data's answer).
    virtual KSV3_g_node* pattern_ref_node() const;

    // The array pattern node itself; null for every other kind.
    virtual KSV3_array_pattern_g_node* array_pattern_gnode() { return nullptr; }

    // The user bias of one component (whole, centre point, axis, direction,
    // first and second internal freedom); null until the host gives one.
    KSV3_res_bias_comp* real_user_res_bias(KSV3_bias_component component) const;
    // False for a component outside those six.
    bool add_user_bias(KSV3_res_bias_type type, double value, KSV3_bias_component component);
    // Whether the geometry has the component to bias: the whole always; a
    // centre point a sphere; an axis, a direction and internal freedoms the
    // kinds that carry them.
    bool has_bias_component(KSV3_bias_component component) const noexcept;
    // Each component's effective biases, and the node's own, start again
    // from the user values.
    void set_bias_to_user_values() override;

    // --- views of the node ---------------------------------------------------------
    // The node this one is a view of (for angular and radial nodes), else null.
    virtual KSV3_g_node* whole_node() const { return nullptr; }
    // The angular views of this node, each recorded once on its angular list
    // (made on first use); erasing an entry frees the view from it.
    KSV3_node_list* ag_list() const noexcept { return m_ag_list.get(); }
    void add_angular(KSV3_angular_g_node* angular);
    void remove_angular(KSV3_angular_g_node* angular);
    void remove_all_angular();
    // The radial view of this node, null when none.
    KSV3_g_node* radial_node() const noexcept { return m_radial_node; }
    void set_radial_node(KSV3_g_node* node) noexcept { m_radial_node = node; }

    // --- components ------------------------------------------------------------------
    // The components in which the node takes part in type classes, by type,
    // and the component standing for the whole geometry (0 for none).
    std::int32_t n_sub_classes() const noexcept;
    std::uint32_t sub_class(std::int32_t index) const noexcept;
    std::uint32_t g_comp() const noexcept;
    // The whole component seen from the centre: without internal freedoms,
    // a circle's plane and axis as its axis.
    std::uint32_t g_comp_centre() const noexcept;
    // The component of the geometry's rigid alias (0 without geometry).
    std::uint32_t g_comp_rigid() const noexcept;
    // The node that carries this node's position when it was split off
    // positionally; null for a node that was not split.
    virtual KSV3_g_node* position_only_partner() const;
    // The alias under which the node is canonically seen.
    virtual KSV3_alias_type canonical_alias_type() const;
    // Whether the geometry is of a kind seen through a parametrisation:
    // ellipse, torus, cone, and the parametric, spline, sweep and spin kinds.
    bool an_alias_parametric() const noexcept;
    // The internal under-defined bits that belong to component.
    std::int32_t solved_status_component_bits(std::uint32_t component) const;

    // --- relations to other nodes -----------------------------------------------------
    // From the class numbers in the geometries; a node is always same-centred
    // and identical with itself, parallel with itself when directed.
    virtual bool parallel(const KSV3_g_node& other) const;
    bool same_centre(const KSV3_g_node& other) const;
    // Same centre class, and the centres coincide with the pending
    // transforms applied.
    bool same_centre_coincident(const KSV3_g_node& other) const;
    // Same centre class and reached from this node through active
    // same-centre bonds; a node is connected to itself.
    bool connected_same_centre(KSV3_g_node& other);
    bool true_identical(const KSV3_g_node& other) const;
    // Both geometries have a direction alignment sign for the aliases given
    // and the signs differ.
    bool opposite_direction_signs(KSV3_alias_type alias, const KSV3_g_node& other, KSV3_alias_type other_alias) const;
    bool equal_radius(const KSV3_g_node& other) const;
    bool equal_half_angle(const KSV3_g_node& other) const;
    // Whether other's type can share this node's kind of centre.
    bool same_centre_type(const KSV3_g_node& other) const;
    // Both directed and joined by a perpendicular bond, directly or across
    // parallel bonds.
    bool perpendicular(const KSV3_g_node& other) const;
    // From the direction alignment classes under the aliases.
    KSV3_parallel_aligned parallel_aligned(const KSV3_g_node& other, KSV3_alias_type alias,
                                           KSV3_alias_type other_alias) const;
    // As parallel_aligned, the two directions deciding what the classes leave open.
    KSV3_parallel_aligned geometric_parallel_aligned(const KSV3_g_node& other, KSV3_alias_type alias,
                                                     KSV3_alias_type other_alias) const;
    // +1 aligned, -1 anti-aligned, 0 otherwise.
    std::int32_t parallel_alignment_sign(const KSV3_g_node& other, KSV3_alias_type alias,
                                         KSV3_alias_type other_alias) const;
    bool anti_aligned(const KSV3_g_node& other) const;
    // The dimension of the first link to other (of any kind; a tangency; a
    // plain concentricity whose partner is same-centred with other), null
    // when none.
    KSV3_d_node* constrained_to(const KSV3_g_node& other) const;
    KSV3_d_node* tangent_bond(const KSV3_g_node& other) const;
    KSV3_d_node* concentric_bond(const KSV3_g_node& other) const;
    // A plain coincidence with other, reached across same-centre bonds; a
    // perpendicularity with other, reached across parallel bonds.
    KSV3_d_node* constrained_coi(const KSV3_g_node& other) const;
    KSV3_d_node* constrained_perpendicular(const KSV3_g_node& other) const;
    // A plain coincidence with other whose far end applies to comp (by
    // default other's own component); null when none.
    KSV3_d_node* coincident_bond(const KSV3_g_node& other, std::uint32_t comp) const;
    KSV3_d_node* coincident_bond(const KSV3_g_node& other) const;
    // The first dimension to other that includes an angular relation;
    // PARALLEL and PERPENDICULAR only when allowed.
    KSV3_d_node* angled_to(const KSV3_g_node& other, bool allow_parallel, bool allow_perpendicular) const;
    // Whether a dimension of type joins the same-centre class of this node to
    // other (by_kind: any distance or angle to other's centre class); the
    // dimension goes to out when one is given. With rigid_only only rigid
    // dimensions and constraints count.
    bool dimensioned_to(dimension_type type, const KSV3_g_node& other, KSV3_d_node** out, bool include_redundant,
                        bool by_kind, bool rigid_only);
    // Every dimension meets the node at its centre (true without links).
    bool only_centre_bonds() const;
    // In a set, or a dimension not between rigid geometry meets the node's
    // circumference.
    bool has_circumference_bond() const;
    // A fixed node in a set that is not fixed, or an active dimension not
    // between rigid geometry constrains the node's position.
    bool necessary_position_constraint() const;
    // The first node of mine (up to a null) that is in theirs or identical
    // by class with one of them; null when none.
    static KSV3_g_node* find_common_geometry(const KSV3_g_node_stack& mine, const KSV3_g_node_stack& theirs);

    // --- relations through type classes and the perpendicular table ---------------------
    // A node's type class of a component is its class number of that kind in
    // the partition's types-table kind (none when not positive).
    std::int32_t type_class_number(std::uint32_t component) const;
    std::int32_t type_class_number(std::uint32_t component, std::int32_t tt) const;
    // With use_classes or force_classes, or without the partition's table,
    // the direction classes decide when both nodes have one; else the table
    // by parallel class numbers; else a perpendicular bond.
    bool perpendicular(const KSV3_g_node& other, bool use_classes, bool force_classes) const;
    bool can_be_perpendicular(const KSV3_g_node& other) const;
    // False only when both have direction classes and no angle or
    // perpendicular relationship joins them.
    bool not_parallel(const KSV3_g_node& other) const;
    // False only when both have centre classes that are the same or that no
    // position relationship joins.
    bool not_concentric(const KSV3_g_node& other) const;
    bool angled(const KSV3_g_node& other) const;
    // Whether an ANGLE dimension on other measures about an axis parallel to
    // this node.
    bool an_angle_axis_for(const KSV3_g_node& other) const;
    // From the local (set) classes.
    bool locally_parallel(const KSV3_g_node& other) const;
    bool locally_perpendicular(const KSV3_g_node& other) const;
    bool locally_same_centre(const KSV3_g_node& other) const;
    // The alias of the geometry a component selects.
    KSV3_alias_type g_comp_what_alias(std::uint32_t component) const;
    // The points (planes) that coincidence bonds make coincident with this
    // node, pushed in link order.
    void coincident_point(KSV3_g_node_stack& stack) const;
    virtual void coincident_plane(KSV3_g_node_stack& stack) const;
    // A point (plane) coincident with both nodes; null when none.
    KSV3_g_node* common_point(const KSV3_g_node& other) const;
    KSV3_g_node* common_plane(const KSV3_g_node& other) const;
    // The first plane coincident with this node to which a and b are both
    // coincident; null when none or a node cannot lie in a plane.
    KSV3_g_node* coplanar_gnodes(const KSV3_g_node& a, const KSV3_g_node& b) const;
    bool coincident_geometry_data(std::uint32_t comp, const KSV3_g_node& other, std::uint32_t other_comp,
                                  KSV3_current_accuracy accuracy) const;
    // The plane this node and a cylinder standing for other are both
    // tangent to, from the same side; null when none.
    KSV3_g_node* tangent_to_common_plane(const KSV3_g_node& other) const;
    // Whether a dimension active at both ends joins the node to geometry
    // outside its set (or inside a set, for a node in none).
    bool has_bonds_outside_set() const;

    // --- type-class membership queries ---------------------------------------------------
    // CONCENTRIC: centre class; PARALLEL: parallel class; IDENTICAL:
    // identity class; 0 for any other type.
    std::int32_t equivalence_class_number(dimension_type type) const;
    void reset_identity_class();
    // Type classes come from the set's own tables: nothing to define here.
    void define_type_classes_from_set() {}
    // Copies this node's class numbers of tt, for the sub-classes inside its
    // own component, onto geometry.
    void set_classes_of_geometry(KSV3_geometry& geometry, std::int32_t tt) const;
    // False when either node lacks the class, else whether both are in one.
    bool same_point_class(const KSV3_g_node& other) const;
    bool same_line_class(const KSV3_g_node& other) const;
    bool same_plane_class(const KSV3_g_node& other) const;
    bool same_circle_class(const KSV3_g_node& other) const;
    bool same_cylinder_class(const KSV3_g_node& other) const;
    bool same_sphere_class(const KSV3_g_node& other) const;
    bool same_cone_class(const KSV3_g_node& other) const;
    bool same_torus_class(const KSV3_g_node& other) const;
    bool same_ellipse_class(const KSV3_g_node& other) const;
    bool same_parametric_curve_class(const KSV3_g_node& other) const;
    bool same_linear_pattern_class(const KSV3_g_node& other) const;
    bool same_circular_pattern_class(const KSV3_g_node& other) const;
    bool same_relative_transform_class(const KSV3_g_node& other) const;
    bool same_direction_class(const KSV3_g_node& other) const;
    bool same_major_axis_direction_class(const KSV3_g_node& other) const;
    bool same_radius_class(const KSV3_g_node& other) const;
    bool same_minor_radius_class(const KSV3_g_node& other) const;
    bool same_half_angle_class(const KSV3_g_node& other) const;
    // Same direction alignment class; sign (when given) takes +1 for the same
    // sense and -1 for opposite ones once both classes exist.
    bool same_direction_alignment_class(const KSV3_g_node& other, std::int32_t* sign) const;
    // Neither point, line nor plane.
    bool has_constrainable_components() const noexcept;
    // In a set: still a member of it; otherwise any link, or any link that is
    // neither redundant nor passive with a redundant partner.
    bool has_external_bonds() const;
    bool has_non_redundant_external_bonds() const;
    // A renormalised dimension from a set among the links before the passive ones.
    bool find_from_set_bond() const;
    // What a dimension on component measures of this node.
    virtual KSV3_dimension_to dim_to(std::uint32_t component) const;
    // Copies of the same original, of the same type.
    bool common_parent(KSV3_g_node& other);

    // --- searches through identical, same-centre and parallel bonds -----------------
    // The member of this node's class that carries the class's other bonds (a
    // fixed, not dragged one first); the node itself when none does. The
    // parallel form falls back to a fixed parallel member.
    KSV3_g_node* identical_with_bonds();
    KSV3_g_node* same_centre_with_bonds();
    KSV3_g_node* parallel_with_bonds();
    // A fixed member reached through identity, same-centre or parallel
    // bonds; with not_dragged only one fixed and not dragged; with same_graph
    // only one of this node's graph. Null when none.
    KSV3_g_node* fixed_identical(bool not_dragged);
    KSV3_g_node* fixed_same_centre(bool not_dragged);
    KSV3_g_node* fixed_parallel(bool not_dragged, bool same_graph);
    // The node's identity class and parallel class, null until it joins one
    // (not owned: the partition's tables own them).
    KSV3_identity_class* identity_class() const noexcept { return m_identity_class; }
    void set_identity_class(KSV3_identity_class* c) noexcept { m_identity_class = c; }
    KSV3_parallel_class* my_parallel_class() const noexcept { return m_parallel_class; }
    void set_parallel_class(KSV3_parallel_class* c) noexcept { m_parallel_class = c; }
    // A node standing only for a direction. Least form: no node is promoted
    // to one yet.
    bool pure_direction_node() const noexcept { return false; }
    // The bonds of a chain to other through parallel (same-centre) bonds,
    // the one nearest other pushed first; false and nothing pushed when none.
    bool stack_parallels_between(const KSV3_g_node& other, KSV3_d_node_stack& d_stack);
    bool stack_same_centres_between(const KSV3_g_node& other, KSV3_d_node_stack& d_stack);
    // The links of the same-centre class to the rest of the graph; with a
    // type only those of it (coincident-like ones for COINCIDENT and
    // CONCENTRIC), with include_redundant the redundant ones too.
    void store_all_active(KSV3_h_node_stack& stack);
    void store_all_active(dimension_type type, KSV3_h_node_stack& stack, bool include_redundant);
    // The links of the identity class to the rest of the graph; redundant
    // ones go to redundant_stack when one is given.
    void store_all_active_identical(KSV3_h_node_stack& stack, KSV3_h_node_stack* redundant_stack);
    // With both types: the links of either (coincident-like ones for a
    // COINCIDENT or CONCENTRIC), bounded ones too when of the type itself.
    void store_all_active(dimension_type type, dimension_type second_type, KSV3_h_node_stack& stack);
    // The links of the tree of parallel bonds to the rest of the graph
    // (leaving out those to geometry parallel to this node), not crossing
    // from; with type_filter only those of that type (lenient).
    void store_active_onto_parallel_tree(KSV3_h_node_stack& stack, const KSV3_d_node* from,
                                         const dimension_type* type_filter);
    void store_active_onto_parallel_tree(KSV3_h_node_stack& stack, bool include_redundant, const KSV3_d_node* from,
                                         const dimension_type* type_filter);
    // The links of the tree of planes joined by distances: active ones to
    // stack, redundant ones to redundant_stack when given; with type_filter
    // every one of that type goes to stack.
    void store_active_onto_distanced_tree(KSV3_h_node_stack& stack, KSV3_h_node_stack* redundant_stack,
                                          const dimension_type* type_filter);
    // The node a link should sit on once preprocessing has moved the bonds of
    // its kind onto the carriers of their classes; this node otherwise.
    KSV3_g_node* with_bonds(KSV3_h_node* link);

    // The dimension and constraint nodes on the node's link list, in list
    // order, with their host pointers; at most count of each are filled (a
    // null array is skipped) and the number attached is returned, 0 for a set.
    std::int32_t get_assoc_d_nodes(std::int32_t count, KSV3_d_node** d_nodes, void** host_pointers) const;

    // --- collecting related nodes --------------------------------------------------
    // This node and every node reached through same-centre bonds, each pushed
    // once; the walk ends at passive links and, unless include_redundant, at
    // redundant ones, and never leaves by from_link. The public forms take a
    // fresh flag and clear it on every entry of node_stack afterwards; the
    // internal forms mark with the caller's flag and leave the marks.
    void stack_same_centres(KSV3_g_node_stack& node_stack, KSV3_h_node* from_link, bool include_redundant);
    void stack_same_centres(KSV3_g_node_stack& node_stack, const KSV3_flag& flag, KSV3_h_node* from_link,
                            bool include_redundant, const KSV3_flagged<KSV3_d_node>* skip);
    // The same-centre walk that crosses no d node of skip.
    void stack_identicals(KSV3_g_node_stack& node_stack, KSV3_h_node* from_link, bool include_redundant,
                          const KSV3_flagged<KSV3_d_node>* skip);
    // This node and every node reached through PARALLEL d nodes; with
    // skip_over_status_4 a d node of status 4 is not crossed; skip holds d
    // nodes not crossed from this node (deeper nodes cross them).
    void stack_parallels(KSV3_g_node_stack& node_stack, bool include_redundant, bool skip_over_status_4,
                         const KSV3_flagged<KSV3_d_node>* skip);
    void stack_parallels(KSV3_g_node_stack& node_stack, const KSV3_flag& flag, bool include_redundant,
                         bool skip_over_status_4, const KSV3_d_node* from, const KSV3_flagged<KSV3_d_node>* skip);
    // This node and every node reached through identity bonds, marked with
    // the caller's flag; redundant links are looked at when asked.
    void stack_identicals(KSV3_g_node_stack& node_stack, const KSV3_flag& flag, KSV3_h_node* from_link,
                          bool include_redundant);
    // This node, its radial and alias nodes, the angular nodes on its
    // angular list, and the same for each split child.
    void stack_family_tree(KSV3_g_node_stack& node_stack);
    // The active links of this node and of each split descendant, depth first.
    void stack_active_from_descendants(KSV3_h_node_stack& link_stack);
    // This node and every node reached through equivalence bonds and,
    // between planes, through distances without a coefficient; the walk ends
    // at the first redundant link unless include_redundant, never leaves by
    // from_link and skips links passive at both ends. The public form takes a
    // fresh flag and clears it afterwards.
    void stack_equivs_and_plane_dist_planes(KSV3_g_node_stack& node_stack, KSV3_h_node* from_link,
                                            bool include_redundant);
    void stack_equivs_and_plane_dist_planes(KSV3_g_node_stack& node_stack, const KSV3_flag& flag,
                                            KSV3_h_node* from_link, bool include_redundant);
    // The tangencies and plain coincidences of this node's type class to
    // other classes that are neither pruned, nor redundant for reason 1, nor
    // identities, and are active at both ends or inside a set.
    void stack_touching_bonds(KSV3_h_node_stack& link_stack);
    // Whether component comp reaches effectively fixed geometry: bonds that
    // carry the equivalence of comp on to fixed geometry go to od_link_stack,
    // other effectively fixed active, passive or redundant bonds to
    // link_stack; from is the dimension the walk arrived by (null at the start).
    bool stack_od_bonds(std::uint32_t comp, KSV3_h_node_stack& link_stack, KSV3_h_node_stack& od_link_stack,
                        KSV3_flagged<KSV3_g_node>& visited, const KSV3_d_node* from);
    // The index of the sub-class that is comp, else the first holding it; -1 when none.
    std::int32_t which_sub_class(std::uint32_t comp) const noexcept;
    // The node's alias node, null when none. Least form: no node is aliased yet.
    KSV3_g_node* alias_node() const noexcept { return nullptr; }

    // --- split children -----------------------------------------------------------
    // The split data, null until the node is split or split from.
    KSV3_split_data* spl_data() const noexcept { return m_split_data.get(); }
    // The node's split children by index (0 the newest), null after the last.
    KSV3_g_node* child(std::int32_t index) const noexcept;
    // A node given a child without split data becomes a split parent.
    void add_child(KSV3_g_node* child);
    // A child let go (each one, for remove_children) forgets its parent.
    void remove_child(KSV3_g_node* child);
    void remove_children();
    // The node a child was split from; null for any other node.
    virtual KSV3_g_node* parent() const;
    virtual void set_parent(KSV3_g_node* parent);
    // Whether the split-off subgraph holding this child has been placed.
    virtual bool positioned() const;
    void set_positioned();
    void reset_positioned();
    // This new node becomes a split child of parent: it takes the parent's
    // kind data, graph number and transform, is initialised (mode 3) and
    // joins the parent's children; with position_only it stands only for
    // the parent's direction.
    void init_split_g_node(KSV3_g_node& parent, bool position_only);

    // --- jiggling ------------------------------------------------------------------
    // Moves the current (jiggled) copy by the jiggle of scale: turned and
    // shifted (shifted only with identity_rotation; the shift turned towards
    // preferred when it points away), about the node's own position where the
    // local-jiggle setting applies; with internal the internal freedoms are
    // offset too. negate_angle turns the other way, reverse undoes it all.
    void jiggle(double scale, bool internal, bool identity_rotation, const KSV3_dir_3d* preferred,
                bool negate_angle, bool reverse);
    // The jiggle stage's step: a node that is free (or spline-fixed) and in
    // no set takes the iterator's factor and is jiggled; whether it was.
    bool jiggle_g_node(const KSV3_jiggle_iterator& jiggler);
    // Whether the bounded angles of a jiggled node moved: true for no angles
    // (count 0 or less), for a changed state and when every state is 0.
    static bool bounded_jiggled(std::int32_t count, const std::int32_t* before, const std::int32_t* after);
    // The unit direction of the shift of the node's jiggle for its stored
    // factor (shift only, about its own position where that setting applies).
    KSV3_dir_3d last_jiggle_translation_dir() const;

    // --- transforms ----------------------------------------------------------------
    // Pushes the present transform and internal freedoms; always true.
    virtual bool save_transform();
    // Pops the latest saved record back onto the geometry; nothing when none.
    virtual void restore_transform();
    virtual void delete_saved_transform();
    std::int32_t n_saved_transforms() const noexcept;
    virtual void set_at_identity();
    virtual void reset_all_transforms();
    // The geometry's position before snapping: stored, imposed again (not
    // for a node still moving with its set, whose set is imposed), reset.
    // Nothing for a node without geometry.
    virtual void store_pre_snap_position();
    virtual void impose_snapping_pre_solve_position();
    void reset_pre_snap_position();
    // Whether the geometry moved further than the partition's wild box allows.
    virtual bool has_wild_transform() const;
    // The host's move: made on first use, composed, applied and dropped.
    KSV3_move_transform* move() const noexcept { return m_move.get(); }
    void start_move();
    void end_move() noexcept;
    void concatenate_to_move(const KSV3_transform_3d& transform);
    void concatenate_to_move(double increment, std::int32_t index);
    void concatenate_move_to_transform();
    void set_transform_to_move();
    // What moves with the node: its original set for a member of a rigid
    // set, else the node.
    KSV3_g_node* transform_object();
    // Forwarded to the geometry's undoable transform.
    virtual void apply_computation_undo();
    // Dynamic undo for every node but those of type 28.
    virtual void use_dynamic_undo();
    // Start, intermediate and current solutions: the geometry, the kind data
    // and the node's own statuses.
    void toggle_with_start() override;
    void toggle_with_inter() override;
    void set_inter_from_current() override;
    // The solved transform of a numerical solve of subdiagram, with the
    // internal values (null: none) as offsets.
    virtual void canonical_transform(const KSV3_transform_3d& transform, const double* internal,
                                     const KSV3_subdiagram* subdiagram, bool for_set);
    // End of an evaluation: the host takes the transform; signature counts
    // the changes.
    virtual void apply_transform(KSV3_transform_signature& signature);
    // The base's test, then for the node (or its set) whether it belongs to
    // no subdiagram or its subdiagram needs the full transform.
    bool require_full_transform() const override;
    // The node and its set membership forget their flag marks.
    virtual void zero();
    // A pattern's positioning transforms, from the kind data.
    virtual KSV3_transform_3d pattern_positioning_transform(const std::vector<double>& values) const;
    virtual KSV3_transform_3d pattern_positioning_transform(const std::vector<std::int32_t>& indices) const;
    virtual KSV3_transform_3d positioning_transform() const;
    virtual bool set_positioning_transform(const std::vector<std::int32_t>& indices,
                                           const KSV3_transform_3d& transform);
    // An active equal-relative-transform bond defines a relative transform.
    bool relative_transform_defining() const;
    // Each geometry a dependence bond ties the node to, other than its own
    // original, is recorded as a transform substitution of the partition.
    void set_regeneration_transform_subs();
    // The node takes its new shape in the middle of a computation; false
    // when that fails.
    bool regenerate_during_compute(bool refresh_help);

    // --- freedoms ----------------------------------------------------------------
    // Rigid-body freedoms left to solve: none while fixed.
    virtual std::int32_t degrees_of_freedom() const;
    // Rigid-body and internal freedoms, whatever the fixed state.
    virtual std::int32_t total_dof() const;
    // Internal freedoms left to solve: none in a set or while fixed.
    virtual std::int32_t internal_dof() const;
    // Internal freedoms that are radii; cones and patterns have none.
    std::int32_t radial_dof() const;
    // Internal freedoms the geometry's type has (radii, half angle, pattern value).
    std::int32_t n_internal_freedoms() const noexcept;
    // The dimension type that measures internal freedom index.
    dimension_type internal_freedom_type(std::int32_t index) const noexcept;
    virtual bool internal_freedoms_can_be_dragged() const;
    // The geometry's present value of internal freedom index, and setting it.
    virtual double measured_internal_freedom(std::int32_t index) const;
    virtual void set_internal_freedom(std::int32_t index, double value);
    // Sets the radius, the minor or major radius, the half angle or the
    // pattern value, as the type has; nothing for other types.
    void set_internal_freedom_value(bool minor, double value);
    // The value a rigid value node of type fixes on the node (false when
    // none does, or a node of that type is over-defined before one is met).
    bool fixed_value_radius(double& value, dimension_type type) const;
    // A fixed (or set-held) circle, cylinder, sphere or torus with a radius
    // below the linear resolution.
    bool invalid_internal_freedoms() const;
    // Whether a bond constrains an internal freedom: a value-node link, or
    // an active non-angular dimension from outside a set that measures the
    // geometry itself.
    bool internal_freedom_bond() const;
    virtual bool include_in_dof_count() const;
    virtual bool include_in_rigid_body_count() const;
    // Every internal freedom in the same class as the other node's.
    bool equal_internal_freedom(const KSV3_g_node& other) const;
    // The freedom measured by type here in the same class as the other
    // node's freedom measured by other_type.
    bool equal_internal_freedom(dimension_type type, const KSV3_g_node& other, dimension_type other_type) const;

    // --- placing from bonds
    // Grades placement result r by the weakest support of the loaded bonds:
    // a success from a support below 2 counts 4, from 2 or 3 counts 3; a
    // failure maps to -1, -2 or -3 (-3 for an inconsistency when a bond's
    // neighbour has status 3), or asks for numerical placement: always for
    // a configuration not handled (-4), for a degenerate one (-5, -6) only
    // when rescue_allowed (the node has internal freedoms and no hr links).
    static KSV3_placement_grade grade_placement(std::int32_t r, KSV3_compute_accuracy worst_support,
                                                bool other_status_3, bool rescue_allowed) noexcept;
    // After pass k of steps (k = steps is the extra unstepped pass): earlier
    // passes never end the computation; the last one ends it on success or
    // without stepping, else asks for one unstepped retry; the retry ends it.
    static KSV3_placement_pass_end placement_pass_end(std::int32_t k, std::int32_t steps, bool stepping,
                                                      std::int32_t r) noexcept;

    // --- computing the node ------------------------------------------------------
    // The driver's entry: places the node from its bonds (a set member through
    // its set), records the accuracy reached and restores the subgraphs; 1,
    // or the placement's failure.
    virtual std::int32_t compute(KSV3_compute_args& args);
    // The body of compute for a node placed from its own bonds: fixed nodes,
    // relative transforms and passive set members stay where they are (2).
    std::int32_t compute_root(KSV3_compute_args& args);
    // Places the node from bonds with the propagation record made here,
    // retrying once when the first attempt adopted a new root.
    std::int32_t compute_root_from_bonds(KSV3_compute_args& args, const KSV3_h_node_stack& bonds, bool first_free,
                                         bool second_free);
    // Routes to the inequality solver when a bond has an inequality (unless
    // the sub graph is computed), else to the full placement on the node's
    // own root.
    std::int32_t compute_solution(KSV3_compute_args& args, const KSV3_h_node_stack& bonds,
                                  const KSV3_r_node_stack& links, bool first_free, bool second_free,
                                  bool no_root_choice, KSV3_propagate_transforms* record, bool first_attempt,
                                  bool* root_changed, bool use_motor_root);
    // Places the geometry from its bonds under root (updated in place when a
    // measured or special root is adopted).
    std::int32_t compute_solution(KSV3_root& root, const KSV3_h_node_stack& bonds, const KSV3_r_node_stack& links,
                                  bool first_free, bool second_free, bool keep_root, const KSV3_i_solver_stage* stage,
                                  bool no_root_choice, KSV3_propagate_transform_mode mode,
                                  KSV3_propagate_transforms* record, bool first_attempt, bool* root_changed,
                                  bool use_motor_root);
    // The analytic placement of a node whose bonds include inequalities.
    std::int32_t compute_solution_with_inequalities(KSV3_compute_args& args, const KSV3_h_node_stack& bonds,
                                                    const KSV3_r_node_stack& links, bool first_free,
                                                    bool second_free, bool no_root_choice,
                                                    KSV3_propagate_transforms* record, bool first_attempt,
                                                    bool* root_changed, bool use_motor_root);
    // -1 when an active bond is a bounded dimension, else the check of the
    // active bonds: whether the geometry already meets them.
    std::int32_t satisfied_bonds_for_local_solve();
    // Value nodes linked to the node that set its internal freedom index.
    std::int32_t n_internal_constraints(std::int32_t index) const;
    // Sets the radii, half angle or pattern value from the value nodes
    // linked to the node: 2, 3 when only within the tolerance under local
    // solving, -6 when a value is missing or a radius too small.
    std::int32_t compute_internal(bool unused);
    // Placement driven by motor: towards its target by bisection, stopping
    // at the farthest value reached.
    std::int32_t compute_motor(KSV3_compute_args& args, KSV3_motor& motor, const KSV3_h_node_stack& bonds,
                               const KSV3_r_node_stack& links, bool first_free, bool second_free, bool no_root_choice,
                               KSV3_propagate_transforms* record, bool first_attempt, bool* root_changed);
    // Numerical placement of this node alone: -1 when it fails, 2 (3 when
    // only to the resolution) otherwise.
    std::int32_t compute_numerically(const KSV3_i_solver_stage* stage, const KSV3_h_node_stack& bonds,
                                     const KSV3_r_node_stack& links, bool flag);
    // Checks the active bonds after a computation: -1 for a wild transform,
    // -2 when an inactive dimension is unsatisfied (it goes on args), -1 for
    // an unsatisfied active one, else 2 (3 when one was met satisfied).
    std::int32_t check_active_bonds(bool strict, KSV3_compute_args* args, const KSV3_flag* visited);
    // Computed, or not moving; in a resolved or computed partition the
    // over-defined kinds 3, 4, 6 and 7 count too.
    bool effectively_computed() const;
    // Placed by analytic computation: not a split marker, root not -2 or -5.
    bool algebraic_compute() const;
    // The split-marker kinds answer true; they have nothing to compute.
    virtual bool a_marker() const { return false; }
    // The node's set instance is resolved.
    bool resolved_in_set() const;
    // Whether computing moved the geometry from where it stands at the
    // identity transform: its position, internal freedoms or direction.
    virtual bool moved_by_compute() const;
    // The component bits in which the solutions under a and b differ by more
    // than the resolutions.
    virtual std::int32_t solutions_differ(KSV3_at_status a, KSV3_at_status b) const;

    // --- kind data -----------------------------------------------------------------
    // The node's kind data, chosen by geometry type when the geometry is given.
    KSV3_g_node_data& node_data() const noexcept { return *m_node_data; }
    // Forwarded to the kind data: each kind's own data (null for another
    // kind) and the pattern, multiplier and spline state it keeps.
    virtual KSV3_spline_g_node_data* spline_g_node() const;
    virtual KSV3_spline_surface_g_node_data* spline_surface_g_node() const;
    virtual KSV3_gen_surf_data* generated_surface_data() const;
    KSV3_pattern_node_data* pattern_node_data() const;
    virtual bool patterned_across_equivalence(bool flag) const;
    virtual void set_fixed_pattern_value(double value);
    virtual void set_starting_pattern_value();
    virtual void imply_patterns(KSV3_rigid_star_stack& stars);
    virtual bool multipliers_match(std::int32_t a, std::int32_t b) const;
    virtual void add_equal_dimension_value(KSV3_equal_dimension_value* value);
    virtual void reset_spline_data();
    // The kind data becomes a copy of data made for this node.
    void initialise_spline(const KSV3_spline_g_node_data& data);
    void initialise_spline_surface(const KSV3_spline_surface_g_node_data& data);
    void initialise_generated_surface(const KSV3_gen_surf_data& data);
    // The geometry's periodicity and pattern period; false and 0 without geometry.
    bool periodic() const;
    std::int32_t period() const;
    void set_period(std::int32_t period);

    // --- splines and ladders ------------------------------------------------------
    // Whether the node is what a dependence makes a spline curve depend on;
    // each such spline goes on dependents when one is given.
    bool is_spline_dependee(KSV3_g_node_stack* dependents = nullptr) const;
    // Whether a link of the node belongs to an axis symmetry, or to the centre
    // of an equal relative transform, a pattern or an array pattern.
    bool a_ladder_third_end() const;
    // The splines using the node as a control or interpolation point; null
    // until one does.
    KSV3_assoc_spline_node_list* assoc_spline_node_list() const noexcept { return m_assoc_splines.get(); }
    // The spline goes on the list once; the list is made on first use.
    void add_associated_spline(KSV3_spline_g_node_data* spline);
    // Every entry naming spline is erased; nothing when there is none.
    void remove_associated_spline(KSV3_spline_g_node_data* spline);
    // A spline of the list has the node among its control points (more than
    // once, but for the closing point of a periodic curve).
    virtual bool a_spline_control_point() const;
    virtual bool a_repeated_spline_cp() const;
    bool a_spline_control_or_interpolation_vector_point() const;
    // A fixed, not dragged point in a system that a linked spline curve
    // names in a coincidence interpolation condition.
    virtual bool a_spline_interpolation_vector_point() const;
    // A point that, or another point reached through its same-centre bonds
    // before the first member that is not a point, is a spline control point.
    virtual bool an_equivalent_spline_control_point() const;
    // An active link's dimension is a patterned or an array pattern dimension.
    bool still_in_pattern() const;

    // --- bond order, point order and the singularity index ------------------------
    // Whether the second bond goes before the first in this geometry's
    // placement order: by kind rank, alias of the far end, minimum flag and
    // the far end's list position, in the order the geometry type asks.
    bool will_change_order(const KSV3_h_node& first, const KSV3_h_node& second) const;
    // For a parametric curve, ellipse or spline curve: +1 when the help
    // parameter of first is not past that of second, -1 when it is, each
    // turned when the two straddle the curve's join; 0 for any other node.
    std::int32_t point_order_on_curve_root(const KSV3_h_node& first, const KSV3_h_node& second) const;
    // The stored singularity index (a copy), null when none.
    const KSV3_s_index_data* s_index_data() const noexcept { return m_s_index_data.get(); }
    void store_s_index_data(const KSV3_s_index_data& data);
    bool s_index_is_singular() const;
    bool s_index_singular_but_computable() const noexcept;
    // Replaces the stored index's value; false when none is stored.
    bool update_s_index_value(double value) noexcept;

    // --- distance classes ----------------------------------------------------------
    // True for this node; otherwise both are planes in the same distanced
    // class (a class of parallel planes at known distances from each other).
    bool distanced(const KSV3_g_node& other) const;

protected:
    // A view of original: copied from its original, with its host move, depths.
    void become_view_of(KSV3_g_node& original);

private:
    // Resolutions, or the fine pair when both solutions were computed to the
    // tight accuracy grade.
    void solved_status_tolerances(double& linear, double& angular) const;
    // The component bits in which the solution under first differs from
    // the one under second.
    std::int32_t solutions_differ_res(KSV3_at_status first, KSV3_at_status second, double linear,
                                      double angular) const;
    // A node of no geometry kind, but for sets and relative transforms.
    bool special_for_status() const noexcept;
    // Class number of the internal freedom measured by type; 0 when none.
    std::int32_t internal_freedom_class(dimension_type type) const noexcept;

    // Ordinary geometry jiggled about its own position by the user's setting.
    bool jiggles_about_value() const;
    // Steps of the searches; visited holds the nodes met.
    KSV3_g_node* find_with_bonds(KSV3_flagged<KSV3_g_node>& visited, bool identity);
    KSV3_g_node* find_identical_with_bonds(KSV3_flagged<KSV3_g_node>& visited);
    KSV3_g_node* find_same_centre_with_bonds(KSV3_flagged<KSV3_g_node>& visited);
    KSV3_g_node* find_parallel_with_bonds(KSV3_flagged<KSV3_g_node>& visited);
    // The fixed member through identity bonds (same-centre bonds with
    // through_same_centres).
    KSV3_g_node* fixed_identical_nc(KSV3_flagged<KSV3_g_node>& visited, const KSV3_d_node* from, bool not_dragged,
                                    bool through_same_centres);
    KSV3_g_node* fixed_parallel_nc(KSV3_flagged<KSV3_g_node>& visited, const KSV3_d_node* from,
                                   const KSV3_g_node& origin, bool not_dragged, bool same_graph);
    // The fixed members the node's identity and parallel classes keep.
    KSV3_g_node* fixed_identical_normal(bool not_dragged);
    KSV3_g_node* fixed_parallel_normal(bool not_dragged, bool same_graph);
    bool stack_between(const KSV3_g_node& other, KSV3_d_node_stack& d_stack, KSV3_flagged<KSV3_g_node>& visited,
                       const KSV3_d_node* from, bool parallels);
    // Collects the external links of a class as walk says.
    void store_class_links(const KSV3_class_link_walk& walk, KSV3_h_node_stack& stack,
                           KSV3_h_node_stack* redundant_stack, KSV3_flagged<KSV3_g_node>& visited,
                           const KSV3_d_node* from);
    // The partition has numbered the node's centre class.
    bool classes_numbered() const noexcept;
    // The bond-walking (_nc) and class-reading (_normal) forms of the
    // public store operations.
    void store_all_active_nc(KSV3_h_node_stack& stack);
    void store_all_active_normal(KSV3_h_node_stack& stack);
    void store_all_active_nc(dimension_type type, dimension_type second_type, KSV3_h_node_stack& stack);
    void store_all_active_normal(dimension_type type, dimension_type second_type, KSV3_h_node_stack& stack);
    void store_all_active_nc(dimension_type type, KSV3_h_node_stack& stack, bool include_redundant);
    void store_all_active_normal(dimension_type type, KSV3_h_node_stack& stack, bool include_redundant);
    void store_all_active_identical_nc(KSV3_h_node_stack& stack, KSV3_h_node_stack* redundant_stack);
    void store_all_active_identical_normal(KSV3_h_node_stack& stack, KSV3_h_node_stack* redundant_stack);
    void store_all_active_on_parallel_np(KSV3_h_node_stack& stack, const KSV3_d_node* from);
    void store_all_active_on_parallel_np(KSV3_h_node_stack& stack, bool include_redundant, const KSV3_d_node* from);
    void store_active_onto_parallel_tree_normal(KSV3_h_node_stack& stack, const KSV3_d_node* from,
                                                const dimension_type* type_filter);
    void store_active_onto_parallel_tree_normal(KSV3_h_node_stack& stack, bool include_redundant,
                                                const KSV3_d_node* from, const dimension_type* type_filter);
    // The strict type filter: the type itself, or for COINCIDENT and
    // CONCENTRIC a plain coincident-like dimension.
    static bool strict_type_match(KSV3_d_node* d, dimension_type type);
    // After a successful last pass: when a redundant bond of a resolved
    // neighbour is left inactive and unsatisfied, the node is placed
    // numerically with the redundant bonds too; a failed rescue keeps r.
    std::int32_t recheck_redundant_bonds(std::int32_t r, const KSV3_i_solver_stage* stage,
                                         const KSV3_h_node_stack& bonds, const KSV3_r_node_stack& links);
    // The node whose family zeroing starts from: the node this one is a
    // view of, else itself.
    KSV3_g_node& family_original();
    // A step of fixed_set: visited holds the nodes marked with flag.
    KSV3_g_node* search_fixed_set(bool not_dragged_only, const KSV3_g_node* excluded, const KSV3_h_node* from,
                                  const KSV3_flag& flag, KSV3_g_node_stack& visited);
    // Internal freedoms a saved transform keeps in partition.
    std::int32_t saved_internal_freedoms(const KSV3_partition* partition) const;
    static KSV3_root unchosen_root() noexcept
    {
        KSV3_root root;
        root.set_number(-1);
        return root;
    }

    // The node's place among the fixed members of its parallel and identity
    // classes follows its fixed kind.
    void refresh_fixed_class_memberships();

    std::unique_ptr<KSV3_geometry> m_geometry;
    std::unique_ptr<KSV3_geometry> m_effectively_fixed_geometry; // null until stored
    std::vector<KSV3_saved_transform> m_saved_transforms; // latest last
    std::unique_ptr<KSV3_move_transform> m_move;          // null but while the host moves the node
    std::unique_ptr<KSV3_node_list> m_ag_list;            // owns its entries; null until used
    KSV3_g_node* m_radial_node = nullptr;                 // not owned
    std::unique_ptr<KSV3_i_copy_g_node_data> m_copy_data;
    std::unique_ptr<KSV3_g_node_data> m_node_data;
    KSV3_set_g_node* m_set = nullptr; // not owned
    KSV3_si_node* m_si_node = nullptr; // owned by its set
    bool m_still_in_set = false;
    bool m_system = false;
    KSV3_distanced_node* m_distanced_node = nullptr; // not owned
    std::unique_ptr<KSV3_node_list> m_eff_list;       // owns its entries; null until used
    std::unique_ptr<KSV3_node_list> m_snl_list;       // owns its entries; null until used
    KSV3_gi_node* m_gi_node = nullptr;                 // owned by its list
    KSV3_alignment_node_list* m_alignment_list = nullptr; // nothing makes it yet
    KSV3_identity_class* m_identity_class = nullptr;       // owned by the partition's table
    KSV3_parallel_class* m_parallel_class = nullptr;       // owned by the partition's table
    std::unique_ptr<KSV3_s_index_data> m_s_index_data; // null until stored
    std::unique_ptr<KSV3_split_data> m_split_data;     // null until the node is split or split from
    std::unique_ptr<KSV3_assoc_spline_node_list> m_assoc_splines; // null until a spline uses the node
    std::unique_ptr<KSV3_fixed_parallel_node> m_fixed_parallel_node; // null unless fixed in preprocessing
    KSV3_root m_root = unchosen_root();
    std::int32_t m_geometry_dof = 0;
    std::int32_t m_int_underdef_status = 0;
    std::int32_t m_previous_int_underdef_status = 0;
    std::int32_t m_inter_int_underdef_status = 0;
    std::shared_ptr<KSV3_transform_3d> m_transform_reference; // shared with the node's copies
    KSV3_fixed_type m_fixed_status = KSV3_FT_FREE;
    KSV3_fixed_type m_saved_fixed_status = KSV3_FT_FREE;
    bool m_imported = false;
    std::uint32_t m_pos_fix_status = 0;
    bool m_pinned = false;
    bool m_interface_moved = false;
    bool m_being_dragged = false;
    bool m_dragged_app_node = false;
    std::unique_ptr<KSV3_res_bias_comp> m_user_res_bias[6]; // per bias component; null until given
};

class KSV3_set_g_node : public KSV3_g_node {
public:
    using KSV3_g_node::KSV3_g_node;
    // Deletes the members' set instances.
    ~KSV3_set_g_node() override;

    KSV3_g_node* gnode() override { return nullptr; }
    KSV3_set_g_node* set_gnode() override { return this; }

    bool solved_as_rigid_body() const noexcept { return m_rigid_body; }
    void set_solved_as_rigid_body(bool on) noexcept { m_rigid_body = on; }

    // The active members in the order they joined, and the dormant ones; not owned.
    const std::vector<KSV3_g_node*>& members() const noexcept { return m_members; }
    const std::vector<KSV3_g_node*>& dormant_members() const noexcept { return m_dormant_members; }
    // The member joins the set as an active (a dormant) member.
    void add_member(KSV3_g_node* member);
    void add_dormant_member(KSV3_g_node* member);
    // The member leaves the set: its instance is deleted and it is in no set.
    void remove_member(KSV3_g_node* member);
    // The geometry nodes associated with the set (its active members, and
    // with include_dormant its dormant ones too), with their host pointers;
    // at most count of each are filled (a null array is skipped) and the
    // number associated is returned.
    std::int32_t get_assoc_g_nodes(std::int32_t count, KSV3_g_node** nodes, void** host_pointers,
                                   bool include_dormant) const;
    // The members' set instances, active and dormant, in the order they joined.
    const KSV3_node_list& si_list() const noexcept { return m_si_list; }
    KSV3_node_list& si_list() noexcept { return m_si_list; }
    const KSV3_node_list& dormant_si_list() const noexcept { return m_dormant_si_list; }
    KSV3_node_list& dormant_si_list() noexcept { return m_dormant_si_list; }
    // The set that holds a partition's fixed geometry answers true.
    virtual bool fixed_master_set() const noexcept { return false; }
    // The set's copy in partition, fixed there.
    KSV3_g_node* create_partition_copy(KSV3_partition* partition) override;
    // The member leaves the set for no set: its instance goes.
    void remove_g_node(KSV3_g_node* member);
    // The member's instance moves to the dormant list, or back to the active one.
    void set_member_dormant(KSV3_g_node* member, bool dormant);
    // Whether the set must be split into subsets. Least form: sets are not
    // split yet.
    bool split_into_subsets() const noexcept { return false; }
    // Computes member within the set: the member moves with the set's
    // geometry, which the set's own computation places. Least form: sets
    // are not yet computed as rigid bodies, so nothing is solved here and the
    // member counts as computed (2).
    std::int32_t compute_in_set(KSV3_g_node& member, bool keep_root);
    // Takes geometry from the set's present position back to where the set
    // would stand without its evaluation: the inverse of the set geometry's
    // full transform, with the host's move taken out first while it moves.
    KSV3_transform_3d automatic_applied_transform() const;
    // When a member's geometry uses dynamic undo, the set takes it on; a set
    // that uses it makes every member's geometry use it too.
    void rationalise_dynamic_undo();

private:
    bool m_rigid_body = false;
    KSV3_node_list m_si_list;         // owns its instances
    KSV3_node_list m_dormant_si_list; // owns its instances
    std::vector<KSV3_g_node*> m_members;
    std::vector<KSV3_g_node*> m_dormant_members;
};
