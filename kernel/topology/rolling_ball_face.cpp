#include "kernel/topology/rolling_ball_face.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/rolling_ball_surface.h"
#include "kernel/topology/edge.h"

TPX_rolling_ball_face::TPX_rolling_ball_face(TPX_AG* ag, std::int32_t tag, TPX_edge* spine,
                                             QV_rolling_ball_surface* surface, QV_world* world, int* parameterised,
                                             TPX_primitive* parent)
    : TPX_face(ag, tag, surface, world, parent), m_spine(spine)
{
    *parameterised = surface->parameterise() ? 1 : 0;
}

TPX_rolling_ball_face::~TPX_rolling_ball_face()
{
    TPX_delete(m_spine);
}

QV_rolling_ball_surface* TPX_rolling_ball_face::rolling_ball_surface() const
{
    return static_cast<QV_rolling_ball_surface*>(surface());
}
