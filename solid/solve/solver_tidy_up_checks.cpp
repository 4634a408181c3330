// The checks of the tidy-up that go beyond the dimensions: splines with
// curve-length conditions, points keeping their order along curves, the
// copies moved onto their sources, and the spline bookkeeping between
// compute passes.

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/curve_point_order.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/regenerate_during_compute.h"
#include "solid/graph/v_node.h"
#include "solid/solve/node_list_walk.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"
#include "solid/splines/spline_g_node_data.h"

#include <algorithm>

namespace {

// The spline kinds whose control points a failed curve-length check releases.
bool released_kind(const KSV3_spline_g_node_data& data) noexcept
{
    return data.check().kind == 2 || data.check().kind == 3;
}

// The spline data of a spline curve node whose conditions take part in the solve.
KSV3_spline_g_node_data* active_spline(KSV3_basic_g_node& node)
{
    const KSV3_g_node* g = node.gnode();
    if (g == nullptr || !node.a_spline_curve())
        return nullptr;
    KSV3_spline_g_node_data* data = g->spline_g_node();
    return data != nullptr && data->conditions_active() ? data : nullptr;
}

// Every spline curve of the partition with its data.
template <class Visit> void each_spline(KSV3_partition& partition, Visit visit)
{
    KSV3_each_g({partition.unknown_list(), partition.resolved_list(), partition.unresolved_list()},
                [&](KSV3_basic_g_node& node) {
                    KSV3_g_node* g = node.gnode();
                    if (g == nullptr || !node.a_spline_curve())
                        return;
                    if (KSV3_spline_g_node_data* data = g->spline_g_node())
                        visit(*g, *data);
                });
}

// Whether a curve-length dimension bonded to the spline fails: its far end
// is not consistent, or it does not hold.
bool curve_length_failed(const KSV3_g_node& spline)
{
    for (KSV3_node_iter it(spline.h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        KSV3_d_node* d = link->d_node();
        if (d == nullptr || d->type() != CLSTAR_CURVE)
            continue;
        const KSV3_h_node* far = link->other();
        const KSV3_basic_g_node* other = far != nullptr ? far->geometry_node() : nullptr;
        if ((other != nullptr && other->status() == KSV3_NS_NOT_CONSISTENT_UNKNOWN) || !d->satisfied(true, nullptr))
            return true;
    }
    return false;
}

} // namespace

bool KSV3_solver::post_solve_check_csc_splines()
{
    KSV3_g_node_list* resolved = m_partition->resolved_list();
    KSV3_each_g({resolved}, [](KSV3_basic_g_node& node) {
        if (KSV3_spline_g_node_data* data = active_spline(node))
            data->prepare_check();
    });
    bool ok = true;
    for (KSV3_node_iter it(resolved); ok && it.cur() != nullptr; it.next()) {
        auto& node = *static_cast<KSV3_basic_g_node*>(it.cur());
        KSV3_spline_g_node_data* data = active_spline(node);
        if (data == nullptr)
            continue;
        if ((data->check().flags & KSV3_spline_check::failed_bit) != 0) {
            m_partition->reset_all_transforms();
            KSV3_each_g({resolved}, [](KSV3_basic_g_node& other) {
                if (active_spline(other) != nullptr)
                    KSV3_regenerate_during_compute(*other.gnode(), true);
            });
            data->update_check(data->check().state, data->check().flags);
            node.set_output_status(KSV3_G_NOT_CONSISTENT_UNKNOWN);
            ok = false;
        } else if (curve_length_failed(*node.gnode())) {
            if (released_kind(*data))
                for (KSV3_spline_control_point& point : data->control_points())
                    point.freedom = KSV3_BS_CP_FREEDOM_FREE;
            node.set_output_status(KSV3_G_NOT_CONSISTENT_UNKNOWN);
            ok = false;
        }
    }
    const double resnor = m_globals->resnor();
    KSV3_each_g({resolved}, [resnor](KSV3_basic_g_node& node) {
        KSV3_spline_g_node_data* data = active_spline(node);
        if (data == nullptr || !released_kind(*data))
            return;
        const double tolerance = data->check().tolerance;
        double error = 0.0;
        if (!data->own_check(&error) && error > resnor * std::max(tolerance, 1.0) + tolerance)
            data->update_check(4, data->check().flags | KSV3_spline_check::over_tolerance_bit);
    });
    KSV3_each_g({resolved, m_partition->unresolved_list()}, [](KSV3_basic_g_node& node) {
        KSV3_spline_g_node_data* data = active_spline(node);
        if (data == nullptr)
            return;
        for (KSV3_node_iter it(node.h_list()); it.cur() != nullptr; it.next()) {
            KSV3_d_node* d = static_cast<KSV3_h_node*>(it.cur())->d_node();
            double value = 0.0;
            if (d != nullptr && d->type() == CLSTAR_CURVE && d->effective_value(&value, false))
                data->check().cached_effective_value = value;
        }
    });
    return ok;
}

bool KSV3_solver::post_solved_satisfied_point_order()
{
    if (!m_globals->user_settings()->point_order_on_curve())
        return true;
    const bool detailed = m_globals->user_settings()->version_number() != KSV3_STATUS_VERSION_240;
    bool answer = true;
    KSV3_each_v({m_partition->dimension_list()}, [&](KSV3_v_node& node) {
        KSV3_d_node* d = node.dnode();
        if (d == nullptr || !(node.external() || node.system(true) || node.ksv_status() == KSV3_D_SOLVED))
            return;
        if (KSV3_point_order_on_curve_satisfied(*d))
            return;
        node.set_output_status(detailed ? KSV3_D_NOT_CONSISTENT_UNKNOWN : KSV3_D_NOT_CONSISTENT);
        for (KSV3_g_node* end : {d->gact(), d->goth()})
            if (end != nullptr)
                end->set_output_status(detailed ? KSV3_G_NOT_CONSISTENT_UNKNOWN : KSV3_G_NOT_CONSISTENT);
        answer = false;
    });
    return answer && point_order_from_set_on_curve_satisfied();
}

bool KSV3_solver::point_order_from_set_on_curve_satisfied()
{
    constexpr std::int32_t curve_types[] = {10, 3, 9};
    for (const std::int32_t type : curve_types) {
        bool ok = true;
        KSV3_each_g({m_partition->unknown_list(), m_partition->resolved_list(), m_partition->unresolved_list()},
                    [&](KSV3_basic_g_node& node) {
                        if (ok && node.type() == type && node.gnode() != nullptr)
                            ok = KSV3_set_on_curve_satisfied_helper(*node.gnode());
                    });
        if (!ok)
            return false;
    }
    return true;
}

void KSV3_solver::cache_splines_data(KSV3_cached_spline_data kind)
{
    each_spline(*m_partition, [kind](KSV3_g_node& g, KSV3_spline_g_node_data& data) {
        if (KSV3_geometry* geometry = g.geometry())
            geometry->cache_data(kind);
        data.cache(kind);
    });
}

void KSV3_solver::reset_all_splines()
{
    constexpr std::uint32_t restoring_kinds = 0x180be15eu;
    each_spline(*m_partition, [this](KSV3_g_node& g, KSV3_spline_g_node_data& data) {
        if (data.rigidity() != 0 && g.si_node(true) == nullptr) {
            g.zero_transform(false);
            g.reset_spline_data();
        } else if ((g.type_bp() & restoring_kinds) != 0) {
            const KSV3_temp_apply_transforms start(m_globals, KSV3_AT_STATUS_0);
            data.restore_cached(0);
        }
    });
}

void KSV3_solver::reset_splines_updated()
{
    each_spline(*m_partition, [](KSV3_g_node&, KSV3_spline_g_node_data& data) { data.check().updated = false; });
}

void KSV3_solver::merge_final_transforms()
{
    KSV3_each_g({m_partition->resolved_list(), m_partition->unresolved_list()}, [](KSV3_basic_g_node& node) {
        KSV3_g_node* g = node.gnode();
        if (g == nullptr)
            return;
        const KSV3_g_node* source = g->copy_data().original();
        if (source == nullptr || source == g || g->geometry() == nullptr || source->geometry() == nullptr)
            return;
        const KSV3_transform_3d move = source->geometry()->transform() * g->geometry()->transform().inverse();
        g->geometry()->concatenate_rigid(move);
        if (node.radial())
            g->geometry()->set_radius(source->geometry()->radius());
    });
}
