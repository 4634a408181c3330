#include "solid/graph/cf_node.h"

#include "solid/graph/e_node.h"
#include "solid/graph/variable_g_node.h"

KSV3_cf_node::KSV3_cf_node(KSV3_variable_g_node* variable, double coefficient, bool host_coefficient)
    : KSV3_node(variable->cf_list()), m_variable(variable), m_coefficient(coefficient),
      m_host_coefficient(host_coefficient)
{
}

KSV3_cf_node::~KSV3_cf_node()
{
    if (m_equation != nullptr)
        m_equation->remove_term(this);
}
