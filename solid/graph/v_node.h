#pragma once
// KSV3_v_node: the common base of the graph nodes that carry a value and a
// solve status of their own (dimension and constraint nodes, equation nodes,
// relative-transform nodes).
//
// The internal status is kept once per transform copy (normal, jiggled,
// jiggled dimension); the apply-transforms status of the globals picks the
// copy every status operation reads and writes. The status reported to the
// host is kept apart with its previous and intermediate copies for undo, and
// a worse reported status is pushed on along the node's status-dependent
// bonds. Lists the node owns are made on first use and erased with it.

#include "numeric/managed_ptr.h"
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/node.h"
#include "solid/foundation/zq_stl_stack.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/implication_list.h"
#include "solid/graph/node_status.h"
#include "solid/graph/text_label.h"

#include <cstdint>
#include <memory>

class KSV3_cf_node;
class KSV3_checksum_data;
class KSV3_d_node;
class KSV3_defining_object;
class KSV3_dependee;
class KSV3_dependee_list;
class KSV3_drag_data;
class KSV3_dimension_jiggler;
class KSV3_e_node;
class KSV3_hes_node;
class KSV3_inequality_d_node;
class KSV3_numeric_v;
class KSV3_partition;
class KSV3_r_node;
class KSV3_ref_v_node_list;
class KSV3_residual;
class KSV3_base_frustum;
class KSV3_status_dependent_bond;
class KSV3_status_dependent_bond_list;
enum KSV3_satisfied_status : int;

using KSV3_v_node_stack = Tarvo::ksv3::zq_stl::stack<KSV3_v_node*, 4>;
using KSV3_dimension_data_ptr = Tarvo::ksv3::utility::v1::managed_ptr<KSV3_dimension_data>;

class KSV3_v_node : public KSV3_node, public KSV3_GLOBALS_ACCESSOR {
public:
    // Flag-word bits.
    static constexpr std::uint32_t imported_bit = 1u << 5;
    static constexpr std::uint32_t imported_system_bit = 1u << 6;
    static constexpr std::uint32_t snap_bit = 1u << 9;

    // Makes the node the new head of list, with every status unset and every
    // reported status unknown.
    KSV3_v_node(KSV3_ksv3_globals* globals, KSV3_node_list* list);
    KSV3_v_node(const KSV3_v_node&) = delete;
    KSV3_v_node& operator=(const KSV3_v_node&) = delete;
    ~KSV3_v_node() override;

    // Erases the bond, dependee and implication lists (and so every half
    // that names this node elsewhere), the text label, then the node.
    void erase() override;
    std::int32_t creation_number() const override { return m_creation_number; }
    void set_creation_number(std::int32_t number) override { m_creation_number = number; }

    // Takes the owning partition's globals when the list has an owner.
    virtual void set_globals_from_partition();
    // The partition owning the node's list, or null.
    KSV3_partition* partition() const;
    // Serial number of the node's journal handle.
    std::int32_t io_serial() const noexcept { return m_io_serial; }

    // Whether the node is out of the solve; kinds with ends decide.
    virtual bool dormant() const { return false; }
    // Adds the node to a checksum; vertex nodes add nothing, so dimensions
    // never change a checksum.
    virtual void add_to_checksum(KSV3_checksum_data*) const {}
    // The frustum the host's pointer of a node without dimension data is
    // read through; null for a node the solver made itself.
    KSV3_base_frustum* frustum() const noexcept { return m_frustum; }
    // A node with the host's dimension data reads the new pointer there too.
    void set_external_pointer(void* application, KSV3_base_frustum* frustum) noexcept;

    // Returns the node to its start-of-solve state.
    virtual void initialise();
    virtual void unresolve();
    // Erases the bond list and the four implication lists.
    virtual void clean_up();

