#include "kernel/topology/primitive.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/view.h"
#include "kernel/topology/corrupt_primitives.h"
#include "kernel/topology/tpx_node.h"

TPX_primitive::TPX_primitive(TPX_AG* ag, std::int32_t tag, QV_world* world)
    : m_tag(tag), m_ag(ag), m_world(world), m_original(this), m_node(TPX_new<TPX_NODE>(TPX_NODE{this})), m_flags(world)
{
    if (world)
        invalidate_depth_box();
}

TPX_primitive::~TPX_primitive()
{
    if (m_corrupt != 0 && m_world && m_world->corrupt_primitives)
        m_world->corrupt_primitives->remove(this);
    TPX_delete(m_node);
}

QV_resolution* TPX_primitive::get_res() const
{
    return get_world()->res;
}

void TPX_primitive::erase_lnk_data()
{
    m_lnk_data = nullptr;
    set_lnk_data_set(false);
}

void TPX_primitive::set_box(const QV_box3& box)
{
    m_box = box;
    set_box_set(box.is_valid());
}

void TPX_primitive::invalidate_box()
{
    m_box.unset_box();
    set_box_set(false);
}

void TPX_primitive::invalidate_depth_box()
{
    m_depth_box.unset(get_res()->infinity());
}

bool TPX_primitive::set_view_box_for_pam(const QV_view& view)
{
    if (!view.perspective)
        m_view_box.set_rectangular(true);
    m_view_box.unset_box();
    return set_view_box(view);
}
