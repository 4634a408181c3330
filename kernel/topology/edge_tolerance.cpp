// The host's tolerance data of an edge's ends.

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/topology/edge.h"

void TPX_edge::set_tolerant_data_from_frustum()
{
    QV_world* world = get_world();
    bool* tolerant[2] = {&m_start_tolerant, &m_end_tolerant};
    double* tolerance[2] = {&m_start_tolerance, &m_end_tolerance};
    for (int end = 0; end < 2; ++end) {
        int flag = 0;
        double value = 0.0, position[3] = {0.0, 0.0, 0.0};
        const bool answered = world->callback_manager->QV_FQV_edge_vertex_is_tolerant(
                                  world->application_pointer, get_ap(), end, &flag, &value, position) ==
                              TPX_F_OUTCOME_OK;
        *tolerant[end] = answered && flag != 0;
        *tolerance[end] = *tolerant[end] ? value : 0.0;
    }
}
