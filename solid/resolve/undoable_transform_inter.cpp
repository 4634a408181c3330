// The intermediate transform of an undoable transform and the operations of a
// computation around it: starting at the first position, undoing the last
// computation, toggling, gathering the copy into the intermediate transform,
// the rigid step with its dynamic undo, drags and propagation onto sets.

#include "solid/resolve/undoable_transform.h"

#include "solid/foundation/ksv_partition_globals.h"

bool KSV3_undoable_transform::solving_snaps() const noexcept
{
    const KSV3_ksv_partition_globals* partition = m_globals->ksv_partition_globals();
    return partition != nullptr && partition->solving_snaps();
}

bool KSV3_undoable_transform::rollback_mode() const noexcept
{
    const KSV3_ksv_partition_globals* partition = m_globals->ksv_partition_globals();
    return partition != nullptr && partition->rollback_mode();
}

void KSV3_undoable_transform::reset_before_rigid(bool from_inter)
{
    const int s = selected();
    if (s != 0 && s != 1)
        return;
    if (from_inter && m_inter_before_rigid != nullptr)
        m_before_rigid = std::make_unique<KSV3_transform_3d>(*m_inter_before_rigid);
    else
        m_before_rigid.reset();
}

void KSV3_undoable_transform::set_at_first()
{
    const int s = selected();
    if (s < 0)
        return;
    if (at_start()) {
        m_copies[s].set_identity();
        m_offsets[s][0] = 0.0;
        m_offsets[s][1] = 0.0;
    } else {
        m_copies[s] = m_inter.inverse();
        m_offsets[s][0] = -m_inter_offsets[0];
        m_offsets[s][1] = -m_inter_offsets[1];
    }
    reset_before_rigid(false);
    m_reasons[s + 1] |= KSV3_REASON_AT_FIRST;
}

void KSV3_undoable_transform::set_at_zero_translation()
{
    const int s = selected();
    if (s < 0)
        return;
    m_copies[s].set_identity_translation();
    reset_before_rigid(!at_start());
    m_reasons[s + 1] |= KSV3_REASON_ZERO_TRANSLATION;
}

void KSV3_undoable_transform::apply_computation_undo()
{
    const int s = selected();
    if (s < 0 || solving_snaps() || at_start())
        return;
    if (dynamic_undo()) {
        const KSV3_transform_3d before = m_inter_before_rigid ? *m_inter_before_rigid : KSV3_transform_3d();
        m_copies[s] = before * m_inter.inverse() * m_copies[s];
        m_reasons[s + 1] |= KSV3_REASON_DYNAMIC_UNDO;
        return;
    }
    m_copies[s] = m_inter.inverse() * m_copies[s];
    m_offsets[s][0] -= m_inter_offsets[0];
    m_offsets[s][1] -= m_inter_offsets[1];
    m_reasons[s + 1] |= KSV3_REASON_AT_FIRST;
}

void KSV3_undoable_transform::toggle_with_start()
{
    const int s = selected();
    if (s < 0)
        return;
    // The movement from the start, copy after inter, is inverted; doing it
    // twice gives the copy back.
    const KSV3_transform_3d inter_inverse = m_inter.inverse();
    m_copies[s] = inter_inverse * m_copies[s].inverse() * inter_inverse;
    toggle_invert();
}

void KSV3_undoable_transform::toggle_with_inter()
{
    const int s = selected();
    if (s < 0)
        return;
    m_copies[s] = m_copies[s].inverse();
    toggle_invert();
}

