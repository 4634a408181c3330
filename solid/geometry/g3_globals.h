#pragma once
// KSV3_g3_globals: the globals that every geometry-value operation receives.
// Besides the system's resolutions (from KSV3_ksv_globals) it reaches the
// geometry-level state of the current partition: its linear accuracy, the
// smallest distance that means anything at the model's size.

#include "solid/foundation/ksv_globals.h"

#include <cstdint>

class KSV3_debug_xmt;
class KSV3_g3_graph_globals;

// Which transforms geometry is seen with; 3 means jiggled transforms.
enum KSV3_at_status : std::int32_t {
    KSV3_AT_STATUS_0 = 0,
    KSV3_AT_STATUS_1 = 1,
    KSV3_AT_STATUS_2 = 2,
    KSV3_AT_STATUS_3 = 3,
    KSV3_AT_STATUS_4 = 4,
    KSV3_AT_STATUS_5 = 5
};

// Which kind of types table class numbers are read from (0 to 6).
using KSV3_tt_type = std::int32_t;
// Why the solver made an internal geometry.
using KSV3_internal_geometry_reason = std::int32_t;
class KSV3_jiggled_parametric;

// Geometry-level globals of one partition: which transform copy applies,
// the types-table kind, the linear accuracy and the solve's switches. A copy
// keeps the settings but not the jiggle records nor the last statuses, which
// belong to the solve that set them.
class KSV3_g3_partition_globals {
public:
    KSV3_g3_partition_globals() noexcept = default;
    KSV3_g3_partition_globals(const KSV3_g3_partition_globals& other) noexcept;
    KSV3_g3_partition_globals& operator=(const KSV3_g3_partition_globals&) = delete;

    KSV3_tt_type tt_type() const noexcept { return m_tt_type; }
    void set_tt_type(KSV3_tt_type kind) noexcept { m_tt_type = kind; }
    KSV3_internal_geometry_reason internal_geometry_watermark() const noexcept { return m_watermark; }
    void set_internal_geometry_watermark(KSV3_internal_geometry_reason reason) noexcept { m_watermark = reason; }
    KSV3_jiggled_parametric* jig_para_act() const noexcept { return m_jig_para_act; }
    void set_jig_para_act(KSV3_jiggled_parametric* jiggle) noexcept { m_jig_para_act = jiggle; }
    KSV3_jiggled_parametric* jig_para_oth() const noexcept { return m_jig_para_oth; }
    void set_jig_para_oth(KSV3_jiggled_parametric* jiggle) noexcept { m_jig_para_oth = jiggle; }
    KSV3_at_status apply_transforms() const noexcept { return m_apply_transforms; }
    void set_apply_transforms(KSV3_at_status status) noexcept { m_apply_transforms = status; }
    KSV3_at_status last_apply_transforms() const noexcept { return m_last_apply_transforms; }
    void set_last_apply_transforms(KSV3_at_status status) noexcept { m_last_apply_transforms = status; }
    KSV3_at_status last_solution_transform() const noexcept { return m_last_solution_transform; }
    void set_last_solution_transform(KSV3_at_status status) noexcept { m_last_solution_transform = status; }
    bool cache_check_allowed() const noexcept { return m_cache_check_allowed; }
    void set_cache_check_allowed(bool on) noexcept { m_cache_check_allowed = on; }
    bool in_instance_position() const noexcept { return m_in_instance_position; }
    void set_in_instance_position(bool on) noexcept { m_in_instance_position = on; }
    bool needs_transform() const noexcept { return m_needs_transform; }
    void set_needs_transform(bool on) noexcept { m_needs_transform = on; }
    bool unambiguous_direction_alignments_active() const noexcept { return m_unambiguous_alignments; }
    void set_unambiguous_direction_alignments_active(bool on) noexcept { m_unambiguous_alignments = on; }
    // True keeps every geometry on its own transform even inside a rigid set.
    bool independent_set_members() const noexcept { return m_independent_set_members; }
    void set_independent_set_members(bool on) noexcept { m_independent_set_members = on; }
    double scale(int index) const noexcept { return m_scales[index]; }
    void set_scale(int index, double value) noexcept { m_scales[index] = value; }
    double linear_accuracy() const noexcept { return m_linear_accuracy; }
    void set_linear_accuracy(double accuracy) noexcept { m_linear_accuracy = accuracy; }
    bool further_flag() const noexcept { return m_further_flag; }
    void set_further_flag(bool on) noexcept { m_further_flag = on; }
    bool jiggled_evaluation() const noexcept { return m_jiggled_evaluation; }
    void set_jiggled_evaluation(bool on) noexcept { m_jiggled_evaluation = on; }
    // Raised by jiggling around its rigid-to-fixed pass.
    bool rigid_to_fixed_jiggling() const noexcept { return m_rigid_to_fixed_jiggling; }
    void set_rigid_to_fixed_jiggling(bool on) noexcept { m_rigid_to_fixed_jiggling = on; }
    // Bounded dimensions are computed from their solved values.
    bool bounded_dimensions_frozen() const noexcept { return m_bounded_dimensions_frozen; }
    void set_bounded_dimensions_frozen(bool on) noexcept { m_bounded_dimensions_frozen = on; }

