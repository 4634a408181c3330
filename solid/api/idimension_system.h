#pragma once
// KSV3_idimension_system: the solver-side counterpart of one dimension
// system. It ties the solver to its graph and globals and keeps what the
// solver consults between and during evaluations: whether the model is in
// its initialised (unevaluated) state, the name of the public entry being
// served, the journal front end and the debug transmit object, the switches
// that steer dragging, biases and numerics and the assembly-solving state.
// The virtual operations are the hooks through which a derived product
// changes the solver's behaviour; here they answer the plain system's way.

#include "numeric/managed_ptr.h"
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/jou_interface.h"
#include "solid/foundation/zq_stl_stack.h"
#include "solid/graph/debug_plot.h"
#include "solid/journal/journal_system.h"
#include "solid/solve/transmit.h"

#include <cstdint>
#include <memory>

class KSV3_abort_controller_factory;
class KSV3_base_frustum;
class KSV3_basic_g_node;
class KSV3_dimension_system;
class KSV3_event_timer;
class KSV3_foa_processor;
class KSV3_g_node;
class KSV3_flag;
class KSV3_g_node_list;
class KSV3_graph;
class KSV3_graph_api;
class KSV3_i_current_solver_stage;
class KSV3_i_solver_factory;
class KSV3_i_vkt_information;
class KSV3_int_task_manager;
class KSV3_ksv3_master_globals;
class KSV3_lnk_rigid_set;
class KSV3_partition;
class KSV3_resolutions;
class KSV3_transformation_achieved_signature;
class KSV3_v_node;
struct KSV3_file;

using KSV3_g_node_stack = Tarvo::ksv3::zq_stl::stack<KSV3_g_node*, 4>;

// Host output functions registered through the backdoor.
using KSV3_solve_signature_function = void (*)(int, int, int, int, int, int, int, int, int, int, int, int, int, int,
                                               int, int, int, int, int, int);
using KSV3_transform_signature_function = void (*)(const int* counters);
using KSV3_transformation_achieved_function = void (*)(int version, int count, bool* achieved);
struct KSV3_register {
    KSV3_solve_signature_function solve_signature;
    void (*clock)(double* seconds);
    void (*solver_report)(const char* label, double seconds);
    void (*assembly_report)(const char* label, double seconds);
    KSV3_transform_signature_function transform_signature;
    KSV3_transformation_achieved_function transformation_achieved;
};

// The twenty counters of a solve, as the graph keeps them.
struct KSV3_solve_signature_values {
    std::int32_t value[20];
};

class KSV3_idimension_system : public KSV3_journal_system {
public:
    // Longest entry name kept, without the terminator.
    static constexpr int entry_function_length = 49;

    // Takes the master's system globals, stores and validates the resolutions
    // and derives the geometry accuracy from them.
    KSV3_idimension_system(double linear_resolution, double size, KSV3_dimension_system* dimension_system);
    KSV3_idimension_system(const KSV3_idimension_system&) = delete;
    KSV3_idimension_system& operator=(const KSV3_idimension_system&) = delete;
    ~KSV3_idimension_system() override;

    // --- lifecycle -------------------------------------------------------------
    // Ties the system to graph: not initialised, the graph api pointed at it,
    // the globals those of its unique partition (the master's for null).
    void set_graph(KSV3_graph* graph);
    // Throws away the state of the last evaluation unless the model is in
    // its initialised state already; force re-initialises the graph anyway.
    virtual void initialise(bool first, bool force);
    void initialise() { initialise(false, false); }
    virtual bool initialised(bool first, bool force) const;
    void unmark_as_initialised() noexcept { m_initialised = false; }
    virtual void about_to_erase() {}
    // A new partition of graph, held by a share whose count starts at 1.
    virtual Tarvo::ksv3::utility::v1::managed_ptr<KSV3_partition>
    create_partiton(KSV3_ksv3_master_globals& master, KSV3_graph* graph, bool share, std::int32_t number);
    virtual void delete_incremental_foa_data() {}
    // Deletes the first-order analysis processor of the current index.
    void delete_foa_processor() noexcept;
    KSV3_foa_processor* foa_processor() const noexcept { return m_foa_processors[foa_index].get(); }
    void set_foa_processor(std::unique_ptr<KSV3_foa_processor> processor) noexcept;

