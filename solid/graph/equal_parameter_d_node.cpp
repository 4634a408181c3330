#include "solid/graph/equal_parameter_d_node.h"

#include "solid/graph/node_status.h"
#include "solid/graph/p_node.h"

KSV3_equal_parameter_d_node::KSV3_equal_parameter_d_node(KSV3_ksv3_globals* globals, void* host_dimension,
                                                         KSV3_p_node* first, KSV3_p_node* second,
                                                         KSV3_node_list* list, KSV3_base_frustum* frustum)
    : KSV3_d_node(globals, first, second, list, EQUAL_PARAMETER), m_first(first), m_second(second)
{
    make_dimension_data(host_dimension, EQUAL_PARAMETER, frustum);
}

KSV3_equal_parameter_d_node::KSV3_equal_parameter_d_node(KSV3_ksv3_globals* globals,
                                                         const KSV3_internal_dimension& internal,
                                                         KSV3_p_node* first, KSV3_p_node* second,
                                                         KSV3_node_list* list)
    : KSV3_d_node(globals, internal, first, second, list), m_first(first), m_second(second)
{
}

void KSV3_equal_parameter_d_node::make_parameter_equal(std::int32_t parameter)
{
    const std::int32_t i = parameter == 1 ? 1 : 0;
    m_first->make_equal(m_second, parameter, &m_links[i], &m_links[i + 2]);
}

void KSV3_equal_parameter_d_node::initialise()
{
    const std::int32_t n = m_first->n_freedoms();
    if (n != 1 && n != 2)
        return;
    if (n == 2)
        make_parameter_equal(1);
    make_parameter_equal(0);
    KSV3_d_node::initialise();
    prune(KSV3_NS_RESOLVED);
}

void KSV3_equal_parameter_d_node::clean_up()
{
    for (KSV3_equal_r_node*& link : m_links)
        link = nullptr;
    KSV3_d_node::clean_up();
}

bool KSV3_equal_parameter_d_node::between_fixed() const
{
    return m_first->fixed() && m_second->fixed();
}

bool KSV3_equal_parameter_d_node::ignorable(bool) const
{
    if (m_first->preference_fixed() || m_second->preference_fixed())
        return false;
    return between_fixed();
}

std::int32_t KSV3_equal_parameter_d_node::get_assoc_p_nodes(std::int32_t count, KSV3_p_node** nodes,
                                                            void** application) const
{
    KSV3_p_node* const both[2] = {m_first, m_second};
    for (std::int32_t i = 0; i < count && i < 2; ++i) {
        if (nodes != nullptr)
            nodes[i] = both[i];
        if (application != nullptr)
            application[i] = both[i]->application_pointer();
    }
    return 2;
}
