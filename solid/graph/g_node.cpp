#include "solid/graph/g_node.h"

#include "solid/geometry/geometry.h"

KSV3_g_node::KSV3_g_node() noexcept = default;
KSV3_g_node::~KSV3_g_node() = default;

void KSV3_g_node::set_geometry(std::unique_ptr<KSV3_geometry> geometry) noexcept
{
    m_geometry = std::move(geometry);
    if (m_geometry)
        m_geometry->set_my_gnode(this);
}
