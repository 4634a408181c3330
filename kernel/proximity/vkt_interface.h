#pragma once
// TPX_VKT_interface: what the assembly constraint component holds of a
// world. The world makes it on first use and owns it.

#include "kernel/api/tpx_enums.h"

class QV_world;

struct TPX_VKT_interface {
    QV_world* world;

    // Creates the vertices of every set with data and measures the model.
    TPX_OUTCOME create_vertices();
};

// The assembly constraint component's overlap service on a world, made on
// first use by the world.
struct TPX_VKT_overlap_service {
    QV_world* world;
};
