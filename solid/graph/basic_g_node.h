#pragma once
// KSV3_basic_g_node: the common base of the graph vertices that stand for
// geometry or for something positioned like geometry. Here it carries the
// geometry type and the list of end links of the dimensions bonded to it.

#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/node.h"
#include "solid/foundation/node_list.h"

#include <cstdint>

class KSV3_basic_g_node : public KSV3_node, public KSV3_GLOBALS_ACCESSOR {
public:
    // Geometry type of a node that stands for no geometry.
    static constexpr std::int32_t no_geometry_type = 28;

    KSV3_basic_g_node(KSV3_ksv3_globals* globals, KSV3_node_list* list) noexcept
        : KSV3_node(list), KSV3_GLOBALS_ACCESSOR(globals), m_h_list("h_list", -1)
    {
    }
    KSV3_basic_g_node(const KSV3_basic_g_node&) = delete;
    KSV3_basic_g_node& operator=(const KSV3_basic_g_node&) = delete;

    std::int32_t type() const noexcept { return m_type; }
    void set_geometry_type(std::int32_t type) noexcept { m_type = type; }
    // End links of the dimensions bonded to this node.
    KSV3_node_list* h_list() noexcept { return &m_h_list; }
    const KSV3_node_list* h_list() const noexcept { return &m_h_list; }

private:
    std::int32_t m_type = no_geometry_type;
    KSV3_node_list m_h_list;
};
