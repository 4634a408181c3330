#include "solid/preprocess/equal_size.h"

#include "solid/graph/p_node.h"

KSV3_equal_size::KSV3_equal_size(KSV3_ksv3_globals* globals, KSV3_node_list* list) : KSV3_basic_g_node(globals, list)
{
}

KSV3_equal_size::~KSV3_equal_size()
{
    m_hes_list.erase_list_members();
}

void KSV3_equal_size::make_equal(KSV3_equal_size* other)
{
    if (other == this || other == nullptr)
        return;
    while (KSV3_node* link = other->m_hes_list.head())
        link->move_to_list(&m_hes_list);
    if (m_defining_node == nullptr)
        m_defining_node = other->m_defining_node;
    other->m_defining_node = nullptr;
    other->erase();
}

KSV3_hes_node::KSV3_hes_node(KSV3_equal_size* equal_size) : KSV3_node(equal_size->hes_list())
{
}

KSV3_hes_node::~KSV3_hes_node()
{
    if (owner() == nullptr)
        return;
    KSV3_equal_size* owner_class = equal_size();
    if (owner_class->defining_node() == this)
        owner_class->set_defining_node(nullptr);
}

KSV3_equal_size* KSV3_hes_node::equal_size() const
{
    // A member link lives only on a hes list.
    return static_cast<KSV3_hes_list*>(owner())->equal_size();
}

KSV3_equal_r_node::KSV3_equal_r_node(KSV3_equal_size* equal_size, KSV3_p_node* p_node, dimension_type type)
    : KSV3_hes_node(equal_size), m_p_node(p_node), m_type(type)
{
}

KSV3_equal_r_node::~KSV3_equal_r_node()
{
    if (m_p_node != nullptr)
        m_p_node->forget_equal_r_node(this);
}