void KSV3_undoable_transform::set_inter_from_current()
{
    const int s = selected();
    if (s < 0)
        return;
    const KSV3_transform_3d current = invert() ? m_copies[s].inverse() : m_copies[s];
    const double sign = invert() ? -1.0 : 1.0;
    if (at_start()) {
        m_inter = current;
        m_inter_offsets[0] = sign * m_offsets[s][0];
        m_inter_offsets[1] = sign * m_offsets[s][1];
    } else {
        m_inter = current * m_inter;
        m_inter_offsets[0] += sign * m_offsets[s][0];
        m_inter_offsets[1] += sign * m_offsets[s][1];
    }
    m_inter_before_rigid = m_before_rigid ? std::make_unique<KSV3_transform_3d>(*m_before_rigid) : nullptr;
    if (!rollback_mode())
        reset_at_start();
    reset_invert();
}

void KSV3_undoable_transform::update_inter(const KSV3_transform_3d& t)
{
    m_inter = t * m_inter;
}

KSV3_transform_3d KSV3_undoable_transform::transform_from_start() const
{
    if (at_start())
        return KSV3_undoable_transform::transform();
    return KSV3_undoable_transform::transform() * m_inter;
}

void KSV3_undoable_transform::concatenate_rigid(const KSV3_transform_3d& t)
{
    const int s = selected();
    if (s < 0)
        return;
    if (s == 0 && dynamic_undo() && m_before_rigid == nullptr)
        m_before_rigid =
            std::make_unique<KSV3_transform_3d>(got_rigid() ? m_inter * m_copies[s] : m_copies[s]);
    m_copies[s] = t * m_copies[s];
    m_reasons[s + 1] |= KSV3_REASON_RIGID;
}

void KSV3_undoable_transform::set_rigid(const KSV3_transform_3d* t)
{
    const int s = selected();
    if ((s != 0 && s != 1) || !dynamic_undo())
        return;
    if (t == nullptr)
        m_before_rigid.reset();
    else if (m_before_rigid == nullptr)
        m_before_rigid = std::make_unique<KSV3_transform_3d>(*t);
    else
        *m_before_rigid = *t;
}

void KSV3_undoable_transform::get_transform_for_dynamic_undo(const KSV3_transform_3d& t,
                                                             KSV3_transform_3d* out) const
{
    if (!dynamic_undo())
        return;
    *out = t * (m_inter_before_rigid ? m_inter_before_rigid->inverse() : m_inter.inverse());
}

void KSV3_undoable_transform::set_drag_transform(const KSV3_transform_3d& t, KSV3_transform_reason reason)
{
    const int s = selected();
    if (s < 0)
        return;
    if (!solving_snaps()) {
        KSV3_transform_3d change = t;
        get_transform_for_dynamic_undo(t, &change);
        m_copies[s] = change * m_copies[s];
    } else if (rollback_mode()) {
        set_transform(t);
    } else {
        m_copies[s] = t * m_inter.inverse() * m_copies[s];
    }
    m_reasons[s + 1] |= reason;
}

void KSV3_undoable_transform::set_for_propagation_calc(KSV3_undoable_transform* other)
{
    const int s = selected();
    if (s < 0)
        return;
    if (!other->dynamic_undo()) {
        set_at_first();
    } else if (is_set(KSV3_UNDOABLE_WILL_GET_RIGID) && m_inter_before_rigid != nullptr) {
        // Recomputed from the intermediate transform before the rigid step.
        m_copies[s] = m_inter_before_rigid->inverse();
        m_offsets[s][0] = 0.0;
        m_offsets[s][1] = 0.0;
        m_reasons[s + 1] |= KSV3_REASON_AT_IDENTITY;
    } else {
        set_at_identity();
    }
}

void KSV3_undoable_transform::transform_for_propagation_onto_set(const KSV3_undoable_transform* other,
                                                                 KSV3_transform_3d* out) const
{
    if (other->dynamic_undo())
        other->get_transform_for_dynamic_undo(transform(), out);
    else
        *out = transform_from_start();
}

void KSV3_undoable_transform::no_set_transform_for_propagation_onto(const KSV3_undoable_transform* other,
                                                                    KSV3_transform_3d* out) const
{
    *out = other->dynamic_undo() ? transform() : transform_from_start();
}
