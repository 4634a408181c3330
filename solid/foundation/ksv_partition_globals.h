#pragma once
// KSV3_ksv_partition_globals: the partition-level settings. Each partition
// keeps its own copy of the system's user settings and the flag controller
// of its nodes' default flag word; all partitions of a system share one
// node creation counter, which the system globals own.

#include "solid/foundation/node_flags.h"

#include <cstdint>

class KSV3_user_settings;

enum KSV3_snap_solving_type : std::int32_t { KSV3_SNAP_SOLVING_NONE = 0, KSV3_SNAP_SOLVING_DBR = 2 };

class KSV3_ksv_partition_globals {
public:
    // No creation counter and no user settings yet.
    explicit KSV3_ksv_partition_globals(std::int32_t tag);
    // A partition's copy of other: shares the creation counter, owns a copy of
    // the settings, takes a fresh flag controller with the new tag.
    KSV3_ksv_partition_globals(const KSV3_ksv_partition_globals& other, std::int32_t tag);
    KSV3_ksv_partition_globals(const KSV3_ksv_partition_globals&) = delete;
    // Copies every field; the settings are copied, not shared.
    KSV3_ksv_partition_globals& operator=(const KSV3_ksv_partition_globals& other);
    ~KSV3_ksv_partition_globals();

    // Stores a copy of the settings.
    void set_user_settings(const KSV3_user_settings& settings);
    KSV3_user_settings* user_settings() const noexcept { return m_user_settings; }
    // The system's creation counter, owned by the system globals.
    void set_creation_counter(std::int32_t* counter) noexcept { m_creation_counter = counter; }
    std::int32_t next_creation_number() noexcept { return ++*m_creation_counter; }
    std::int32_t last_creation_number() const noexcept { return *m_creation_counter; }

    std::int32_t tag() const noexcept { return m_tag; }
    bool rollback_mode() const noexcept { return m_rollback_mode; }
    void set_rollback_mode(bool on) noexcept { m_rollback_mode = on; }
    bool snapping_mode() const noexcept { return m_snapping_mode; }
    void set_snapping_mode(bool on) noexcept { m_snapping_mode = on; }
    // Internal geometry stays where it was made instead of being relocated
    // before each compute pass.
    bool internals_kept_in_place() const noexcept { return m_internals_kept_in_place; }
    void set_internals_kept_in_place(bool on) noexcept { m_internals_kept_in_place = on; }
    bool solving_snaps() const noexcept { return m_solving_snaps != KSV3_SNAP_SOLVING_NONE; }
    bool solving_snaps_dbr() const noexcept { return m_solving_snaps == KSV3_SNAP_SOLVING_DBR; }
    void set_solving_snaps(KSV3_snap_solving_type type) noexcept { m_solving_snaps = type; }

    KSV3_flag_controller& flag_controller() noexcept { return m_flag_controller; }
    std::int32_t integers_reserved() const noexcept { return m_integers_reserved; }
    void set_integers_reserved(std::int32_t reserved) noexcept { m_integers_reserved = reserved; }

    // Same flags held, same integer reservation and equivalent settings.
    bool equivalent_solving(const KSV3_ksv_partition_globals& other) const;

private:
    std::int32_t* m_creation_counter = nullptr; // shared by the system's partitions
    std::int32_t m_tag;                         // tag of the partition
    bool m_rollback_mode = false;
    KSV3_snap_solving_type m_solving_snaps = KSV3_SNAP_SOLVING_NONE;
    bool m_snapping_mode = false;
    bool m_internals_kept_in_place = false;
    KSV3_user_settings* m_user_settings = nullptr; // this level's own copy
    KSV3_flag_controller m_flag_controller;        // node flag word 0
    std::int32_t m_integers_reserved = 0;          // KSV3_reserve_ints marker
    bool m_carried = false;                        // carried into copies
};
