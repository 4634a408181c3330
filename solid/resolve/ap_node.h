#pragma once
// Active and passive list nodes: a KSV3_ap_node_list keeps its active nodes
// ahead of its passive ones and counts the active ones, so a walk of the
// active nodes takes the first n_ap_active nodes from the head. Activation
// moves a node to the head, making it passive moves it to the tail.

#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/node.h"
#include "solid/foundation/node_list.h"

#include <cstdint>

class KSV3_ap_node_list : public KSV3_node_list {
public:
    // The name is accepted for readability; the list starts empty.
    explicit KSV3_ap_node_list(const char* name = nullptr) noexcept : KSV3_node_list(name, -1) {}

    std::int32_t n_ap_active() const noexcept { return m_n_active; }
    void increment_n_active() noexcept { ++m_n_active; }
    void decrement_n_active() noexcept { --m_n_active; }

private:
    std::int32_t m_n_active = 0; // active nodes, all at the head
};

class KSV3_ap_node : public KSV3_node, public KSV3_GLOBALS_ACCESSOR {
public:
    // Joins the list as its head, active; a passive node goes to the tail.
    KSV3_ap_node(KSV3_ksv3_globals* globals, KSV3_ap_node_list* list, bool passive);

protected:
    // Keeps the active counts of both lists and a passive node at the tail.
    void do_move_to_list(KSV3_node_list* list, KSV3_node* position) override;

public:
    // Uncounts an active node, then unlinks and deletes it.
    void erase() override;
    // A passive node moves to the head and is counted.
    virtual void activate();
    // An active node moves to the tail and is uncounted.
    virtual void passify();

    bool active() const noexcept { return m_active; }

private:
    KSV3_ap_node_list* ap_list() const noexcept;

    bool m_active = true;
};
