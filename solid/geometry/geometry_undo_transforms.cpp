// The computation operations of a solver geometry's transform state: each
// acts on the geometry's own state unless it moves rigidly with its set, and
// the reads go to the state the geometry's transform is read from.

#include "solid/geometry/geometry.h"

#include "solid/foundation/ksv_partition_globals.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/copy_geometry.h"
#include "solid/geometry/transform_3d.h"

void KSV3_geometry::set_at_first()
{
    if (!m_rigidity)
        KSV3_undoable_transform::set_at_first();
}

void KSV3_geometry::apply_computation_undo()
{
    if (!m_rigidity)
        KSV3_undoable_transform::apply_computation_undo();
}

void KSV3_geometry::toggle_with_start()
{
    if (!m_rigidity)
        KSV3_undoable_transform::toggle_with_start();
}

void KSV3_geometry::toggle_with_inter()
{
    if (!m_rigidity)
        KSV3_undoable_transform::toggle_with_inter();
}

void KSV3_geometry::set_inter_from_current()
{
    if (!m_rigidity)
        KSV3_undoable_transform::set_inter_from_current();
}

void KSV3_geometry::set_for_propagation_calc(KSV3_undoable_transform* other)
{
    if (!m_rigidity)
        KSV3_undoable_transform::set_for_propagation_calc(other);
}

// A relative transform P turned by t on both sides becomes t P t^-1; the
// base is given that change, (t P t^-1) P^-1.
void KSV3_geometry::concatenate_rigid(const KSV3_transform_3d& t)
{
    if (m_rigidity)
        return;
    if (m_type != KSV3_GT_RELATIVE_TRANSFORM) {
        KSV3_undoable_transform::concatenate_rigid(t);
        return;
    }
    const KSV3_transform_3d p = relative_transform();
    KSV3_undoable_transform::concatenate_rigid(t * p * t.inverse() * p.inverse());
}

void KSV3_geometry::set_drag_transform(const KSV3_transform_3d& t, KSV3_transform_reason reason)
{
    if (m_rigidity)
        return;
    const KSV3_ksv_partition_globals* partition = m_globals->ksv_partition_globals();
    if (partition != nullptr && partition->solving_snaps_dbr() && solved_for_snaps())
        return;
    KSV3_undoable_transform::set_drag_transform(t, reason);
}

void KSV3_geometry::update_inter(const KSV3_transform_3d& t)
{
    if (m_cache == nullptr) {
        KSV3_undoable_transform::update_inter(t);
        return;
    }
    const KSV3_copy_geometry working(this);
    KSV3_undoable_transform::update_inter(t);
}

KSV3_transform_3d KSV3_geometry::transform_from_start() const
{
    if (m_current_transformp != this)
        return m_current_transformp->transform_from_start();
    return KSV3_undoable_transform::transform_from_start();
}

void KSV3_geometry::get_transform_for_dynamic_undo(const KSV3_transform_3d& t, KSV3_transform_3d* out) const
{
    if (m_current_transformp != this)
        m_current_transformp->get_transform_for_dynamic_undo(t, out);
    else
        KSV3_undoable_transform::get_transform_for_dynamic_undo(t, out);
}

void KSV3_geometry::transform_for_propagation_onto_set(const KSV3_undoable_transform* other,
                                                       KSV3_transform_3d* out) const
{
    if (m_current_transformp != this)
        m_current_transformp->transform_for_propagation_onto_set(other, out);
    else
        KSV3_undoable_transform::transform_for_propagation_onto_set(other, out);
}

void KSV3_geometry::no_set_transform_for_propagation_onto(const KSV3_undoable_transform* other,
                                                          KSV3_transform_3d* out) const
{
    if (m_current_transformp != this)
        m_current_transformp->no_set_transform_for_propagation_onto(other, out);
    else
        KSV3_undoable_transform::no_set_transform_for_propagation_onto(other, out);
}

void KSV3_geometry::impose_snapping_pre_solve_position()
{
    const KSV3_ksv_partition_globals* partition = m_globals->ksv_partition_globals();
    if (partition == nullptr || !partition->solving_snaps_dbr() || !solved_for_snaps()) {
        impose_pre_snap_position();
        return;
    }
    const int freedoms = n_internal_dof();
    KSV3_transform_3d normal;
    double sizes[2] = {0.0, 0.0};
    {
        // The position and sizes the normal solve left.
        const KSV3_temp_apply_transforms scope(m_globals, KSV3_AT_STATUS_3);
        normal = transform();
        for (int i = 0; i < freedoms && i < 2; ++i)
            sizes[i] = internal_freedom(i);
    }
    set_transform(normal);
    for (int i = 0; i < freedoms && i < 2; ++i)
        set_internal_freedom(i, sizes[i]);
}
