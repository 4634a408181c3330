#pragma once
// KSV3_spline_surface_g_node_data: the spline data of a spline surface
// node. The surface's shape (orders, knots, control points, weights) lives
// in its geometry's cache; the data keeps the node and its rigidity setting.

#include "solid/graph/g_node_data.h"
#include "solid/journal/interface_enums.h"

#include <cstdint>

struct KSV3_bs_surface_data;

class KSV3_spline_surface_g_node_data : public KSV3_g_node_data {
public:
    explicit KSV3_spline_surface_g_node_data(KSV3_g_node* gnode) noexcept : KSV3_g_node_data(gnode) {}
    // A copy of from for the surface node gnode.
    KSV3_spline_surface_g_node_data(KSV3_g_node* gnode, const KSV3_spline_surface_g_node_data& from) noexcept
        : KSV3_g_node_data(gnode), m_rigidity(from.m_rigidity), m_data_mask(from.m_data_mask)
    {
    }

    KSV3_spline_surface_g_node_data* spline_surface_g_node() override { return this; }
    // 0 rigid, anything else flexible.
    std::int32_t rigidity() const noexcept { return m_rigidity; }
    void set_rigidity(std::int32_t rigidity) noexcept { m_rigidity = rigidity; }
    // The union of the masks of every record applied.
    std::uint32_t data_mask() const noexcept { return m_data_mask; }

    // The surface's geometry takes the record's given fields over what it
    // has; the stored mask gains them. The record has passed its checks.
    KSV3_bs_status apply_record(const KSV3_bs_surface_data& record);
    // Writes every field the record asks for from the surface as it is now.
    void fill_record(KSV3_bs_surface_data& record) const;

private:
    std::int32_t m_rigidity = 0;
    std::uint32_t m_data_mask = 0;
};