    // --- solver hooks ------------------------------------------------------------
    virtual KSV3_i_solver_factory& solver_factory() { return *m_solver_factory; }
    // A new abort-controller factory on the host's application pointer and
    // frustum (null while the geometry globals have no frustum).
    virtual std::unique_ptr<KSV3_abort_controller_factory>
    abort_controller_factory(const KSV3_i_current_solver_stage* stage, KSV3_event_timer* event_timer,
                             KSV3_i_vkt_information* information);
    virtual void get_additional_vnode_frustum_data(KSV3_v_node*) {}
    virtual std::int32_t is_model_satisfied() const { return 4; } // KSV3_SS_NOT_CHECKED
    virtual bool make_equal_radius_flip(double, double) const { return false; }
    virtual bool sufficient_evaluation_completed(std::int32_t) const { return false; }
    virtual bool sufficient_evaluation_completed(std::int32_t, const KSV3_g_node_stack&) const { return false; }

    // --- accessors ---------------------------------------------------------------
    KSV3_graph* graph() const noexcept { return m_graph; }
    KSV3_graph_api* graph_api() const;
    KSV3_partition* unique_partition() const;
    // The unique partition's event timer; null without a graph.
    KSV3_event_timer* event_timer() const;
    const KSV3_resolutions& resolutions() const;
    KSV3_ksv3_globals* globals() const noexcept { return m_globals; }
    // Points the system at other globals (the master's when the graph goes).
    void set_globals(KSV3_ksv3_globals* globals) noexcept;
    KSV3_ksv3_master_globals* master_globals() const;
    KSV3_lnk_callbacks* lnk_callbacks() const { return m_globals->lnk_callbacks(); }
    KSV3_vkt_callbacks* vkt_callbacks() const { return m_globals->vkt_callbacks(); }
    KSV3_jou_interface& get_jou_interface() noexcept { return m_jou_interface; }
    KSV3_transmit& transmit() noexcept { return m_transmit; }
    const KSV3_transmit& transmit() const noexcept { return m_transmit; }
    KSV3_dimension_system* dimension_system() const noexcept { return m_dimension_system; }

    static KSV3_ksv3_master_globals* globals_of(const KSV3_dimension_system& system);
    static KSV3_graph* graph_of(const KSV3_dimension_system& system);
    static KSV3_idimension_system* idim_sys_of(const KSV3_dimension_system& system);
    static KSV3_partition* unique_partition_of(const KSV3_dimension_system& system);

    // --- solving modes and states --------------------------------------------------
    std::int32_t solving_mode() const;
    bool minimum_move() const { return solving_mode() == 1; }
    bool maximum_move() const { return solving_mode() == 2; }
    bool relaxation_solving() const { return solving_mode() == 3; }
    bool no_propagation_mode() const { return solving_mode() == 4; }
    bool solving_for_lnk() const;
    bool solving_for_vkt() const noexcept { return m_solving_for_vkt != KSV3_SOLVING_FOR_VKT_NONE; }
    bool solving_for_vkt_classic() const noexcept { return m_solving_for_vkt == KSV3_SOLVING_FOR_VKT_CLASSIC; }
    bool solving_for_vkt_dod() const noexcept { return m_solving_for_vkt == KSV3_SOLVING_FOR_VKT_DOD; }
    void set_solving_for_vkt(KSV3_solving_for_VKT state);
    virtual std::int32_t numerics_level() const;
    bool vkt_blocks_output() const;
    bool resolve_singular_subsystems() const;
    int make_dormant_in_set(void* application) const;

