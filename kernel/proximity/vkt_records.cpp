#include "kernel/proximity/vkt_records.h"

#include "kernel/foundation/core_blocks.h"

TPX_VKT_vertex_data::~TPX_VKT_vertex_data()
{
    if (m_parent)
        m_parent->detach(this);
}

void TPX_VKT_vertex_data::attach(TPX_VKT_vertex_data* child)
{
    if (!child || child == this)
        return;
    if (child->m_parent)
        child->m_parent->detach(child);
    child->m_parent = this;
    m_children.push(child);
}

void TPX_VKT_vertex_data::detach(TPX_VKT_vertex_data* child)
{
    m_children.remove(child);
    child->m_parent = nullptr;
}

void TPX_VKT_vertex_data::release()
{
    TPX_VKT_vertex_data* child = nullptr;
    while (m_children.examine(&child, 0) && child)
        child->release();
    TPX_delete(this);
}
