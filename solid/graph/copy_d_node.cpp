#include "solid/graph/copy_d_node.h"

#include "solid/graph/basic_g_node.h"

KSV3_copy_d_node::KSV3_copy_d_node(KSV3_ksv3_globals* globals, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                                   KSV3_d_node* original, KSV3_node_list* list)
    : KSV3_d_node(globals, first, second, list, original->type()), m_original(original)
{
}

void KSV3_copy_d_node::set_worse_output_status(KSV3_d_node_status status, KSV3_status_dependent_bond* bond)
{
    KSV3_d_node::set_worse_output_status(status, bond);
    m_original->set_worse_output_status(status, nullptr);
}

void KSV3_copy_d_node::set_n_constraints()
{
    KSV3_d_node::set_n_constraints(m_original->n_constraints(), KSV3_cached_n_constraints::not_computed,
                                   KSV3_cached_n_constraints::not_computed);
}