    // Kind casts: null here, the node itself in the kind named.
    virtual KSV3_d_node* dnode() { return nullptr; }
    virtual KSV3_r_node* rnode() { return nullptr; }
    virtual KSV3_e_node* enode() { return nullptr; }
    virtual KSV3_inequality_d_node* inequality_d_node() { return nullptr; }
    virtual bool a_bounded_dimension() const { return false; }
    // Whether the node's value is held rigidly; kinds with values decide.
    virtual bool rigid() const { return false; }
    bool a_d_node() { return dnode() != nullptr; }
    KSV3_d_node* actual_d_node() { return dnode(); }
    KSV3_e_node* actual_e_node() { return enode(); }
    KSV3_r_node* actual_r_node() { return rnode(); }
    bool an_e_node() { return enode() != nullptr; }
    bool an_r_node() { return rnode() != nullptr; }
    // The reference list of the partition's cache this kind of node is kept
    // on; null for a kind kept on none.
    virtual KSV3_ref_v_node_list* my_ref_node_list() { return nullptr; }
    // Brings the help points of the node's dimension to the solved
    // geometry; nothing for a kind without help points.
    virtual void update_help_points() {}
    // The value the numerical solve must reach for the node through the
    // coefficient node; false for a kind that measures nothing.
    virtual bool required_value(KSV3_cf_node* /*coefficient*/, double* /*value*/) { return false; }
    // The target of the node in a numerical solve; 0 for a kind without one.
    virtual double numerical_desired_value() { return 0.0; }
    // Forgets a value imposed to make the node satisfied; nothing here.
    virtual void reset_satisfied_value() {}
    // A value has been imposed to make the node satisfied; never here.
    virtual bool already_made_satisfied() const { return false; }

    // --- dimension data ------------------------------------------------------------
    // The dimension behind the node, null when none.
    virtual KSV3_dimension_data* dimension_data() const { return m_dimension_data.get(); }
    // Whether the node's value may be offset by a dimension jiggler, and the
    // offset: the jiggler's next value, none without a jiggler; whether the
    // node was jiggled. Kinds with values decide; here neither.
    virtual bool can_jiggle() const { return false; }
    virtual bool jiggle(KSV3_dimension_jiggler*) { return false; }
    // The largest distance and angle offsets a radius kind allows; false
    // when the kind sets no limit.
    virtual bool max_distance_jiggle(double*) const { return false; }
    virtual bool max_angle_jiggle(double*) const { return false; }
    // The dimension's values before snapping, stored and imposed again;
    // nothing for a node without a dimension.
    virtual void store_pre_snap_position() {}
    virtual void impose_pre_snap_position() {}
    // Another share of the node's dimension data.
    KSV3_dimension_data_ptr dimension_data_ptr() const { return m_dimension_data; }
    // Shares data and hands it the node's globals.
    void set_dimension_data(const KSV3_dimension_data_ptr& data);
    // The host's pointer: its dimension's when the node has dimension data,
    // else the one set with set_external_pointer; null without one.
    virtual void* application_pointer() const;
    void* frustum_pointer() const { return application_pointer(); }
    // The dimension data carries a host dimension.
    bool external() const;
    // A host dimension and no internal one.
    virtual bool user() const;
    // With check_imported an imported node answers imported_system;
    // otherwise a node without dimension data, or whose internal dimension
    // is not persistent, is the solver's own.
    virtual bool system(bool check_imported) const;
    // Sends the output status to the host with the status it replaces (the
    // previous one to undo to the start, the intermediate one to undo to the
    // previous evaluation, unknown
    // otherwise), both as the host's version reads them; nothing for the
    // solver's own nodes.
    virtual void apply_output_status(KSV3_undo_mode mode);

