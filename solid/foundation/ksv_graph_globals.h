#pragma once
// KSV3_ksv_graph_globals: the graph-level settings: the journaller and the
// state of the generator that shuffles node lists.

#include <cstdint>

class KSV3_behaviour_versioning;
class KSV3_journal_file;
class KSV3_journaller;

class KSV3_ksv_graph_globals {
public:
    // Creates the journaller and an unseeded generator state.
    KSV3_ksv_graph_globals();
    ~KSV3_ksv_graph_globals();
    // Both objects are owned: a copy would delete them twice.
    KSV3_ksv_graph_globals(const KSV3_ksv_graph_globals&) = delete;
    KSV3_ksv_graph_globals& operator=(const KSV3_ksv_graph_globals&) = delete;

    KSV3_journaller* my_journaller() const noexcept { return m_journaller; }
    // The journal file open for owner, or null.
    KSV3_journal_file* jfile(const void* owner) const;
    // The same while call-backs are journalled, else null.
    KSV3_journal_file* jfrustfile(const void* owner) const;
    // The node-list shuffle's generator state.
    std::int32_t* random_state() const noexcept { return m_random_state; }
    // The system's behaviour versioning, owned by the dimension system; null before it is made.
    KSV3_behaviour_versioning* behaviour_versioning() const noexcept { return m_behaviour_versioning; }
    void set_behaviour_versioning(KSV3_behaviour_versioning* versioning) noexcept
    {
        m_behaviour_versioning = versioning;
    }

private:
    KSV3_journaller* m_journaller;                               // owned
    std::int32_t* m_random_state;                                // owned; all bits set until first drawn
    KSV3_behaviour_versioning* m_behaviour_versioning = nullptr; // not owned
};
