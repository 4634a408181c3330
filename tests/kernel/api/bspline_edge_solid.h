#pragma once
// A host solid of a single B-spline edge between the curve's first and last
// control points.

#include "host/kernel_host.h"

namespace test_support {

inline host::kernel_solid bspline_edge_solid(const host::kernel_bspline& curve)
{
    host::kernel_solid solid;
    solid.vertices = {{curve.points.front()}, {curve.points.back()}};
    host::kernel_edge edge{0, 1};
    edge.kind = host::kernel_edge_kind::bspline;
    edge.bspline = curve;
    solid.edges.push_back(edge);
    return solid;
}

} // namespace test_support
