#pragma once
// KSV3_ksv3_globals: the globals of one 3D dimension system or of one of its
// partitions, holding what graph nodes read when they are made and when
// their statuses change: the apply-transforms status, the undo recorder's
// state, the output counter behind journal handles and the partition's
// unambiguous-decision watermark.

#include "solid/foundation/ksv_globals.h"

#include <cstdint>

// Which transforms geometry is seen with now: 3 jiggled, 4 jiggled
// dimension, 5 the transforms of a satisfaction check; others normal.
using KSV3_apply_transforms_status = std::int32_t;
constexpr KSV3_apply_transforms_status KSV3_AT_JIGGLED = 3;
constexpr KSV3_apply_transforms_status KSV3_AT_JIGGLED_DIMENSION = 4;

// Partition-level state that graph nodes read.
class KSV3_ksv3_partition_globals {
public:
    KSV3_apply_transforms_status apply_transforms() const noexcept { return m_apply_transforms; }
    void set_apply_transforms(KSV3_apply_transforms_status status) noexcept { m_apply_transforms = status; }

    bool unambiguous_decision_watermark() const noexcept { return m_unambiguous_decision_watermark; }
    void set_unambiguous_decision_watermark(bool on) noexcept { m_unambiguous_decision_watermark = on; }

private:
    KSV3_apply_transforms_status m_apply_transforms = 0;
    bool m_unambiguous_decision_watermark = false; // copied into every new vertex node
};

class KSV3_ksv3_globals : public KSV3_ksv_globals {
public:
    explicit KSV3_ksv3_globals(KSV3_ksv_graph_globals* graph_globals) noexcept : KSV3_ksv_globals(graph_globals) {}

    KSV3_ksv3_partition_globals* ksv3_partition_globals() const noexcept { return m_ksv3_partition_globals; }
    void set_ksv3_partition_globals(KSV3_ksv3_partition_globals* globals) noexcept
    {
        m_ksv3_partition_globals = globals;
    }

    // The transforms that status reads and writes are seen under now.
    KSV3_apply_transforms_status apply_transforms() const noexcept
    {
        return m_ksv3_partition_globals->apply_transforms();
    }

    // True while the undo of the current evaluation is being recorded.
    bool undo_recording() const noexcept { return m_undo_recording; }
    void set_undo_recording(bool on) noexcept { m_undo_recording = on; }

    // Hands out serial numbers for journal handles, starting at 0.
    std::int32_t next_output_number() noexcept { return m_output_counter++; }

private:
    KSV3_ksv3_partition_globals* m_ksv3_partition_globals = nullptr; // not owned
    bool m_undo_recording = false;
    std::int32_t m_output_counter = 0;
};
