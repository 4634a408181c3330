#include "solid/numerical/fixed_parallel_node.h"

#include "solid/numerical/parallel_class.h"

KSV3_fixed_parallel_node::KSV3_fixed_parallel_node(KSV3_parallel_class* parallel_class, KSV3_g_node* node)
    : m_class(parallel_class), m_node(node)
{
    m_class->add_fixed_member(node);
}

KSV3_fixed_parallel_node::~KSV3_fixed_parallel_node()
{
    m_class->remove_fixed_member(m_node);
}