    // --- internal status --------------------------------------------------
    KSV3_node_status status() const noexcept { return m_status[status_slot()]; }
    // Stores status; a node that turns unresolvable during preprocessing
    // marks its partition over-defined.
    void set_status(KSV3_node_status status);
    // Sets the status only when status is strictly worse than the current.
    void set_worse_status(KSV3_node_status status);
    // A status that counts as resolved becomes KSV3_NS_RESOLVED.
    void reset_status();
    bool resolved() const noexcept { return KSV3_status_counts_resolved(status()); }
    bool computed() const noexcept { return status() == KSV3_NS_RESOLVED; }
    bool not_resolvable() const noexcept { return status() == KSV3_NS_NOT_RESOLVABLE; }
    bool promoted() const noexcept { return status() == KSV3_NS_PROMOTED; }
    bool vkt_resolved() const noexcept { return m_output_status > KSV3_D_OVER_DEFINED; }
    void copy_normal_status_to_jiggled() noexcept;
    void copy_jiggled_status_to_normal() noexcept { m_status[normal_slot] = m_status[jiggled_slot]; }
    // The status held under at becomes the normal status when it is worse.
    void use_this_status(KSV3_at_status at) noexcept;
    virtual void make_readout() { set_status(KSV3_NS_RESOLVED); }
    // Runs reset_status; keeps the aborted status only when it is 0 or 1 or
    // the solver is computing.
    virtual void reset_for_compute();

    // --- reported status ---------------------------------------------------
    // The current status in reported form, whatever the status version.
    virtual KSV3_d_node_status ksv_status() const { return KSV3_raw_d_node_status(status()); }
    // A status in reported form as detailed as the node's status version allows.
    KSV3_d_node_status node_to_d_node_status(KSV3_node_status status) const;
    KSV3_d_node_status output_status() const noexcept { return m_output_status; }
    virtual void set_output_status(KSV3_d_node_status status) { m_output_status = status; }
    KSV3_d_node_status previous_output_status() const noexcept { return m_previous_output_status; }
    KSV3_d_node_status intermediate_output_status() const noexcept { return m_intermediate_output_status; }
    KSV3_d_node_status propagated_output_status() const noexcept { return m_propagated_output_status; }
    void set_propagated_output_status(KSV3_d_node_status status) noexcept { m_propagated_output_status = status; }
    // Lowers the output status to d and pushes d along the status-dependent
    // bonds while it is worse than what each node passed on before.
    virtual void set_worse_output_status(KSV3_d_node_status d, KSV3_status_dependent_bond* bond);
    // Lowers statuses to s over the status-dependent bonds, once per node.
    virtual void set_status_for_lnk(KSV3_node_status s, KSV3_v_node_stack& visited);
    void record_previous_output_status() noexcept { m_previous_output_status = m_output_status; }
    void restore_previous_output_status() noexcept { m_output_status = m_previous_output_status; }
    virtual void set_inter_from_current() { m_intermediate_output_status = m_output_status; }
    void toggle_status(KSV3_undo_mode mode);
    // The host's over-defined-status enquiry: 0 unless the output status is
    // over-defined; else 2 for a parallel, 4 for a perpendicular and 1 for
    // any other failing node, from this node and from the dimension nodes
    // whose flagged bonds name it.
    std::int32_t partial_overdefined_status();

    KSV3_backdoor_node_aborted_status aborted_status() const noexcept { return m_aborted_status; }
    void reset_aborted_status() noexcept { m_aborted_status = 0; }
    // Keeps the status of higher precedence: 1, then 2, then 3, then 0.
    void set_worst_aborted_status(KSV3_backdoor_node_aborted_status status) noexcept
    {
        m_aborted_status = KSV3_worst_aborted_status(m_aborted_status, status);
    }

    // --- statuses known without solving -------------------------------------------
    // Whether the node may be left out of the solve; kinds with ends decide.
    virtual bool ignorable(bool) const { return false; }
    // Not ignored, not a variable, not rigid and in no equal-size class.
    virtual bool exciting() const;
    // The node's link into an equal-size class; null here.
    virtual KSV3_hes_node* hes_node() const { return nullptr; }
    // The start status of a node that needs no solving goes into s; true when
    // the node is such a node and s in reported form differs from the output
    // status (a node marked user info answers true whenever s was chosen).
    virtual bool update_start_status(KSV3_node_status& s);
    // Ignores (and prunes) a node that became ignorable, or takes back one
    // that no longer is; changed becomes true when either happened.
    void update_ignore_status(bool& changed);
    // Sends the host the status of a node that needs no solving, such as a
    // dimension between fixed geometry, unless the user asks to solve those.
    virtual void output_instant_status();

