#include "kernel/proximity/incremental_transforms.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/transform3.h"

bool TPX_incremental_transforms::set_transform(TPX_instance_set* instance, const QV_transform3* transform)
{
    QV_transform3* copy = transform ? TPX_new<QV_transform3>(*transform) : TPX_new<QV_transform3>();
    if (!copy)
        return false;
    QV_transform3* old = nullptr;
    if (m_transforms.look(instance, &old)) {
        m_transforms.replace(instance, copy);
        TPX_delete(old);
        return true;
    }
    if (m_transforms.insert(instance, copy))
        return true;
    TPX_delete(copy);
    return false;
}

const QV_transform3* TPX_incremental_transforms::transform_of(TPX_instance_set* instance) const
{
    QV_transform3* found = nullptr;
    return m_transforms.look(instance, &found) ? found : nullptr;
}

void TPX_incremental_transforms::forget(TPX_instance_set* instance)
{
    QV_transform3* old = nullptr;
    if (m_transforms.remove(instance, &old))
        TPX_delete(old);
}

void TPX_incremental_transforms::clear()
{
    for (QV_hash_table_iter<TPX_instance_set*, QV_transform3*, TPX_pointer_bucket> it(m_transforms); it; ++it)
        TPX_delete(it.get_data());
    m_transforms.clear();
}
