#include "kernel/topology/sarc_splits.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/cvec.h"

#include <algorithm>

QV_sarc_splits::~QV_sarc_splits()
{
    QV_cvec* point = nullptr;
    while (m_splits.pop(&point))
        TPX_delete(point);
    TPX_free_counted(m_types);
}

bool QV_sarc_splits::add_split(const QV_cvec& point)
{
    auto* copy = TPX_new<QV_cvec>(point);
    if (!copy)
        return false;
    m_splits.push(copy);
    return true;
}

bool QV_sarc_splits::split(QV_cvec* out, std::int32_t i) const
{
    QV_cvec* point = nullptr;
    if (!m_splits.examine(&point, m_splits.size() - 1 - i))
        return false;
    *out = *point;
    return true;
}

bool QV_sarc_splits::set_segment_types(const std::int32_t* types)
{
    const std::int32_t count = num_splits() + 1;
    auto* copy = static_cast<std::int32_t*>(TPX_allocate_counted(count, sizeof(std::int32_t)));
    if (!copy)
        return false;
    std::copy(types, types + count, copy);
    TPX_free_counted(m_types);
    m_types = copy;
    return true;
}
