#pragma once
// KSV3_ksv3_globals: the globals of one 3D dimension system or of one of its
// partitions. It reaches the graph-level globals of its implementation and
// one partition implementation (settings, geometry and solver levels), which
// it owns unless it shares the master's. Besides the geometry-level state it
// carries what graph nodes read when they are made and when their statuses
// change: the undo recorder's state, the output counter behind journal
// handles and, through the solver level, the unambiguous-decision watermark.

#include "solid/foundation/vkt_information.h"
#include "solid/geometry/g3_globals.h"

#include <cstdint>

class KSV3_debug_xmt;
class KSV3_dimension_system;
class KSV3_i_solver_globals;
class KSV3_implementation;
class KSV3_ksv3_graph_globals;
class KSV3_ksv3_master_globals;
class KSV3_ksv3_partition_globals;
class KSV3_lnk_callbacks;
class KSV3_partition_implementation;
class KSV3_timer;
class KSV3_transmit;
class KSV3_vkt_callbacks;

// The internal dimension system's assembly-solving state.
enum KSV3_solving_for_VKT : std::int32_t {
    KSV3_SOLVING_FOR_VKT_NONE = 0,
    KSV3_SOLVING_FOR_VKT_CLASSIC = 1,
    KSV3_SOLVING_FOR_VKT_DOD = 2
};

class KSV3_ksv3_globals : public KSV3_g3_globals, public KSV3_i_vkt_information {
public:
    // Bare globals on a settings graph level; the caller wires the partition levels.
    explicit KSV3_ksv3_globals(KSV3_ksv_graph_globals* graph_globals) noexcept : KSV3_g3_globals(graph_globals) {}
    // The system globals of an implementation: a new partition implementation
    // with default globals and the settings partition index.
    KSV3_ksv3_globals(KSV3_implementation& implementation, std::int32_t partition_index);
    // A partition's globals: the master's partition implementation when
    // share is true (not owned), else an owned copy of it with the index.
    KSV3_ksv3_globals(KSV3_ksv3_master_globals& master, bool share, std::int32_t partition_index);
    KSV3_ksv3_globals(const KSV3_ksv3_globals&) = delete;
    KSV3_ksv3_globals& operator=(const KSV3_ksv3_globals&) = delete;
    // Deletes the partition implementation unless shared.
    ~KSV3_ksv3_globals() override;

    // --- levels ----------------------------------------------------------------
    KSV3_ksv3_partition_globals* ksv3_partition_globals() const noexcept { return m_ksv3_partition_globals; }
    void set_ksv3_partition_globals(KSV3_ksv3_partition_globals* globals) noexcept
    {
        m_ksv3_partition_globals = globals;
    }
    KSV3_ksv3_graph_globals* ksv3_graph_globals() const noexcept { return m_solver_graph_globals; }
    KSV3_partition_implementation* partition_implementation() const noexcept { return m_partition_implementation; }
    bool shares_partition_implementation() const noexcept { return m_shares_partition_implementation; }
    // Replaces an owned partition implementation by a new one and points
    // every partition level at it; the old one is deleted.
    void replace_partition_implementation(KSV3_partition_implementation* implementation);

    // --- what the solver asks of its system ---------------------------------------
    // The internal dimension system (untyped), null without solver graph globals.
    void* idim_sys() const override;
    KSV3_dimension_system* dim_sys() const;
    KSV3_transmit* transmit() const;
    // The open debug transmit writer, or null.
    KSV3_debug_xmt* transmit_writer() const override;
    bool doing_debug_xmit() const override { return transmit_writer() != nullptr; }
    bool solving_for_lnk() const override;
    bool solving_for_foa() const override;
    bool configuring_or_autodefining_model() const;
    bool in_configuring_workflow() const;
    bool vkt_blocks_output() const override;

    // The assembly constraint component's view.
    KSV3_i_abort_frustum* vkt_ksv_abort_frustum() override;
    bool solving_for_vkt() const override;
    bool solving_for_vkt_classic() const override;
    void set_vkt_abort_numerics(bool on) override;

    // The assembly manager's table; null for globals outside a system.
    KSV3_lnk_callbacks* lnk_callbacks() const;
    KSV3_vkt_callbacks* vkt_callbacks() const;
    void set_lnk_callbacks(const KSV3_lnk_callbacks& callbacks);
    void set_vkt_callbacks(const KSV3_vkt_callbacks& callbacks);
    KSV3_i_solver_globals* solver_globals() const;
    void set_solver_globals(KSV3_i_solver_globals* globals);
    // The system's timer, null for bare globals.
    KSV3_timer* timer() const;

    // The two partition implementations would solve alike.
    bool equivalent_solving(const KSV3_ksv3_globals& other) const;

    // True while the undo of the current evaluation is being recorded.
    bool undo_recording() const noexcept { return m_undo_recording; }
    void set_undo_recording(bool on) noexcept { m_undo_recording = on; }

    // Hands out serial numbers for journal handles, starting at 0.
    std::int32_t next_output_number() noexcept { return m_output_counter++; }

private:
    // Points the settings, geometry and solver partition levels at implementation.
    void point_at(KSV3_partition_implementation* implementation) noexcept;

    KSV3_ksv3_partition_globals* m_ksv3_partition_globals = nullptr;     // not owned
    bool m_shares_partition_implementation = false;                      // the master's, not deleted here
    KSV3_partition_implementation* m_partition_implementation = nullptr; // owned unless shared
    KSV3_ksv3_graph_globals* m_solver_graph_globals = nullptr;           // not owned
    bool m_undo_recording = false;
    std::int32_t m_output_counter = 0;
};
