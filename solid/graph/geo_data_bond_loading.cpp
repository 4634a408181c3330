// Loading a geometry node's bond into a geo data.

#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/geo_data.h"
#include "solid/graph/h_node.h"

bool KSV3_geo_data::load(const KSV3_h_node& link)
{
    const KSV3_h_node* far = link.other();
    KSV3_g_node* neighbour = far != nullptr ? far->gnode() : nullptr;
    if (neighbour == nullptr || neighbour->geometry() == nullptr)
        return false;
    const KSV3_d_node& d = *link.d_node();
    double value = 0.0;
    d.value(&value);
    return append(KSV3_bond_data(m_geometry, neighbour->geometry(), d.type(), d.minimum(), value));
}
