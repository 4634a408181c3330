#pragma once
// KSV3_spline_surface_g_node_data: the spline data of a spline surface
// node. The surface's shape (orders, knots, control points, weights) lives
// in its geometry's cache; the data keeps the node and its rigidity setting.

#include "solid/graph/g_node_data.h"

#include <cstdint>

class KSV3_spline_surface_g_node_data : public KSV3_g_node_data {
public:
    explicit KSV3_spline_surface_g_node_data(KSV3_g_node* gnode) noexcept : KSV3_g_node_data(gnode) {}
    // A copy of from for the surface node gnode.
    KSV3_spline_surface_g_node_data(KSV3_g_node* gnode, const KSV3_spline_surface_g_node_data& from) noexcept
        : KSV3_g_node_data(gnode), m_rigidity(from.m_rigidity)
    {
    }

    KSV3_spline_surface_g_node_data* spline_surface_g_node() override { return this; }
    // 0 rigid, anything else flexible.
    std::int32_t rigidity() const noexcept { return m_rigidity; }
    void set_rigidity(std::int32_t rigidity) noexcept { m_rigidity = rigidity; }

private:
    std::int32_t m_rigidity = 0;
};
