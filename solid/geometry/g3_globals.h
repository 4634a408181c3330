#pragma once
// KSV3_g3_globals: the globals that every geometry-value operation receives.
// Besides the system's resolutions (from KSV3_ksv_globals) it reaches the
// geometry-level state of the current partition: its linear accuracy, the
// smallest distance that means anything at the model's size.

#include "solid/foundation/ksv_globals.h"

#include <cstdint>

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

// Geometry-level globals of one partition.
class KSV3_g3_partition_globals {
public:
    double linear_accuracy() const noexcept { return m_linear_accuracy; }
    void set_linear_accuracy(double accuracy) noexcept { m_linear_accuracy = accuracy; }
    KSV3_at_status apply_transforms() const noexcept { return m_apply_transforms; }
    void set_apply_transforms(KSV3_at_status status) noexcept { m_apply_transforms = status; }
    bool needs_transform() const noexcept { return m_needs_transform; }
    void set_needs_transform(bool on) noexcept { m_needs_transform = on; }
    bool in_instance_position() const noexcept { return m_in_instance_position; }
    void set_in_instance_position(bool on) noexcept { m_in_instance_position = on; }

private:
    double m_linear_accuracy = 0.0; // 0 until set from the resolutions
    KSV3_at_status m_apply_transforms = KSV3_AT_STATUS_0;
    bool m_needs_transform = false;
    bool m_in_instance_position = false;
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

    // The graph's geometry switches; null when the graph keeps none.
    KSV3_g3_graph_globals* g3_graph_globals() const noexcept { return m_g3_graph_globals; }
    void set_g3_graph_globals(KSV3_g3_graph_globals* globals) noexcept { m_g3_graph_globals = globals; }

    // Whether the solve serves the assembly manager; no by default.
    virtual bool solving_for_lnk() const { return false; }

private:
    KSV3_g3_partition_globals* m_g3_partition_globals = nullptr; // not owned
    KSV3_g3_graph_globals* m_g3_graph_globals = nullptr;         // not owned
};