    // --- switches -------------------------------------------------------------------
    bool try_harder_solving_biases() const noexcept { return m_try_harder_solving_biases; }
    void set_try_harder_solving_biases(bool on) noexcept { m_try_harder_solving_biases = on; }
    bool super_strong_biases() const noexcept { return m_super_strong_biases; }
    void set_super_strong_biases(bool on) noexcept { m_super_strong_biases = on; }
    bool dragging_beats_biases() const noexcept { return m_dragging_beats_biases; }
    void set_dragging_beats_biases(bool on) noexcept { m_dragging_beats_biases = on; }
    bool dragging_biases() const noexcept { return m_dragging_biases; }
    void set_dragging_biases(bool on) noexcept { m_dragging_biases = on; }
    bool always_lcs_dragging() const noexcept { return m_always_lcs_dragging; }
    void set_always_lcs_dragging(bool on) noexcept { m_always_lcs_dragging = on; }
    bool drag_try_harder() const noexcept { return m_drag_try_harder; }
    void set_drag_try_harder(bool on) noexcept { m_drag_try_harder = on; }
    bool always_numerical() const noexcept { return m_always_numerical; }
    void set_always_numerical(bool on) noexcept { m_always_numerical = on; }
    bool use_analytic_second_derivatives() const noexcept { return m_use_analytic_second_derivatives; }
    void set_use_analytic_second_derivatives(bool on) noexcept { m_use_analytic_second_derivatives = on; }
    void disable_system_update_cache() noexcept { m_system_update_cache_disabled = true; }
    void enable_system_update_cache() noexcept { m_system_update_cache_disabled = false; }
    bool system_update_cache_disabled() const noexcept { return m_system_update_cache_disabled; }
    bool making_dormant() const noexcept { return m_making_dormant; }
    void set_making_dormant(bool on) noexcept { m_making_dormant = on; }
    bool allow_prototype_numerical_code() const noexcept { return m_allow_prototype_numerical_code; }
    bool disable_initial_subdiagram_jiggling() const noexcept { return m_disable_initial_subdiagram_jiggling; }
    bool vkt_do_detail_od() const noexcept { return m_vkt_do_detail_od; }
    void set_vkt_detail_od(bool on) noexcept { m_vkt_do_detail_od = on; }
    bool use_vkt_bonds_in_supersets() const noexcept { return m_use_vkt_bonds_in_supersets; }
    void set_use_vkt_bonds_in_supersets(bool on) noexcept { m_use_vkt_bonds_in_supersets = on; }
    KSV3_base_frustum* vkt_ksv_abort_frustum() const noexcept { return m_vkt_frustum; }
    void set_vkt_ksv_frustum(KSV3_base_frustum* frustum) noexcept { m_vkt_frustum = frustum; }
    void register_new_dof_call() noexcept { ++m_number_of_dof_calls; }
    void reset_dof_calls() noexcept { m_number_of_dof_calls = 0; }
    std::int32_t number_of_dof_calls() const noexcept { return m_number_of_dof_calls; }
    KSV3_lnk_rigid_set* unaffected_rigid_set() const noexcept { return m_unaffected_rigid_set; }
    KSV3_lnk_rigid_set* fixed_rigid_set() const noexcept { return m_fixed_rigid_set; }
    const void* incremental_already_computed() const noexcept { return m_incremental_already_computed; }
    // False when the unknown geometry holds a type rollback cannot restore.
    bool geometry_supported_for_rollback_mode() const;

    // The hooks a derived product answers; the plain system answers no.
    virtual bool a_client() const { return false; }
    virtual bool any_preferences() const { return false; }
    virtual bool any_snaps() const { return false; }
    virtual bool autodefining_model() const { return false; }
    virtual bool configure_updating_model() const { return false; }
    virtual bool configuring_model() const { return false; }
    virtual bool configuring_or_autodefining_model() const { return false; }
    virtual bool model_is_configured() const { return false; }
    virtual bool require_unambiguous_classes() const { return false; }
    virtual bool in_configuring_workflow() const { return false; }
    virtual bool keep_partitions() const { return false; }
    virtual bool retain_previous_output_statuses() const { return !solving_for_vkt(); }
    virtual void set_autodefining_model(bool) {}
    virtual bool printf_signatures() const { return false; }
    virtual void printf_error_warning(const char*) {}