    // --- satisfaction --------------------------------------------------------
    // Whether the host's current geometry and values meet the node, leaving
    // the worst deviations in residual when one is given; kinds that measure
    // decide, others never hold.
    virtual bool satisfied(bool /*use_value*/, KSV3_residual* /*residual*/) { return false; }
    // Tells the host how its node stands at the resolutions it asked about.
    virtual void apply_satisfied_status(KSV3_satisfied_status) {}

    // --- implications --------------------------------------------------------
    // Made when missing. Type 1 gives the implies (implied-by) list, type 0
    // the assembly manager's replacements (replaces) list.
    KSV3_implication_list* implies_list(KSV3_implication_list_type type);
    KSV3_implication_list* implied_by_list(KSV3_implication_list_type type);
    void add_to_all_implies(KSV3_v_node* node) { implies_list(KSV3_IMPLICATION_IMPLIES)->add(node); }
    void replacement_for_lnk(KSV3_v_node* node) { implies_list(KSV3_IMPLICATION_LNK)->add(node); }
    // The assembly manager's replacements and replaces lists, made when missing.
    KSV3_implication_list* lnk_replacements_list() { return implies_list(KSV3_IMPLICATION_LNK); }
    KSV3_implication_list* lnk_replaces_list() { return implied_by_list(KSV3_IMPLICATION_LNK); }
    // Marks a dimension node as a contact, then records it as a replacement
    // of this node; the stack form does so for every node, up to the first null.
    void contact_replaced_by(KSV3_v_node* node);
    void contact_replaced_by(const KSV3_v_node_stack& nodes);
    // This node joins the replacements list of every node of the stack.
    void replaces_for_lnk(const KSV3_v_node_stack& nodes);
    // True when the implied-by list has exactly two entries, one naming an
    // equation node and one naming a variable.
    bool implied_by_equation();
    // Depth-first over the replacements (replaces) lists: every node reached
    // is pushed once, never this node; with follow_all the walk goes beyond
    // the first step only through coincident and concentric dimensions.
    void gather_replacement_bonds(KSV3_v_node_stack& out, bool follow_all);
    void gather_replaces_bonds(KSV3_v_node_stack& out, bool follow_all);

    // --- status-dependent bonds -------------------------------------------
    // This node's output status decides node's.
    void will_imply_status_of(KSV3_v_node* node, std::int32_t flag);
    // The same for every node of the stack, stopping at the first null.
    void will_imply_status_of(const KSV3_v_node_stack& nodes);
    // Takes over the bonds of list, dropping those naming a node named here.
    void will_imply_status_of(KSV3_status_dependent_bond_list* list);
    // Every node of the stack (or named by the list) implies this node's status.
    void status_implied_by(const KSV3_v_node_stack& nodes);
    void status_implied_by(const KSV3_status_dependent_bond_list* list);
    KSV3_dependee* add_dependee(KSV3_status_dependent_bond* bond);
    KSV3_status_dependent_bond_list* status_dependent_bonds() const noexcept { return m_bonds.get(); }
    KSV3_dependee_list* dependees() const noexcept { return m_dependees.get(); }

    // --- plain state ---------------------------------------------------------
    bool ignore() const noexcept { return m_ignore; }
    void set_ignore(bool on) noexcept { m_ignore = on; }
    KSV3_cf_node* cf_of_variable_g() const noexcept { return m_cf_of_variable; }
    void set_cf_of_variable_g(KSV3_cf_node* node) noexcept { m_cf_of_variable = node; }
    bool a_variable() const noexcept { return m_cf_of_variable != nullptr; }
    KSV3_numeric_v* numeric_v() const noexcept { return m_numeric_v; }
    void set_numeric_v(KSV3_numeric_v* value) noexcept { m_numeric_v = value; }
    // Null when the node has no label.
    const char* text_label() const noexcept { return m_text_label.get(); }
    void set_text_label(const char* label) { m_text_label.set(label); }
    bool function_of_ambiguous_decision() const noexcept { return m_function_of_ambiguous_decision; }
    void set_function_of_ambiguous_decision(bool on) noexcept { m_function_of_ambiguous_decision = on; }
    KSV3_defining_object* defining_object() const noexcept { return m_defining_object; }
    void set_defining_object(KSV3_defining_object* object) noexcept { m_defining_object = object; }
    void set_as_tether(KSV3_drag_data* tether) noexcept { m_tether = tether; }
    bool am_i_a_tether() const noexcept { return m_tether != nullptr; }
    bool external_copy() const noexcept { return m_external_copy; }
    void set_external_copy(bool on) noexcept { m_external_copy = on; }

