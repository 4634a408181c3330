#pragma once
// KSV3_ksv3_master_globals: the system's own globals inside its
// implementation: the user settings, the system-level KSV3_ksv3_globals from
// which every partition copies its partition-level settings, the timer, the
// node creation counter all partitions share and the public handle counter.

#include "solid/api/ksv3_globals.h"

#include <cstdint>
#include <memory>

class KSV3_graph;
class KSV3_implementation;
class KSV3_idimension_system;
class KSV3_timer;
class KSV3_user_settings;

class KSV3_ksv3_master_globals {
public:
    explicit KSV3_ksv3_master_globals(KSV3_implementation& implementation);
    KSV3_ksv3_master_globals(const KSV3_ksv3_master_globals&) = delete;
    KSV3_ksv3_master_globals& operator=(const KSV3_ksv3_master_globals&) = delete;
    ~KSV3_ksv3_master_globals();

    KSV3_implementation& implementation() const noexcept { return m_implementation; }
    KSV3_ksv3_globals& system_globals() noexcept { return m_system_globals; }
    const KSV3_ksv3_globals& system_globals() const noexcept { return m_system_globals; }
    // The system globals seen as their settings base: the timer, journaller
    // and options of every public member are reached through it.
    KSV3_ksv_globals* settings() const noexcept { return m_settings; }
    KSV3_user_settings* user_settings() const noexcept { return m_user_settings.get(); }
    KSV3_timer* timer() const noexcept { return m_timer.get(); }
    KSV3_idimension_system* idim_sys() const;
    KSV3_graph* graph() const;

    // 1, 2, 3, ... on successive calls.
    std::int32_t next_handle() noexcept { return m_next_handle++; }

    // Re-copies the master's partition-level settings into every partition
    // that owns its own, numbering the re-made ones from 0.
    void syncronise_partition_globals();
    // Sets the bias mask in the solver globals of every partition.
    void set_apply_biases(std::int32_t mask);

private:
    KSV3_implementation& m_implementation;
    KSV3_ksv3_globals m_system_globals;
    std::int32_t m_next_handle = 1;
    std::unique_ptr<KSV3_user_settings> m_user_settings;
    std::unique_ptr<KSV3_timer> m_timer;
    std::unique_ptr<std::int32_t> m_creation_counter; // shared by every partition's settings level
    KSV3_ksv_globals* m_settings;
};

// Sets the apply-transforms status on the system globals and then on every
// partition's geometry level, keeping each one's current status as its last.
void KSV3_set_transform_switch(KSV3_ksv3_master_globals& master, KSV3_at_status status);
