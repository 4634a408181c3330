// The transform state of a solver geometry as the solve uses it: reads from
// the geometry it moves with, guarded changes, and the output stage that
// writes the solved position and sizes to the host or the internal geometry.

#include "solid/geometry/geometry.h"

#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"

#include <cmath>

namespace {

bool rolling_back(const KSV3_g3_globals* globals)
{
    const KSV3_ksv_partition_globals* partition = globals->ksv_partition_globals();
    return partition != nullptr && partition->rollback_mode();
}

} // namespace

KSV3_transform_3d KSV3_geometry::transform() const
{
    if (m_current_transformp != this)
        return m_current_transformp->transform();
    return KSV3_undoable_transform::transform();
}

KSV3_transform_3d KSV3_geometry::full_transform() const
{
    const KSV3_transform_3d current = transform();
    KSV3_transform_3d instance;
    if (m_globals->g3_partition_globals()->in_instance_position() && m_cache && m_cache->instance_transform(&instance))
        return current * instance;
    return current;
}

const KSV3_transform_3d* KSV3_geometry::current_before_rigid() const
{
    if (m_current_transformp != this)
        return m_current_transformp->current_before_rigid();
    return KSV3_undoable_transform::current_before_rigid();
}

const double* KSV3_geometry::intf_offset(int index) const
{
    if (m_current_transformp != this)
        return m_current_transformp->intf_offset(index);
    return KSV3_undoable_transform::intf_offset(index);
}

void KSV3_geometry::set_transform(const KSV3_transform_3d& t)
{
    if (!m_rigidity)
        KSV3_undoable_transform::set_transform(t);
}

void KSV3_geometry::set_intf_offset(double value, int index)
{
    if (!m_rigidity)
        KSV3_undoable_transform::set_intf_offset(value, index);
}

void KSV3_geometry::concatenate_transform(const KSV3_transform_3d& t, KSV3_transform_reason reason)
{
    if (!m_rigidity)
        KSV3_undoable_transform::concatenate_transform(t, reason);
}

void KSV3_geometry::concatenate_offset(double value, int index)
{
    if (!m_rigidity)
        KSV3_undoable_transform::concatenate_offset(value, index);
}

void KSV3_geometry::invert_transform()
{
    if (!m_rigidity)
        KSV3_undoable_transform::invert_transform();
}

void KSV3_geometry::set_at_identity()
{
    if (!m_rigidity)
        KSV3_undoable_transform::set_at_identity();
}

void KSV3_geometry::reset_all_transforms()
{
    if (!m_rigidity)
        KSV3_undoable_transform::reset_all_transforms();
}

void KSV3_geometry::reset_for_compute()
{
    if (!m_rigidity)
        KSV3_undoable_transform::reset_for_compute();
}

void KSV3_geometry::reset_for_resolve()
{
    KSV3_undoable_transform::reset_for_resolve();
    set_current_transformp_and_rigidity(false);
}

void KSV3_geometry::independent_reset_for_compute()
{
    if (!m_rigidity)
        KSV3_undoable_transform::reset_for_compute();
    if (m_current_transformp != this)
        m_current_transformp->reset_for_compute();
}

void KSV3_geometry::apply_transform_to(KSV3_vec_3d& v) const
{
    full_transform().apply(v);
}

void KSV3_geometry::apply_transform_to(std::vector<KSV3_vec_3d>& points) const
{
    const KSV3_transform_3d t = full_transform();
    for (KSV3_vec_3d& v : points)
        t.apply(v);
}

void KSV3_geometry::apply_transform_rotation_to(KSV3_dir_3d& d) const
{
    full_transform().apply_rotation(d);
}

void KSV3_geometry::apply_transform_rotation_to(KSV3_vec_3d& v) const
{
    full_transform().rot().apply(v);
}

void KSV3_geometry::apply_intf_offset_to(double& value, int index) const
{
    if (const double* offset = intf_offset(index))
        value += *offset;
}

KSV3_transform_3d KSV3_geometry::relative_transform() const
{
    const KSV3_transform_3d cached = m_cache->relative_transform();
    if (m_globals->apply_transforms() == KSV3_AT_STATUS_0)
        return cached;
    return transform() * cached;
}

bool KSV3_geometry::is_translation_only(const KSV3_geometry& other) const
{
    switch (m_type) {
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_SET:
    case KSV3_GT_RELATIVE_TRANSFORM: {
        KSV3_transform_3d change;
        change.rot() = other.transform().rot() * transform().inverse().rot();
        return change.am_i_identity(m_globals, false, KSV3_current_accuracy(), nullptr);
    }
    default:
        if (!directed())
            return true;
        return direction().aligned(m_globals, other.direction(), false, KSV3_current_accuracy(), nullptr);
    }
}