    bool imported() const noexcept { return (m_flags & imported_bit) != 0; }
    void set_imported() noexcept { m_flags |= imported_bit; }
    void unset_imported() noexcept { m_flags &= ~imported_bit; }
    bool imported_system() const noexcept { return (m_flags & imported_system_bit) != 0; }
    void set_imported_system() noexcept { m_flags |= imported_system_bit; }
    void unset_imported_system() noexcept { m_flags &= ~imported_system_bit; }
    bool snap() const noexcept { return (m_flags & snap_bit) != 0; }
    void set_snap() noexcept { m_flags |= snap_bit; }
    void unset_snap() noexcept { m_flags &= ~snap_bit; }

protected:
    void do_move_to_list(KSV3_node_list* list, KSV3_node* position) override;

private:
    // Indices of the status copies.
    static constexpr int normal_slot = 0;
    static constexpr int jiggled_slot = 1;
    static constexpr int jiggled_dimension_slot = 2;
    // The copy that the apply-transforms status at selects.
    static int slot_of(KSV3_at_status at) noexcept;
    int status_slot() const noexcept;
    // The walk of the two gather members: forward over replacements lists,
    // else over replaces lists.
    void gather(bool forward, KSV3_v_node_stack& out, bool follow_all);
    static void gather_from(KSV3_v_node* node, bool forward, const KSV3_flag& visited, KSV3_v_node_stack& out,
                            bool follow_all);

    std::int32_t m_io_serial;               // journal handle's serial number
    void* m_application = nullptr;          // the host's pointer without dimension data; not owned
    KSV3_base_frustum* m_frustum = nullptr; // not owned
    std::int32_t m_creation_number;         // order of creation across the system
    KSV3_dimension_data_ptr m_dimension_data;
    bool m_ignore = false;
    // Normal, jiggled and jiggled-dimension statuses.
    KSV3_node_status m_status[3] = {KSV3_NS_UNSET, KSV3_NS_UNSET, KSV3_NS_UNSET};
    KSV3_backdoor_node_aborted_status m_aborted_status = 0;
    KSV3_cf_node* m_cf_of_variable = nullptr; // not owned
    KSV3_numeric_v* m_numeric_v = nullptr;    // not owned
    std::unique_ptr<KSV3_status_dependent_bond_list> m_bonds;
    std::unique_ptr<KSV3_dependee_list> m_dependees;
    std::unique_ptr<KSV3_implication_list> m_replacements;
    std::unique_ptr<KSV3_implication_list> m_replaces;
    std::unique_ptr<KSV3_implication_list> m_implies;
    std::unique_ptr<KSV3_implication_list> m_implied_by;
    KSV3_text_label m_text_label;
    bool m_function_of_ambiguous_decision;
    KSV3_defining_object* m_defining_object = nullptr; // not owned
    KSV3_drag_data* m_tether = nullptr;                // not owned
    bool m_external_copy = false;
    KSV3_d_node_status m_previous_output_status = KSV3_D_UNKNOWN;
    KSV3_d_node_status m_intermediate_output_status = KSV3_D_UNKNOWN;
    KSV3_d_node_status m_output_status = KSV3_D_UNKNOWN;
    KSV3_d_node_status m_propagated_output_status = KSV3_D_UNKNOWN;
    std::uint32_t m_flags = 0;
};