    // Whether a solve under other would treat geometry the same way.
    bool equivalent_solving(const KSV3_g3_partition_globals& other) const noexcept;

private:
    KSV3_tt_type m_tt_type = 0;
    KSV3_internal_geometry_reason m_watermark = 0;
    KSV3_jiggled_parametric* m_jig_para_act = nullptr; // not owned
    KSV3_jiggled_parametric* m_jig_para_oth = nullptr; // not owned
    KSV3_at_status m_apply_transforms = KSV3_AT_STATUS_0;
    KSV3_at_status m_last_apply_transforms = KSV3_AT_STATUS_0;
    KSV3_at_status m_last_solution_transform = KSV3_AT_STATUS_0;
    bool m_cache_check_allowed = false;
    bool m_in_instance_position = true;
    bool m_needs_transform = true;
    bool m_unambiguous_alignments = false;
    bool m_independent_set_members = false;
    double m_scales[5] = {1.0, 1.0, 1.0, 0.0, 1.0};
    double m_linear_accuracy = 0.0; // 0 until set from the resolutions
    bool m_further_flag = false;
    bool m_jiggled_evaluation = false;
    bool m_rigid_to_fixed_jiggling = false;   // a pass flag, not copied
    bool m_bounded_dimensions_frozen = false; // a pass flag, not copied
};

class KSV3_g3_globals : public KSV3_ksv_globals {
public:
    explicit KSV3_g3_globals(KSV3_ksv_graph_globals* graph_globals) noexcept : KSV3_ksv_globals(graph_globals) {}

    KSV3_g3_partition_globals* g3_partition_globals() const noexcept { return m_g3_partition_globals; }
    void set_g3_partition_globals(KSV3_g3_partition_globals* globals) noexcept { m_g3_partition_globals = globals; }

    // The current partition's linear accuracy.
    double linear_accuracy() const noexcept { return m_g3_partition_globals->linear_accuracy(); }
    // Model size (resabs / resnor) times the floating-point limit times 0.2.
    void set_linear_accuracy_from_resolutions();
    void set_apply_transforms(KSV3_at_status status) noexcept { m_g3_partition_globals->set_apply_transforms(status); }
    void set_needs_transform(bool on) noexcept { m_g3_partition_globals->set_needs_transform(on); }
    void set_set_in_instance_position(bool on) noexcept { m_g3_partition_globals->set_in_instance_position(on); }
    KSV3_at_status apply_transforms() const noexcept { return m_g3_partition_globals->apply_transforms(); }
    void set_last_apply_transforms(KSV3_at_status s) noexcept { m_g3_partition_globals->set_last_apply_transforms(s); }
    KSV3_at_status last_apply_transforms() const noexcept { return m_g3_partition_globals->last_apply_transforms(); }
    void set_last_solution_transform(KSV3_at_status s) noexcept
    {
        m_g3_partition_globals->set_last_solution_transform(s);
    }
    KSV3_at_status last_solution_transform() const noexcept
    {
        return m_g3_partition_globals->last_solution_transform();
    }
    void set_tt_type(KSV3_tt_type kind) noexcept { m_g3_partition_globals->set_tt_type(kind); }
    KSV3_tt_type tt_type() const noexcept { return m_g3_partition_globals->tt_type(); }
    // The types-table kind whose direction alignment classes serve for kind.
    KSV3_tt_type direction_alignment_tt_type(KSV3_tt_type kind) const noexcept;

    // The graph's geometry switches; null when the graph keeps none.
    KSV3_g3_graph_globals* g3_graph_globals() const noexcept { return m_g3_graph_globals; }
    void set_g3_graph_globals(KSV3_g3_graph_globals* globals) noexcept { m_g3_graph_globals = globals; }

    // Whether the solve serves the assembly manager; no by default.
    virtual bool solving_for_lnk() const { return false; }
    // The debug transmit writer at work, null when none.
    virtual KSV3_debug_xmt* transmit_writer() const { return nullptr; }
    // Whether a debug transmit is being written.
    virtual bool doing_debug_xmit() const { return false; }
    // Whether the solve serves the first-order freedom analysis; no by
    // default.
    virtual bool solving_for_foa() const { return false; }
    // Whether output is blocked for the assembly constraint component; no
    // by default.
    virtual bool vkt_blocks_output() const { return false; }

private:
    KSV3_g3_partition_globals* m_g3_partition_globals = nullptr; // not owned
    KSV3_g3_graph_globals* m_g3_graph_globals = nullptr;         // not owned
};