    // Gives the node the application pointer and frustum (the node's own
    // system frustum when null); nothing for a null node.
    void change_app_pointer(KSV3_v_node* node, void* application, KSV3_base_frustum* frustum);
    // The same for a geometry or set; the assembly-constraint component
    // hears of an ordinary geometry's change.
    void change_app_pointer(KSV3_basic_g_node* node, void* application, KSV3_base_frustum* frustum);
    // "***  ERROR - WARNING - text ***" on the standard output.
    static void internal_warning(const char* text);
    // A trace point of the solve: the partition, a detail level, a title
    // and what a plotting tool could draw. Nothing is drawn or kept; the
    // answer is always "".
    const char* debug_plot(const KSV3_partition* partition, std::int32_t level, const char* title,
                           KSV3_g_node_list* list1 = nullptr, KSV3_g_node_list* list2 = nullptr,
                           KSV3_g_node_list* list3 = nullptr, KSV3_g_node_list* list4 = nullptr,
                           KSV3_g_node_list* list5 = nullptr, KSV3_g_node_list* list6 = nullptr,
                           KSV3_g_node_list* list7 = nullptr, KSV3_flag* flag = nullptr, bool first = false,
                           KSV3_debug_plot_type type = KSV3_debug_plot_type{}, bool second = false) const;

    // --- entry function ---------------------------------------------------------------
    void set_entry_function(const char* name) override;
    const char* entry_function() const noexcept { return m_entry_function; }

    // --- journal, options and resolutions ------------------------------------------------
    void journal_header();
    bool open_journal_by_name(const char* name);
    bool open_journal_by_ptr(const KSV3_file* file);
    bool close_journal();
    void set_frust_journalling(bool on);
    void xmit_into_journal(std::int32_t kind, bool is_start, bool incremental, bool journal_start);
    void set_jou_opts(std::uint32_t options, std::int32_t level) noexcept
    {
        m_jou_interface.set_jou_opts(options, level);
    }
    KSV3_set_option_return option_state(std::int32_t key, std::int32_t* value) const;
    KSV3_set_option_return option_default(std::int32_t key, std::int32_t* value) const;
    void set_option(KSV3_option option);
    KSV3_set_option_return set_option2(std::int32_t key, std::int32_t value);
    KSV3_outcome set_application_data_checking(std::int32_t mode);
    void get_resolution(double* linear, double* size) const;
    // Nothing when both equal the current ones; else initialises, installs
    // them (the defaults when they are not valid) and re-synchronises the partitions.
    void set_resolution(double linear, double size);
    // A linear resolution coarse enough for a model whose box dwarfs its
    // parametric geometry; resabs when nothing asks for it.
    double get_tmp_resabs_for_huge_box() const;

    // A mask other than the one in force initialises the model and becomes
    // the applied bias mask of every partition.
    void set_use_solving_biases(std::int32_t mask);

    // --- host output functions ---------------------------------------------------------
    void register_optional(const KSV3_register& functions);
    // The twenty counters to the host's function, with values 6 and 7 summed.
    void output_solve_signature(const KSV3_solve_signature_values& signature) const;
    // Where the transform signature of an output goes; null when the host registered none.
    KSV3_transform_signature_function transform_signature_output() const noexcept
    {
        return m_transform_signature_output;
    }
    // A derived system may hold the results of a solve back from the host;
    // this one never does.
    virtual bool hold_output() const { return false; }
    // Formats the signature into the graph's transformation-achieved line
    // (headed by the entry name, printed when signatures are printed) and
    // hands its marks to the host's function, when registered.
    void output_transformation_achieved_sig(const KSV3_transformation_achieved_signature& signature);
    // The graph's transform output through the host's transform signature function.
    void output_transforms();
    // The geometry, dimension and solve signature lines of the graph under label.
    virtual void calculate_signatures(const char* label);

    // --- debugging -----------------------------------------------------------------------
    // Merges the partitions, initialises and shuffles the working partition's lists.
    void shuffle_lists(bool swap_creation_numbers);
    // Initialises, then the unique partition takes the received order of
    // the transmitting behaviour version.
    void process_debug_receive(std::int32_t version, bool flag);
    // The geometry nodes of every partition (all of them when partition is 0,
    // else those numbered 0 or partition), with application_only those the
    // host added; at most count written into nodes when not null, the
    // number of nodes taken is the answer.
    // Every dimension by which a node of stack (fixed by a rule) passively
    // fixes a chain of geometry ending at fixed geometry becomes over-defined.
    void propagate_overdefined_from_rule_fixed(const KSV3_g_node_stack& stack);
    std::int32_t list_basic_g_nodes(std::int32_t count, KSV3_basic_g_node** nodes, bool application_only,
                                    std::int32_t partition) const;

