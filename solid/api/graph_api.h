#pragma once
// KSV3_graph_api: the graph's face towards the dimension system. Public
// members forward to it; it checks each request, turns it into work on the
// graph and tells the interested parties. Its notification hooks do nothing
// here: a product that derives its own graph api follows the model through them.

class KSV3_basic_g_node;
class KSV3_d_node;
class KSV3_g_node;
class KSV3_graph;
class KSV3_set_g_node;
class KSV3_v_node;

class KSV3_graph_api {
public:
    KSV3_graph_api() noexcept = default;
    KSV3_graph_api(const KSV3_graph_api&) = delete;
    KSV3_graph_api& operator=(const KSV3_graph_api&) = delete;
    virtual ~KSV3_graph_api() = default;

    KSV3_graph* graph() const noexcept { return m_graph; }
    void set_graph(KSV3_graph* graph) noexcept { m_graph = graph; }

    // Notification hooks.
    virtual void freedom_added(KSV3_basic_g_node*) {}
    virtual void constraint_added(KSV3_set_g_node*) {}
    virtual void constraint_added(KSV3_v_node*, bool /*dormant*/) {}
    virtual void internal_dependence_constraint_added(KSV3_d_node*) {}
    virtual void remove_from_set(KSV3_g_node*, KSV3_set_g_node*) {}
    virtual void add_to_set(KSV3_g_node*, KSV3_set_g_node*) {}
    virtual bool will_make_dormant_in_set(KSV3_g_node*, KSV3_set_g_node*) { return false; }
    virtual bool allowed_to_undo() { return true; }

private:
    KSV3_graph* m_graph = nullptr; // not owned
};
