// The transforms of a geometry node: saving and restoring them around trial
// solves, the solved transform of a numerical solve, the move the host asks
// for and the guard against wild motion.

#include "solid/graph/g_node_transforms.h"

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"

#include <cmath>
#include <limits>

namespace {

// A concatenation by a numerical solve, and by a host move.
constexpr KSV3_transform_reason canonical_reason = 4096;
constexpr KSV3_transform_reason host_move_reason = 1;

double sum_of_magnitudes(const KSV3_vec_3d& v) noexcept
{
    return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z);
}

// Geometry types whose transform moves no position.
bool without_position(std::int32_t type) noexcept
{
    return type == 11 || type == 19 || type == 20 || type == 21 || type >= 23;
}

} // namespace

std::int32_t KSV3_g_node::n_saved_transforms() const noexcept
{
    return static_cast<std::int32_t>(m_saved_transforms.size());
}

std::int32_t KSV3_g_node::saved_internal_freedoms(const KSV3_partition* partition) const
{
    const bool move_and_evaluate =
        partition != nullptr && partition->evaluation_type() == KSV3_EVAL_MOVE_AND_EVALUATE;
    const std::int32_t n = move_and_evaluate ? m_geometry->n_internal_dof_move_eval() : m_geometry->n_internal_dof();
    return n < 2 ? n : 2;
}

bool KSV3_g_node::save_transform()
{
    KSV3_saved_transform record{partition(), m_geometry->transform(),
                                {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()}};
    const std::int32_t n = saved_internal_freedoms(record.partition);
    for (std::int32_t i = 0; i < n; ++i)
        record.internal[i] = m_geometry->internal_freedom(i);
    m_saved_transforms.push_back(record);
    return true;
}

void KSV3_g_node::restore_transform()
{
    if (m_saved_transforms.empty())
        return;
    const KSV3_saved_transform record = m_saved_transforms.back();
    m_saved_transforms.pop_back();
    m_geometry->set_transform(record.transform);
    const std::int32_t n = saved_internal_freedoms(record.partition);
    for (std::int32_t i = 0; i < n; ++i)
        m_geometry->set_internal_freedom(i, record.internal[i]);
}

void KSV3_g_node::delete_saved_transform()
{
    if (!m_saved_transforms.empty())
        m_saved_transforms.pop_back();
}

// A node without geometry has no transforms to reset.
void KSV3_g_node::set_at_identity()
{
    if (m_geometry != nullptr)
        m_geometry->set_at_identity();
}

void KSV3_g_node::reset_all_transforms()
{
    if (m_geometry != nullptr)
        m_geometry->reset_all_transforms();
}

void KSV3_g_node::canonical_transform(const KSV3_transform_3d& transform, const double* internal, bool for_set)
{
    // A set's numerical solve moves only numeric geometry, which this node
    // has not.
    if (for_set)
        return;
    m_geometry->concatenate_transform(transform, canonical_reason);
    if (internal == nullptr)
        return;
    const std::int32_t n = m_geometry->n_internal_dof();
    for (std::int32_t i = 0; i < n && i < 2; ++i)
        m_geometry->concatenate_offset(internal[i], i);
}

bool KSV3_g_node::has_wild_transform() const
{
    if (m_geometry == nullptr || without_position(type()) ||
        globals()->apply_transforms() == KSV3_AT_STATUS_3)
        return false;
    const KSV3_partition* owner_partition = partition();
    if (owner_partition == nullptr)
        return false;
    const KSV3_transform_3d t = m_geometry->transform();
    KSV3_vec_3d start;
    {
        const KSV3_at_status now = globals()->apply_transforms();
        KSV3_g3_globals* g = m_geometry->globals();
        g->set_apply_transforms(KSV3_AT_STATUS_0);
        start = m_geometry->value();
        g->set_apply_transforms(now);
    }
    if (2.0 * (sum_of_magnitudes(start) + sum_of_magnitudes(t.translation())) < owner_partition->near_wild_box_size())
        return false;
    KSV3_vec_3d moved = start;
    t.apply(moved);
    return length(moved - start) > owner_partition->wild_box_size();
}

void KSV3_g_node::start_move()
{
    if (m_move == nullptr)
        m_move = std::make_unique<KSV3_move_transform>();
}

void KSV3_g_node::end_move() noexcept
{
    m_move.reset();
}

void KSV3_g_node::concatenate_to_move(const KSV3_transform_3d& transform)
{
    if (m_move != nullptr)
        transform.apply(m_move->transform);
}

void KSV3_g_node::concatenate_to_move(double increment, std::int32_t index)
{
    if (m_move != nullptr && (index == 0 || index == 1))
        m_move->increment[index] += increment;
}

void KSV3_g_node::concatenate_move_to_transform()
{
    if (m_move == nullptr)
        return;
    m_geometry->concatenate_transform(m_move->transform, host_move_reason);
    const std::int32_t n = m_geometry->n_internal_dof_move_eval();
    for (std::int32_t i = 0; i < n && i < 2; ++i)
        m_geometry->set_internal_freedom(i, m_geometry->internal_freedom(i) + m_move->increment[i]);
}

void KSV3_g_node::set_transform_to_move()
{
    if (m_move == nullptr)
        return;
    m_geometry->set_at_identity();
    KSV3_transform_3d m = m_move->transform;
    const KSV3_partition* owner_partition = partition();
    const KSV3_set_g_node* s = set();
    if (s != nullptr && s->geometry() != nullptr && owner_partition != nullptr &&
        (owner_partition->resolved() || owner_partition->computed()) &&
        globals()->apply_transforms() != KSV3_AT_STATUS_1)
        m = m * s->geometry()->transform();
    m_geometry->set_transform(m);
    const std::int32_t n = m_geometry->n_internal_dof_move_eval();
    double start[2] = {0.0, 0.0};
    {
        KSV3_g3_globals* g = m_geometry->globals();
        const KSV3_at_status now = g->apply_transforms();
        g->set_apply_transforms(KSV3_AT_STATUS_0);
        for (std::int32_t i = 0; i < n && i < 2; ++i)
            start[i] = m_geometry->internal_freedom(i);
        g->set_apply_transforms(now);
    }
    for (std::int32_t i = 0; i < n && i < 2; ++i)
        m_geometry->set_internal_freedom(i, start[i] + m_move->increment[i]);
}

KSV3_g_node* KSV3_g_node::transform_object()
{
    if (active_in_set() && original_set() != nullptr)
        return original_set();
    return this;
}
