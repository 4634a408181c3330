#pragma once
// KSV3_flagged: a set of nodes kept as a small stack, each member marked
// with a flag bit the set holds for its life, so that membership is one bit
// test. Destroying the set clears the marks of its members and gives the
// bit back.

#include "solid/foundation/node_flags.h"
#include "solid/foundation/zq_stl_stack.h"

#include <cstdint>

class KSV3_ksv_globals;

template <class Node> class KSV3_flagged {
public:
    explicit KSV3_flagged(KSV3_ksv_globals* globals) : m_flag(globals) {}
    KSV3_flagged(const KSV3_flagged&) = delete;
    KSV3_flagged& operator=(const KSV3_flagged&) = delete;
    ~KSV3_flagged()
    {
        Node* node = nullptr;
        while (m_members.pop(&node))
            node->reset_flag(m_flag);
    }

    // Adds node unless it is a member already; whether it was added.
    bool add(Node* node)
    {
        if (contains(node))
            return false;
        node->set_flag(m_flag);
        m_members.push(node);
        return true;
    }
    bool contains(const Node* node) const { return node->flag(m_flag); }
    // Takes the newest member out, clearing its mark; false when empty.
    bool take(Node** node)
    {
        if (!m_members.pop(node))
            return false;
        (*node)->reset_flag(m_flag);
        return true;
    }
    std::int32_t size() const noexcept { return m_members.size(); }
    bool empty() const noexcept { return m_members.size() == 0; }

private:
    KSV3_auto_flag m_flag;
    Tarvo::ksv3::zq_stl::stack<Node*, 4> m_members;
};
