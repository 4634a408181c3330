// The hidden-line data a set's edges and faces keep per instance set.

#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"

void TPX_set::erase_qv_data(const TPX_instance_set* instance)
{
    for (std::int32_t i = 0; i < edges().size(); ++i) {
        TPX_edge* edge = nullptr;
        if (edges().examine(&edge, i) && edge->retrieve_table())
            edge->retrieve_table()->erase(instance);
    }
    for (std::int32_t i = 0; i < faces().size(); ++i) {
        TPX_face* face = nullptr;
        if (faces().examine(&face, i) && face->retrieve_table())
            face->retrieve_table()->erase(instance);
    }
}
