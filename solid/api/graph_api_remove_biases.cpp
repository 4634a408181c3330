// KSV3_graph_api: clearing the host's user biases.

#include "solid/api/graph_api.h"

#include "solid/api/graph.h"

void KSV3_graph_api::remove_all_solving_biases(std::int32_t mask)
{
    m_graph->remove_all_solving_biases(mask);
}
