#pragma once
// KSV3_ksv3_globals: the globals of one 3D dimension system or of one of its
// partitions. Besides the geometry-level state (apply-transforms status,
// linear accuracy) it carries what graph nodes read when they are made and
// when their statuses change: the undo recorder's state, the output counter
// behind journal handles and the partition's unambiguous-decision watermark.

#include "solid/geometry/g3_globals.h"

#include <cstdint>

class KSV3_ksv3_partition_globals;

class KSV3_ksv3_globals : public KSV3_g3_globals {
public:
    explicit KSV3_ksv3_globals(KSV3_ksv_graph_globals* graph_globals) noexcept : KSV3_g3_globals(graph_globals) {}

    KSV3_ksv3_partition_globals* ksv3_partition_globals() const noexcept { return m_ksv3_partition_globals; }
    void set_ksv3_partition_globals(KSV3_ksv3_partition_globals* globals) noexcept
    {
        m_ksv3_partition_globals = globals;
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
