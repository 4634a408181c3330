#pragma once
// Scoped changes of every partition's geometry state: KSV3_temp_apply_transforms
// puts the partitions' transforms into one apply-transforms status and
// KSV3_restore_cache_check_allowed sets their cache-check-allowed flag; each
// remembers what it changed and restores it when it ends, last change first.

#include "solid/foundation/zq_stl_stack.h"
#include "solid/geometry/g3_globals.h"

class KSV3_ksv3_master_globals;

class KSV3_temp_apply_transforms {
public:
    // Every partition of the system's graph takes status.
    KSV3_temp_apply_transforms(KSV3_ksv3_master_globals& master, KSV3_at_status status);
    // Only the partitions whose current status is only_from take status.
    KSV3_temp_apply_transforms(KSV3_ksv3_master_globals& master, KSV3_at_status status, KSV3_at_status only_from);
    KSV3_temp_apply_transforms(const KSV3_temp_apply_transforms&) = delete;
    KSV3_temp_apply_transforms& operator=(const KSV3_temp_apply_transforms&) = delete;
    // Each changed partition gets its status back.
    ~KSV3_temp_apply_transforms();

    // Records the partition's current status as its last, then sets status.
    void change(KSV3_g3_globals* globals, KSV3_at_status status);

private:
    Tarvo::ksv3::zq_stl::stack<KSV3_g3_globals*, 4> m_globals; // the partitions changed
    Tarvo::ksv3::zq_stl::stack<int, 4> m_saved;                // their statuses before
};

class KSV3_restore_cache_check_allowed {
public:
    KSV3_restore_cache_check_allowed() noexcept = default;
    KSV3_restore_cache_check_allowed(const KSV3_restore_cache_check_allowed&) = delete;
    KSV3_restore_cache_check_allowed& operator=(const KSV3_restore_cache_check_allowed&) = delete;
    // Each changed partition gets its flag back.
    ~KSV3_restore_cache_check_allowed();

    // Remembers the partition's flag, then sets it to value.
    void change(KSV3_g3_partition_globals* globals, bool value);

private:
    Tarvo::ksv3::zq_stl::stack<void*, 4> m_globals; // the partitions changed
    Tarvo::ksv3::zq_stl::stack<bool, 4> m_saved;    // their flags before
};

// Sets the cache-check-allowed flag of every partition of the system's
// graph; restorer puts the flags back when it ends.
void KSV3_save_and_set_partitions_cache_check_allowed(KSV3_ksv3_master_globals& master, bool value,
                                                      KSV3_restore_cache_check_allowed& restorer);
