// The transforms of a geometry node: saving and restoring them around trial
// solves, the solved transform of a numerical solve, the move the host asks
// for and the guard against wild motion.

#include "solid/graph/g_node_transforms.h"

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/g_node_kinds.h"
#include "solid/graph/h_node.h"
#include "solid/graph/si_node.h"
#include "solid/numerical/numeric_g.h"
#include "solid/numerical/subdiagram.h"
#include "solid/solve/partition.h"
#include "solid/solve/signatures.h"
#include "solid/splines/spline_g_node_data.h"

#include <utility>

#include <cmath>
#include <limits>

namespace {

// The find-resolutions value the evaluation sets while the search is on.
constexpr std::int32_t resolution_search_running = 4;

// Nodes without host geometry (markers, sub-diagram nodes), and stars.
constexpr std::int32_t marker_type = 28;
constexpr std::int32_t star_type = 29;

// The partition's transform output is held back while it rolls back.
bool transform_output_suppressed(const KSV3_g3_globals& globals)
{
    const KSV3_ksv_partition_globals* partition = globals.ksv_partition_globals();
    return partition != nullptr && partition->rollback_mode();
}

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

// While the resolution search runs, motion is never wild: the search tries
// resolutions far apart on purpose.
bool finding_resolutions(const KSV3_ksv3_globals& globals)
{
    const KSV3_ksv3_graph_globals* graph = globals.ksv3_graph_globals();
    return graph != nullptr && graph->find_resolutions_return() == resolution_search_running;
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

void KSV3_g_node::canonical_transform(const KSV3_transform_3d& transform, const double* internal,
                                      const KSV3_subdiagram* subdiagram, bool for_set)
{
    KSV3_numeric_g* numeric = numeric_g();
    // A flexible spline curve outside a set moves only when its numeric
    // record is marked for it or its subdiagram takes it.
    if (a_spline_curve() && set() == nullptr) {
        const KSV3_spline_g_node_data* spline = spline_g_node();
        const bool rigid = spline != nullptr && spline->rigidity() == 0;
        const bool marked = numeric != nullptr && numeric->marker() < 0;
        if (!rigid && !marked &&
            (subdiagram == nullptr || !(subdiagram->spline_subdiagram() || subdiagram->covers(*this))))
            return;
    }
    // A set's numerical solve moves only numeric geometry.
    if (for_set) {
        if (numeric != nullptr)
            numeric->canonical_transform(*m_geometry, transform, true);
        return;
    }
    if (numeric != nullptr)
        numeric->canonical_transform(*m_geometry, transform, false);
    else
        m_geometry->concatenate_transform(transform, canonical_reason);
    if (internal == nullptr)
        return;
    const std::int32_t n = m_geometry->n_internal_dof();
    for (std::int32_t i = 0; i < n && i < 2; ++i)
        m_geometry->concatenate_offset(internal[i], i);
}

bool KSV3_g_node::has_wild_transform() const
{
    if (m_geometry == nullptr || without_position(type()) || globals()->apply_transforms() == KSV3_AT_STATUS_3 ||
        finding_resolutions(*globals()))
        return false;
    // An angular view moves only its direction, unless it is a point's and
    // no other node carries its position.
    if (dynamic_cast<const KSV3_angular_g_node*>(this) != nullptr &&
        !(type() == KSV3_GT_POINT && position_only_partner() == nullptr))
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

void KSV3_g_node::apply_computation_undo()
{
    if (m_geometry != nullptr)
        m_geometry->apply_computation_undo();
}

void KSV3_g_node::use_dynamic_undo()
{
    if (m_geometry != nullptr && type() != marker_type)
        m_geometry->use_dynamic_undo();
}

void KSV3_g_node::toggle_with_start()
{
    if (m_geometry != nullptr)
        m_geometry->toggle_with_start();
    m_node_data->toggle_with_start();
    KSV3_basic_g_node::toggle_with_start();
}

void KSV3_g_node::toggle_with_inter()
{
    if (m_geometry != nullptr)
        m_geometry->toggle_with_inter();
    m_node_data->toggle_with_inter();
    std::swap(m_inter_int_underdef_status, m_int_underdef_status);
    KSV3_basic_g_node::toggle_with_inter();
}

void KSV3_g_node::set_inter_from_current()
{
    if (m_geometry != nullptr)
        m_geometry->set_inter_from_current();
    m_node_data->set_inter_from_current();
    m_inter_int_underdef_status = m_int_underdef_status;
    KSV3_basic_g_node::set_inter_from_current();
}

void KSV3_g_node::apply_transform(KSV3_transform_signature& signature)
{
    if ((system() && !responsible_for_geometry()) || type() == star_type || m_geometry == nullptr)
        return;
    if (!transform_output_suppressed(*m_geometry->globals())) {
        const bool regenerating = currently_regenerating();
        if (type() == KSV3_GT_SPLINE_SURFACE && !regenerating) {
            double rows[3][4];
            KSV3_transform_matrix_rows(m_geometry->transform(), rows);
            m_geometry->cache()->transform_surface(rows);
        } else if (type() == KSV3_GT_SPLINE_CURVE) {
            m_geometry->cache()->transform_curve();
            if (regenerating) {
                // The spline data takes over; it changes shape only after a
                // computed or undone drag, which no partition makes yet.
                m_geometry->set_at_identity();
                return;
            }
        }
    }
    bool changed = false;
    int value_changes = 0;
    m_geometry->apply_transform(&changed, &value_changes);
    m_geometry->KSV3_undoable_transform::set_transform(m_geometry->transform());
    if (changed) {
        if (type() == KSV3_GT_SET)
            signature.add_set_transform_output();
        else
            signature.add_g_transform_output();
    }
    signature.add_intf_changes_output(value_changes);
}

bool KSV3_g_node::require_full_transform() const
{
    if (!KSV3_basic_g_node::require_full_transform())
        return false;
    const KSV3_basic_g_node* carrier = active_in_set() ? static_cast<const KSV3_basic_g_node*>(set()) : this;
    const KSV3_subdiagram* subdiagram = carrier->resolved_in_subdiagram();
    return subdiagram == nullptr || subdiagram->full_transform();
}

void KSV3_g_node::zero()
{
    KSV3_node::zero(globals());
    if (m_si_node != nullptr)
        m_si_node->zero(globals());
}

void KSV3_g_node::zero_family_transforms()
{
    if (m_geometry != nullptr)
        m_geometry->set_at_identity();
    for (KSV3_node_iter it(m_ag_list.get()); it.cur() != nullptr; ++it) {
        KSV3_g_node* angular = static_cast<KSV3_ag_node*>(it.cur())->held_node();
        if (KSV3_geometry* g = angular->geometry())
            g->set_at_identity();
        angular->zero_family_transforms();
    }
    // Each split child zeroes itself and its own angular views.
    for (std::int32_t i = 0; KSV3_g_node* c = child(i); ++i)
        c->zero_family_transforms();
}

void KSV3_g_node::zero_family_translation()
{
    if (m_geometry != nullptr)
        m_geometry->set_at_zero_translation();
    for (KSV3_node_iter it(m_ag_list.get()); it.cur() != nullptr; ++it) {
        KSV3_g_node* angular = static_cast<KSV3_ag_node*>(it.cur())->held_node();
        if (KSV3_geometry* g = angular->geometry())
            g->set_at_zero_translation();
        angular->zero_family_translation();
    }
    for (std::int32_t i = 0; KSV3_g_node* c = child(i); ++i)
        c->zero_family_translation();
}

void KSV3_g_node::zero_transform(bool family)
{
    if (family)
        family_original().zero_family_transforms();
    else if (m_geometry != nullptr)
        m_geometry->set_at_identity();
}

void KSV3_g_node::zero_translation(bool family)
{
    if (family)
        family_original().zero_family_translation();
    else if (m_geometry != nullptr)
        m_geometry->set_at_zero_translation();
}

KSV3_transform_3d KSV3_g_node::pattern_positioning_transform(const std::vector<double>& values) const
{
    return m_node_data->pattern_positioning_transform(values);
}

KSV3_transform_3d KSV3_g_node::pattern_positioning_transform(const std::vector<std::int32_t>& indices) const
{
    return pattern_positioning_transform(std::vector<double>(indices.begin(), indices.end()));
}

KSV3_transform_3d KSV3_g_node::positioning_transform() const
{
    return m_node_data->positioning_transform();
}

bool KSV3_g_node::set_positioning_transform(const std::vector<std::int32_t>& indices,
                                            const KSV3_transform_3d& transform)
{
    return m_node_data->set_positioning_transform(indices, transform);
}

bool KSV3_g_node::relative_transform_defining() const
{
    for (KSV3_active_h_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const KSV3_d_node* d = it->d_node();
        if (d != nullptr && d->type() == EQUAL_RELATIVE_TRANSFORM_END && d->defines_relative_transform())
            return true;
    }
    return false;
}

void KSV3_g_node::set_regeneration_transform_subs()
{
    KSV3_partition* owner_partition = partition();
    if (owner_partition == nullptr)
        return;
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; ++it) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        const KSV3_d_node* d = link->d_node();
        if (d == nullptr || !d->dependence() || link->other() == nullptr)
            continue;
        KSV3_g_node* far = link->other()->gnode();
        if (far != nullptr && far->copy_data().original() != far)
            owner_partition->add_transform_substitution(far);
    }
}

bool KSV3_g_node::regenerate_during_compute(bool refresh_help)
{
    set_regeneration_transform_subs();
    const bool shaped = apply_shape_change(0, 0);
    if (KSV3_partition* owner_partition = partition())
        owner_partition->clear_transform_substitutions();
    if (!shaped)
        return false;
    // The dimension data keep no cached help data yet, so a refresh of the
    // help data of the bonds (and of the split children's bonds) has
    // nothing to renew.
    static_cast<void>(refresh_help);
    return true;
}

bool KSV3_g_node::responsible_for_geometry() const
{
    return m_copy_data->original() == this;
}

KSV3_g_node& KSV3_g_node::family_original()
{
    KSV3_g_node* whole = whole_node();
    return whole != nullptr ? *whole : *this;
}