void KSV3_geometry::apply_shape_change()
{
    KSV3_application_geometry* host = m_cache->external();
    if (host == nullptr || m_type == KSV3_GT_SWEEP_SPLINE_SURFACE)
        return;
    if (m_type == KSV3_GT_SPLINE_CURVE)
        m_frustum->spline_changed(host);
    else
        m_frustum->parametric_regenerate(host);
}

// Sizes changed by more than the threshold go to the internal geometry; the
// host, which cannot say what changed, is told the current size.
void KSV3_geometry::apply_transform(bool* transformed, int* size_changes)
{
    if (rolling_back(m_globals))
        return;
    m_cache->apply_transform_to_axes();
    KSV3_transform_3d t = transform();
    if (m_type == KSV3_GT_LINEAR_PATTERN)
        t.set_identity_translation();
    KSV3_application_geometry* host = m_cache->external();
    const bool internal = m_cache->an_internal();
    if (!t.am_i_identity(m_globals, false, KSV3_current_accuracy(), nullptr)) {
        if (!internal || (host != nullptr && m_gnode != nullptr && m_gnode->imported())) {
            if (host != nullptr) {
                *transformed = true;
                if (m_type == KSV3_GT_RELATIVE_TRANSFORM)
                    t = relative_transform();
                const bool pattern = m_type == KSV3_GT_LINEAR_PATTERN || m_type == KSV3_GT_CIRCULAR_PATTERN;
                if (!(pattern && m_cache->gref()))
                    m_frustum->transform(t, host);
            } else {
                m_cache->apply_transform_internal();
            }
        } else {
            m_cache->internal()->concatenate_transform(&t);
        }
    }
    apply_size_changes(host, size_changes);
}

void KSV3_geometry::apply_size_changes(KSV3_application_geometry* host, int* size_changes)
{
    const double accuracy = m_globals->linear_accuracy();
    const double offsets[2] = {intf_offset(0) ? *intf_offset(0) : 0.0, intf_offset(1) ? *intf_offset(1) : 0.0};
    const KSV3_internal_handle internal = m_cache->internal();
    // A size whose offset passes the threshold changed: an internal geometry
    // takes the offset itself, a host geometry is told its new size.
    auto changed = [&](int index, bool passed, auto tell) {
        if (!passed)
            return;
        if (internal)
            internal->concatenate_intf_offset(offsets[index], index);
        else if (host != nullptr)
            tell();
    };
    switch (m_type) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        changed(0, std::fabs(offsets[0]) > accuracy, [&] {
            *size_changes = 1;
            m_frustum->set_radius(radius(), host);
        });
        break;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
        changed(0, std::fabs(offsets[0]) >= accuracy, [&] {
            m_frustum->set_radius(major_radius(), host);
            ++*size_changes;
        });
        changed(1, std::fabs(offsets[1]) >= accuracy, [&] {
            m_frustum->set_minor_radius(minor_radius(), host);
            ++*size_changes;
        });
        break;
    case KSV3_GT_CONE:
        changed(0, std::fabs(offsets[0]) > KSV3_float_limit, [&] {
            *size_changes = 1;
            m_frustum->set_half_angle(cone_half_angle(), host);
        });
        changed(1, std::fabs(offsets[1]) > accuracy, [&] {
            ++*size_changes;
            m_frustum->set_radius(cone_radius(), host);
        });
        break;
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
        if (host != nullptr)
            m_cache->disable_cache();
        break;
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        if (host != nullptr)
            m_cache->set_direction(direction());
        break;
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        if (host != nullptr) {
            m_cache->set_direction(direction());
            KSV3_vec_3d centre = m_cache->spin_centre();
            full_transform().apply(centre);
            m_cache->set_spin_centre(centre);
        }
        break;
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN: {
        const double threshold = m_type == KSV3_GT_LINEAR_PATTERN ? accuracy : KSV3_float_limit;
        changed(0, std::fabs(offsets[0]) > threshold, [&] {
            if (m_cache->gref())
                m_frustum->zrk_pattern_new_value(pattern_value(), host);
            else
                m_frustum->pattern_new_value(pattern_value(), host);
            *size_changes = 1;
        });
        break;
    }
    default:
        break;
    }
}
