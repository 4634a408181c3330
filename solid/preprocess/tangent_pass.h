#pragma once
// KSV3_tangent_pass: what drives the tangent implication and tangent removal
// passes of preprocessing over a types table's list: the system globals,
// that list, whether the pass has run and whether it implied anything.

class KSV3_ksv3_globals;
class KSV3_node_list;

class KSV3_tangent_pass {
public:
    // Both flags start cleared.
    KSV3_tangent_pass(KSV3_ksv3_globals* globals, KSV3_node_list* list) noexcept : m_globals(globals), m_list(list) {}

    KSV3_ksv3_globals* globals() const noexcept { return m_globals; }
    KSV3_node_list* list() const noexcept { return m_list; }
    bool ran() const noexcept { return m_ran; }
    void set_ran() noexcept { m_ran = true; }
    bool implied() const noexcept { return m_implied; }
    void set_implied() noexcept { m_implied = true; }

private:
    KSV3_ksv3_globals* m_globals; // not owned
    KSV3_node_list* m_list;       // not owned
    bool m_ran = false;
    bool m_implied = false;
};
