#include "solid/api/variable_links.h"

#include "solid/graph/cf_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/v_node.h"
#include "solid/graph/variable_g_node.h"

void KSV3_release_variable_of(KSV3_v_node& node)
{
    KSV3_cf_node* link = node.cf_of_variable_g();
    if (link == nullptr)
        return;
    node.set_cf_of_variable_g(nullptr);
    if (KSV3_dimension_data* data = node.dimension_data())
        data->make_not_variable();
    KSV3_variable_g_node* variable = link->variable();
    if (variable->variable_v() == &node)
        variable->set_variable_v(nullptr);
    link->erase();
}

void KSV3_release_variable_node(KSV3_basic_g_node& node)
{
    KSV3_variable_g_node* variable = node.variable_gnode();
    KSV3_v_node* driven = variable != nullptr ? variable->variable_v() : nullptr;
    if (driven == nullptr)
        return;
    variable->set_variable_v(nullptr);
    if (const KSV3_cf_node* link = driven->cf_of_variable_g(); link != nullptr && link->variable() == variable)
    {
        driven->set_cf_of_variable_g(nullptr);
        if (KSV3_dimension_data* data = driven->dimension_data())
            data->make_not_variable();
    }
}