    // --- tasks ---------------------------------------------------------------------------
    // Runs one task of a batch the host was given; INVALID for a null batch.
    std::int32_t run_single_task(KSV3_int_task_manager* tasks, std::int32_t index);

    // --- what the journal front end reads ------------------------------------------------
    const void* product_pointer() const override;
    const char* product_name() const override { return "KSV3"; }
    void* application_pointer() const override;
    bool splines_29() const override;
    KSV3_journal_node_counts node_counts() const override;
    void enquire_frustum_slots(const void** slots) const override;
    void debug_xmit(std::string& text, std::int32_t level, std::int32_t line) override;
    void begin_apply_transforms(bool apply) override;
    void end_apply_transforms() override;
    // The graph's lines last made by calculate_checksum.
    const char* g_signature_string() const override;
    const char* d_signature_string() const override;
    const char* solve_signature_string() const override;
    const char* checksum_string() const override;
    // Makes the checksum line and the geometry, dimension and solve
    // signature lines of the graph, headed by the entry name; with print,
    // and when printf_signatures allows it, they go to the standard output.
    void calculate_checksum(bool print) override;
    bool checksum_frozen() const override { return false; }

protected:
    // Hands an api a derived product implements itself to the implementation.
    void replace_graph_api(KSV3_graph_api* api);

private:
    // The geometry, dimension and solve signature lines under label,
    // printed when printing.
    void write_signature_lines(const char* label, bool printing);

    KSV3_graph* m_graph = nullptr; // not owned
    KSV3_jou_interface m_jou_interface;
    KSV3_transmit m_transmit;
    bool m_initialised = false;
    KSV3_solve_signature_function m_solve_signature_output = nullptr;
    KSV3_transform_signature_function m_transform_signature_output = nullptr;
    KSV3_transformation_achieved_function m_transformation_achieved_output = nullptr;
    bool m_allow_reset = true;
    KSV3_ksv3_globals* m_globals; // not owned: the master's, then the unique partition's
    std::unique_ptr<KSV3_i_solver_factory> m_solver_factory;
    char m_entry_function[entry_function_length + 1] = {};
    bool m_try_harder_solving_biases = false;
    bool m_super_strong_biases = false;
    bool m_dragging_beats_biases = false;
    bool m_dragging_biases = false;
    bool m_always_lcs_dragging = false;
    bool m_drag_try_harder = false;
    bool m_always_numerical = false;
    bool m_use_analytic_second_derivatives = false;
    // Only one solver partition globals exists, so its index is always 0;
    // the slot after it holds a clone.
    static constexpr int foa_index = 0;
    std::unique_ptr<KSV3_foa_processor> m_foa_processors[3];
    bool m_making_dormant = false;
    bool m_disable_initial_subdiagram_jiggling = false;
    bool m_allow_prototype_numerical_code = true;
    bool m_system_update_cache_disabled = false;
    const void* m_incremental_already_computed = nullptr; // not owned: a marker only
    KSV3_solving_for_VKT m_solving_for_vkt = KSV3_SOLVING_FOR_VKT_NONE;
    bool m_use_vkt_bonds_in_supersets = false;
    KSV3_base_frustum* m_vkt_frustum = nullptr; // not owned
    bool m_vkt_do_detail_od = true;
    KSV3_lnk_rigid_set* m_unaffected_rigid_set = nullptr; // not owned
    KSV3_lnk_rigid_set* m_fixed_rigid_set = nullptr;      // not owned
    std::int32_t m_number_of_dof_calls = 0;
    KSV3_dimension_system* m_dimension_system;                  // not owned: the owner
    KSV3_at_status m_saved_apply_transforms = KSV3_AT_STATUS_0; // while a journal snapshot is written
};
