#pragma once
// KSV3_behaviour_versioning: one dimension system's library version, the
// behaviour versions it knows and the behaviour version in force (read and
// replaced through backdoor calls, recorded in debug transmit files).

#include "solid/foundation/version.h"

class KSV3_behaviour_versioning {
public:
    // Every version 0.0.0 and no known versions until initialise.
    KSV3_behaviour_versioning();
    KSV3_behaviour_versioning(const KSV3_behaviour_versioning&) = delete;
    KSV3_behaviour_versioning& operator=(const KSV3_behaviour_versioning&) = delete;

    // Sets the library, oldest and newest versions, fills the known list and
    // puts the newest known version in force.
    virtual void initialise();
    virtual void set_library_version();
    // Offers the oldest, the newest and 1.1.1 to the known list.
    virtual void add_known_versions(std::int32_t major, std::int32_t minor, std::int32_t patch);
    virtual ~KSV3_behaviour_versioning();
    virtual bool query_flag() const { return false; }

    const KSV3_version& library_version() const noexcept { return m_library; }
    const KSV3_version& oldest_version() const noexcept { return m_oldest; }
    const KSV3_version& newest_version() const noexcept { return m_newest; }
    const KSV3_version& behaviour_version() const noexcept { return m_behaviour; }
    void set_behaviour_version(const KSV3_version& version) noexcept { m_behaviour = version; }
    // The known versions, newest first.
    int known_count() const noexcept;
    const KSV3_version* known_version(int index) const noexcept;

private:
    struct version_list;
    // Adds a version in descending order unless it is known already.
    void insert_known(const KSV3_version& version);

    version_list* m_known;  // owned
    KSV3_version m_library; // 63.6.1 once initialised
    KSV3_version m_oldest;  // 1.1.1 once initialised
    KSV3_version m_newest;  // the library version once initialised
    KSV3_version m_behaviour;
};
