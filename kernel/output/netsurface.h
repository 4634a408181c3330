#pragma once
// QV_netsurface: the surface of a facetted face. It holds no geometry of its
// own: the facets are read from the host when they are needed.

#include "kernel/geometry/surface.h"

class QV_netsurface final : public QV_surface {
public:
    QV_netsurface(TPX_AG* ag, QV_world* world) : QV_surface(ag, world) {}

    QV_geometry_type identify() const override { return QV_NETSURFACE; }
};
