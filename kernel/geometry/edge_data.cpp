#include "kernel/geometry/edge_data.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/cvec.h"
#include "kernel/hidden_line/regional_pairs.h"

QV_edge_data::QV_edge_data(const QV_resolution* resolution) : m_resolution(resolution), m_hidden(resolution) {}

QV_edge_data::~QV_edge_data()
{
    for (QV_enter_leave* r : m_records)
        TPX_delete(r);
    TPX_delete(m_stitch);
    for (QV_regional_pairs* r : m_regional)
        TPX_delete(r);
    erase_face_outline_splits();
}

QV_regional_pairs* QV_edge_data::provide_regional(int i)
{
    if (!m_regional[i])
        m_regional[i] = TPX_new<QV_regional_pairs>(m_resolution ? m_resolution->resabs() : 0.0);
    return m_regional[i];
}

QV_enter_leave* QV_edge_data::provide(record kind)
{
    if (!m_records[kind])
        m_records[kind] = TPX_new<QV_enter_leave>(m_resolution);
    return m_records[kind];
}

QV_stitch_data* QV_edge_data::provide_stitch()
{
    if (!m_stitch)
        m_stitch = TPX_new<QV_stitch_data>();
    return m_stitch;
}

bool QV_edge_data::add_face_outline_split(const QV_cvec& point)
{
    auto* copy = TPX_new<QV_cvec>(point);
    if (!copy)
        return false;
    m_splits.push(copy);
    return true;
}

void QV_edge_data::erase_face_outline_splits()
{
    QV_cvec* point = nullptr;
    while (m_splits.pop(&point))
        TPX_delete(point);
}

void QV_edge_data::set_field(int shift, int value)
{
    const std::uint32_t mask = 3u << shift;
    m_word = (m_word & ~mask) | ((static_cast<std::uint32_t>(value) << shift) & mask);
}
