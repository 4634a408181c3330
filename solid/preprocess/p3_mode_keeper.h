#pragma once
// KSV3_p3_mode_keeper: the graph's keeper of the p3 mode. While the mode is
// active it holds the world set, a fixed rigid set made by the solver that
// takes in every geometry of the working partition that is in no set of
// its own.

class KSV3_graph;
class KSV3_ksv3_master_globals;
class KSV3_set_g_node;

class KSV3_p3_mode_keeper {
public:
    KSV3_p3_mode_keeper(KSV3_ksv3_master_globals& master, KSV3_graph& graph) noexcept
        : m_master(master), m_graph(graph)
    {
    }
    KSV3_p3_mode_keeper(const KSV3_p3_mode_keeper&) = delete;
    KSV3_p3_mode_keeper& operator=(const KSV3_p3_mode_keeper&) = delete;

    // Only without a world set: the p3 setting goes on, the world set is
    // made in the working partition, fixed through the graph api, and every
    // geometry there that is in no set moves into it.
    void activate();
    // Only with a world set: the p3 setting goes off, every member leaves
    // the world set and the set is erased.
    void deactivate();
    KSV3_set_g_node* world_set() const noexcept { return m_world_set; }
    // Forgets the world set without moving anything (it goes with the
    // graph's other nodes).
    void drop_world_set() noexcept { m_world_set = nullptr; }

private:
    void set_p3_setting(bool on);

    KSV3_ksv3_master_globals& m_master;
    KSV3_graph& m_graph;
    KSV3_set_g_node* m_world_set = nullptr; // a node of the working partition
};
