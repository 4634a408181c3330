#pragma once
// KSV3_g_node: a geometry node of the constraint graph as the solver
// geometry sees it: it owns its solver geometry and knows the set it is a
// member of. KSV3_set_g_node adds whether the set is solved as one rigid
// body; its own geometry is then the transform source of its members.

#include <memory>

class KSV3_geometry;
class KSV3_set_g_node;

class KSV3_g_node {
public:
    KSV3_g_node() noexcept;
    KSV3_g_node(const KSV3_g_node&) = delete;
    KSV3_g_node& operator=(const KSV3_g_node&) = delete;
    virtual ~KSV3_g_node();

    // The node's geometry, null until given; the node owns it and tells it
    // its node.
    KSV3_geometry* geometry() const noexcept { return m_geometry.get(); }
    void set_geometry(std::unique_ptr<KSV3_geometry> geometry) noexcept;

    // The set the node is a member of, null when none.
    KSV3_set_g_node* set() const noexcept { return m_set; }
    // The original set of the node's set instance; with none, the set it is
    // a member of.
    KSV3_set_g_node* original_set() const noexcept { return m_set; }
    // False once the set has let the node go.
    bool still_in_set() const noexcept { return m_still_in_set; }
    void join_set(KSV3_set_g_node* set) noexcept
    {
        m_set = set;
        m_still_in_set = set != nullptr;
    }
    void leave_set() noexcept { m_still_in_set = false; }
    // Whether the node came in with an imported model; its internal geometry
    // then still answers to the host.
    bool imported() const noexcept { return m_imported; }
    void set_imported(bool on) noexcept { m_imported = on; }

private:
    std::unique_ptr<KSV3_geometry> m_geometry;
    KSV3_set_g_node* m_set = nullptr; // not owned
    bool m_still_in_set = false;
    bool m_imported = false;
};

class KSV3_set_g_node : public KSV3_g_node {
public:
    bool solved_as_rigid_body() const noexcept { return m_rigid_body; }
    void set_solved_as_rigid_body(bool on) noexcept { m_rigid_body = on; }

private:
    bool m_rigid_body = false;
};
