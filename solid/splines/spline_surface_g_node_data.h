#pragma once
// KSV3_spline_surface_g_node_data: the spline data of a spline surface
// node. The surface's shape (orders, knots, control points, weights) lives
// in its geometry's cache; the data keeps the node and its rigidity setting.

#include <cstdint>

class KSV3_g_node;

class KSV3_spline_surface_g_node_data {
public:
    explicit KSV3_spline_surface_g_node_data(KSV3_g_node* gnode) noexcept : m_gnode(gnode) {}

    KSV3_g_node* gnode() const noexcept { return m_gnode; }
    // 0 rigid, anything else flexible.
    std::int32_t rigidity() const noexcept { return m_rigidity; }
    void set_rigidity(std::int32_t rigidity) noexcept { m_rigidity = rigidity; }

private:
    KSV3_g_node* m_gnode; // not owned
    std::int32_t m_rigidity = 0;
};
