// The pre-snap position of an undoable transform: the copy selected by the
// apply-transforms status before snapping, so that it can be imposed again.

#include "solid/resolve/undoable_transform.h"

void KSV3_undoable_transform::store_pre_snap_position()
{
    if (selected() < 0)
        return;
    m_pre_snap = std::make_unique<KSV3_transform_3d>(transform());
}

void KSV3_undoable_transform::impose_pre_snap_position()
{
    if (m_pre_snap != nullptr)
        set_transform(*m_pre_snap);
}
