#include "solid/api/ksv3_globals.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

void KSV3_d_node::set_external_pointer(void* application)
{
    const KSV3_dimension_data* data = dimension_data();
    if (data != nullptr && data->external() != nullptr) {
        KSV3_v_node::set_external_pointer(application, data->frustum());
        return;
    }
    // The host now names the dimension: it is read through the system's
    // frustum between the original ends.
    const KSV3_g3_graph_globals* graph_globals = globals() != nullptr ? globals()->g3_graph_globals() : nullptr;
    KSV3_base_frustum* frustum = graph_globals != nullptr ? graph_globals->application_frustum() : nullptr;
    const auto original_of = [](const KSV3_h_node* end) {
        KSV3_basic_g_node* node = end != nullptr ? end->original_geometry_node() : nullptr;
        return node != nullptr ? node->gnode() : nullptr;
    };
    const KSV3_h_node* end_o = m_end != nullptr ? m_end->other() : nullptr;
    make_dimension_data(application, original_of(m_end), original_of(end_o), m_type, frustum, -1, -1, false);
    KSV3_v_node::set_external_pointer(application, frustum);
}
