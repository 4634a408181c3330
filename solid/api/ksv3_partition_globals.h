#pragma once
// KSV3_ksv3_partition_globals: the solver-level settings of one partition.
// The dimension system keeps a master copy and every partition a copy of
// it. Besides the solving switches it holds the stack budget that deep
// recursive passes draw on and, while model checking collects them, the
// partition's model errors. A plain value class: every reader is inside one
// dimension system's call, so it takes no lock.

#include <cstdint>
#include <memory>

class KSV3_i_solver_globals;
class KSV3_model_errors;
class KSV3_timer;

class KSV3_ksv3_partition_globals {
public:
    KSV3_ksv3_partition_globals();
    // Copies every setting; the model-error record belongs to the original
    // alone, so the copy starts without one.
    KSV3_ksv3_partition_globals(const KSV3_ksv3_partition_globals& other);
    KSV3_ksv3_partition_globals& operator=(const KSV3_ksv3_partition_globals&) = delete;
    ~KSV3_ksv3_partition_globals();

    // The solver now working on the partition (not owned).
    KSV3_i_solver_globals* solver_globals() const noexcept { return m_solver_globals; }
    void set_solver_globals(KSV3_i_solver_globals* globals) noexcept { m_solver_globals = globals; }

    // The system's timer, shared by every copy (owned by the master globals).
    KSV3_timer* timer() const noexcept { return m_timer; }
    void set_timer(KSV3_timer* timer) noexcept { m_timer = timer; }

    // Draws on the stack budget (n < 0) or gives back (n > 0); going below
    // zero marks the overflow for good.
    void increment_available_stack(std::int32_t n) noexcept;
    bool no_available_stack_left() const noexcept { return m_available_stack < 0; }
    bool stack_overflow() const noexcept { return m_stack_overflow; }
    void set_stack_overflow(bool on) noexcept { m_stack_overflow = on; }

    bool vkt_abort_numerics() const noexcept { return m_vkt_abort_numerics; }
    void set_vkt_abort_numerics(bool on) noexcept { m_vkt_abort_numerics = on; }
    // Cleared while the partition regenerates its dependents after a
    // compute pass, so splines are not regenerated from their own data.
    bool spline_regeneration() const noexcept { return m_spline_regeneration; }
    void set_spline_regeneration(bool on) noexcept { m_spline_regeneration = on; }
    // Copied into every new vertex node.
    bool unambiguous_decision_watermark() const noexcept { return m_unambiguous_decision_watermark; }
    void set_unambiguous_decision_watermark(bool on) noexcept { m_unambiguous_decision_watermark = on; }
    // 1 forbids resolving singular subsystems; 5 solves for the assembly manager.
    std::int32_t solving_mode() const noexcept { return m_solving_mode; }
    void set_solving_mode(std::int32_t mode) noexcept { m_solving_mode = mode; }
    // Bias mask: bit 1 strong biases, bit 2 weak ones.
    std::int32_t apply_biases() const noexcept { return m_apply_biases; }
    void set_apply_biases(std::int32_t mask) noexcept { m_apply_biases = mask; }
    bool allow_wild_transforms() const noexcept { return m_allow_wild_transforms; }
    void set_allow_wild_transforms(bool on) noexcept { m_allow_wild_transforms = on; }
    // Cleared by the level-n heap-order check when it finds a node out of order.
    bool level_n_heap_checks_pass() const noexcept { return m_level_n_heap_checks_pass; }
    void set_level_n_heap_checks_pass(bool on) noexcept { m_level_n_heap_checks_pass = on; }
    bool correct_sorting() const noexcept { return m_correct_sorting; }
    void set_correct_sorting(bool on) noexcept { m_correct_sorting = on; }
    bool update_type_classes() const noexcept { return m_update_type_classes; }
    void set_update_type_classes(bool on) noexcept { m_update_type_classes = on; }
    bool form_ladder_classes() const noexcept { return m_form_ladder_classes; }
    void set_form_ladder_classes(bool on) noexcept { m_form_ladder_classes = on; }
    bool allow_super_sets() const noexcept { return m_allow_super_sets; }
    void set_allow_super_sets(bool on) noexcept { m_allow_super_sets = on; }

    // The record, or null while errors are not collected.
    KSV3_model_errors* model_errors() const noexcept { return m_model_errors.get(); }
    // collect: empty the record (making it when missing); otherwise free it.
    void clear_errors(bool collect);

    // Whether a solve under other would take the same decisions; the
    // solver in charge, the stack budget, wild transforms and the record
    // do not matter.
    bool equivalent_solving(const KSV3_ksv3_partition_globals& other) const noexcept;

private:
    KSV3_i_solver_globals* m_solver_globals = nullptr; // not owned
    KSV3_timer* m_timer = nullptr;                     // not owned
    std::int32_t m_available_stack = 1000000;
    bool m_stack_overflow = false;
    bool m_vkt_abort_numerics = false;
    bool m_spline_regeneration = true;
    bool m_unambiguous_decision_watermark = false;
    std::int32_t m_solving_mode = 0;
    std::int32_t m_apply_biases = 3;
    bool m_allow_wild_transforms = false;
    std::unique_ptr<KSV3_model_errors> m_model_errors;
    // Read by solving stages outside this library's interface; here only
    // initialised, copied and (the flag) compared.
    std::uint64_t m_reserved_word = 0;
    std::int32_t m_reserved_first = 0;
    bool m_reserved_flag = true;
    std::int32_t m_reserved_second = 0;
    bool m_level_n_heap_checks_pass = true;
    bool m_correct_sorting = false;
    bool m_update_type_classes = true;
    bool m_form_ladder_classes = true;
    bool m_allow_super_sets = true;
};
