// The member lists of a set node.

#include "solid/graph/g_node.h"
#include "solid/graph/si_node.h"

void KSV3_set_g_node::add_member(KSV3_g_node* member)
{
    member->join_set(this);
    member->set_si_node(new KSV3_si_node(&m_si_list, m_si_list.head(), member, this));
    m_members.push_back(member);
}

void KSV3_set_g_node::add_dormant_member(KSV3_g_node* member)
{
    member->join_set(this);
    member->set_si_node(new KSV3_si_node(&m_dormant_si_list, m_dormant_si_list.head(), member, this));
    m_dormant_members.push_back(member);
}

std::int32_t KSV3_set_g_node::get_assoc_g_nodes(std::int32_t count, KSV3_g_node** nodes, void** host_pointers,
                                                bool include_dormant) const
{
    std::int32_t found = 0;
    auto take = [&](const std::vector<KSV3_g_node*>& list) {
        for (KSV3_g_node* member : list) {
            if (found < count) {
                if (nodes != nullptr)
                    nodes[found] = member;
                if (host_pointers != nullptr)
                    host_pointers[found] = member->application_pointer();
            }
            ++found;
        }
    };
    take(m_members);
    if (include_dormant)
        take(m_dormant_members);
    return found;
}

void KSV3_set_g_node::remove_member(KSV3_g_node* member)
{
    std::erase(m_members, member);
    std::erase(m_dormant_members, member);
    if (KSV3_si_node* instance = member->si_node(true); instance != nullptr && instance->original_set() == this)
        instance->erase();
    member->set_si_node(nullptr);
    member->join_set(nullptr);
}
