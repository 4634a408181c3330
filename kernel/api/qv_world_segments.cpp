// The world's edge segmentation: an edge's interval lists combined by the
// world's switches and cut by the segment cache; lists of component edges
// mapped onto their composite; the segment structures each hidden-line run
// renews.

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/enter_leave.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/curve.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/edge_data.h"
#include "kernel/hidden_line/enter_leave_ppair.h"
#include "kernel/hidden_line/gensil.h"
#include "kernel/hidden_line/regional_pairs.h"
#include "kernel/hidden_line/seg_x_seg_view.h"
#include "kernel/hidden_line/segment_pair_table.h"
#include "kernel/topology/compound_edge.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/set.h"

#include <vector>

TPX_segmentation_cache* QV_world::segment_edge_lists(TPX_edge* edge, TPX_instance_set* instance,
                                                     const TPX_segment_lists& lists, bool restrict_to_outline)
{
    TPX_segment_lists cut = lists;
    // Working copies live until the cut is made.
    QV_enter_leave within(res);
    QV_enter_leave visible(res);
    QV_enter_leave own_hidden(res);
    QV_enter_leave other_occluded(res);
    QV_enter_leave own_occluded(res);
    if (restrict_to_outline) {
        if (lists.local_outline)
            within.merge(*lists.local_outline, true);
        for (const QV_enter_leave_ppair* regional : lists.regional)
            if (regional)
                within.merge(*regional, false);
        if (!within.is_true()) {
            const auto restrict = [&within](const QV_enter_leave* list, QV_enter_leave& copy) {
                if (!list)
                    return list;
                copy = *list;
                copy.merge(within, true);
                return static_cast<const QV_enter_leave*>(&copy);
            };
            cut.visible = restrict(lists.visible, visible);
            cut.own_hidden = restrict(lists.own_hidden, own_hidden);
            cut.other_occluded = restrict(lists.other_occluded, other_occluded);
            cut.own_occluded = restrict(lists.own_occluded, own_occluded);
        }
    }
    // A silhouette curve may be cut on its march where that is safe.
    const QV_gensil_approximation_scope approximation(edge->geometry());
    if (!segment_cache.segment(edge, instance, cut, periodic_segments))
        return nullptr;
    return &segment_cache;
}

namespace {

// The edge's set draws it plainly: neither drawing-mode bit is set.
bool drawn_plainly(const TPX_edge& edge)
{
    return !edge.set() || edge.set()->plain_drawing();
}

// The lists of the edge's data for the instance as the world's switches
// select them (the regional pair lists viewed through pairs while regional
// faces are set) and the crossing parameters.
void collect_lists(const QV_world& world, TPX_edge& edge, TPX_instance_set* instance, const QV_edge_data& data,
                   TPX_segment_lists& lists, QV_enter_leave_ppair (&pairs)[2])
{
    if (const QV_enter_leave* visible = data.get(QV_edge_data::visible))
        lists.visible = visible;
    lists.own_hidden = data.get(QV_edge_data::self_hidden);
    // Where only the world's setting answered, the edge's own answer
    // decides while occlusion is active.
    bool defaulted = false;
    const bool occludable = edge.can_be_occluded(instance, &defaulted);
    if (occludable || (defaulted && world.occlusion_active && edge.can_be_occluded_complex())) {
        lists.other_occluded = data.get(QV_edge_data::occluded);
        lists.own_occluded = data.get(QV_edge_data::own_occluded);
    }
    if (world.local_outline)
        lists.local_outline = data.get(QV_edge_data::local_outline);
    if (world.global_outline_mode != TPX_GLOBAL_OUTLINE_MODE_OFF)
        lists.global_outline = data.get(QV_edge_data::outline);
    if (world.has_regional_faces())
        for (int i = 0; i < 2; ++i)
            if (const QV_regional_pairs* regional = data.regional(i)) {
                pairs[i] = regional->view();
                lists.regional[i] = &pairs[i];
            }
    lists.crossings = data.crossings().data();
    lists.crossing_count = static_cast<int>(data.crossings().size());
}

// The suppression answer 1 of an edge's own record: its visibility lists
// hold only within its outlines. Any other answer is the plain class.
bool held_within_outlines(const TPX_edge& edge)
{
    return edge.is_suppressed() == QV_NO;
}

} // namespace

TPX_segmentation_cache* QV_world::segment_edge(TPX_edge* edge, TPX_instance_set* instance)
{
    if (edge->am_i_a(TPX_COMPOUND_EDGE))
        return segment_composite_edge(static_cast<TPX_compound_edge*>(edge), instance);
    QV_enter_leave empty(res);
    TPX_segment_lists lists;
    lists.visible = &empty;
    QV_enter_leave_ppair pairs[2];
    bool restrict_to_outline = false;
    if (const QV_edge_data* data = edge->retrieve_stored_qv_data(instance)) {
        collect_lists(*this, *edge, instance, *data, lists, pairs);
        restrict_to_outline = drawn_plainly(*edge) && held_within_outlines(*edge);
    }
    return segment_edge_lists(edge, instance, lists, restrict_to_outline);
}

void QV_world::map_component_lists(TPX_compound_edge* edge, TPX_instance_set* instance)
{
    QV_edge_data* data = edge->provide_qv_data_for_instance(instance);
    if (!data)
        return;
    QV_edge_data::record kinds[6] = {QV_edge_data::visible, QV_edge_data::occluded, QV_edge_data::own_occluded,
                                     QV_edge_data::self_hidden};
    int kind_count = 4;
    if (local_outline)
        kinds[kind_count++] = QV_edge_data::local_outline;
    if (global_outline_mode != TPX_GLOBAL_OUTLINE_MODE_OFF)
        kinds[kind_count++] = QV_edge_data::outline;
    // Each pass assembles the lists afresh: a list holds until a piece says
    // otherwise.
    for (int k = 0; k < kind_count; ++k)
        if (QV_enter_leave* list = data->get(kinds[k]))
            list->empty();
    // The regional lists start outside, and the crossings are gathered
    // afresh from the pieces.
    const bool regional = has_regional_faces();
    if (regional)
        for (int r = 0; r < 2; ++r)
            if (QV_regional_pairs* pairs = data->provide_regional(r))
                *pairs = QV_regional_pairs(res->resabs());
    std::vector<double> crossings;
    bool complete = true;
    const std::int32_t count = edge->piece_count();
    for (std::int32_t i = 0; i < count; ++i) {
        TPX_edge* piece = edge->piece(i);
        const QV_edge_data* piece_data = piece->retrieve_stored_qv_data(instance);
        if (!piece_data || !piece_data->computed()) {
            complete = false;
            continue;
        }
        // The piece's range on the compound edge's curve.
        QV_cvec from(edge->curve(), piece->local_start_cvec().pvec());
        QV_cvec to(edge->curve(), piece->local_end_cvec().pvec());
        if (!edge->curve()->parameterise_cvec(from) || !edge->curve()->parameterise_cvec(to)) {
            complete = false;
            continue;
        }
        const double range[2] = {from.t(), to.t()};
        const QV_cvec point(piece->curve());
        const QV_cvec composite_point(edge->curve());
        for (int k = 0; k < kind_count; ++k)
            if (const QV_enter_leave* list = piece_data->get(kinds[k]))
                map_component_list(data->provide(kinds[k]), list, i == 0, i == count - 1, point, composite_point,
                                   range);
        if (regional)
            for (int r = 0; r < 2; ++r)
                if (const QV_regional_pairs* pairs = piece_data->regional(r))
                    map_component_pairs(data->provide_regional(r), pairs, i == 0, i == count - 1, point,
                                        composite_point, range);
        for (double t : piece_data->crossings()) {
            QV_cvec on_component(piece->curve(), t, 0);
            QV_cvec on_composite(edge->curve(), on_component.pvec());
            if (edge->curve()->parameterise_cvec(on_composite))
                crossings.push_back(on_composite.t());
        }
    }
    data->crossings() = std::move(crossings);
    edge->set_uptodate(complete);
}

TPX_segmentation_cache* QV_world::segment_composite_edge(TPX_compound_edge* edge, TPX_instance_set* instance)
{
    edge->establish_qv_table();
    if (!edge->is_uptodate())
        map_component_lists(edge, instance);
    QV_enter_leave empty(res);
    TPX_segment_lists lists;
    lists.visible = &empty;
    QV_enter_leave_ppair pairs[2];
    bool restrict_to_outline = false;
    if (const QV_edge_data* data = edge->retrieve_stored_qv_data(instance)) {
        collect_lists(*this, *edge, instance, *data, lists, pairs);
        // The pieces are the edges the faces hold, so they carry the
        // answers; one piece outside the plain class restricts the whole.
        bool all_plain = true;
        for (std::int32_t i = 0; i < edge->piece_count() && all_plain; ++i)
            all_plain = !held_within_outlines(*edge->piece(i));
        restrict_to_outline = drawn_plainly(*edge) && !all_plain;
    }
    return segment_edge_lists(edge, instance, lists, restrict_to_outline);
}

bool QV_world::map_component_list(QV_enter_leave* target, const QV_enter_leave* component, bool first, bool last,
                                  const QV_cvec& point, const QV_cvec& composite_point, const double* range) const
{
    if (!target || !component)
        return false;
    if (component->is_true())
        return true;
    QV_enter_leave working(point.get_res());
    // Each change of the component's value, at the same place on the
    // composite's curve.
    for (std::int32_t i = 0; i < component->n_crossings(); ++i) {
        QV_cvec on_component(point.curve(), component->crossing_point(i), 0);
        QV_cvec on_composite(composite_point.curve(), on_component.pvec());
        if (composite_point.curve() && composite_point.curve()->parameterise_cvec(on_composite))
            working.add_crossing_point(on_composite.t());
    }
    // Beyond the component's piece the working list holds, so the target
    // keeps its values there.
    if (!last && !component->end_logical())
        working.add_crossing_point(range[1]);
    bool start = component->start_logical();
    if (!first && !start) {
        working.add_crossing_point(range[0]);
        start = true;
    }
    working.set_start_logical(start, 0);
    target->merge(working, true);
    return true;
}

bool QV_world::map_component_pairs(QV_regional_pairs* target, const QV_regional_pairs* component, bool first, bool last,
                                   const QV_cvec& point, const QV_cvec& composite_point, const double* range) const
{
    if (!target || !component)
        return false;
    QV_regional_pairs working(res->resabs());
    // A piece that starts inside opens its pair at its start on the
    // composite; the component list stands for the face it is inside.
    if (component->start()) {
        if (first)
            working.set_start(true);
        else
            working.add_crossing(range[0], component);
    }
    for (int i = 0; i < component->crossing_count(); ++i) {
        QV_cvec on_component(point.curve(), component->crossing(i), 0);
        QV_cvec on_composite(composite_point.curve(), on_component.pvec());
        if (composite_point.curve() && composite_point.curve()->parameterise_cvec(on_composite))
            working.add_crossing(on_composite.t(), component->entered(i));
    }
    if (!last && component->end())
        working.add_crossing(range[1], nullptr);
    target->merge_or(working);
    return true;
}

bool QV_world::new_segment_table(TPX_segment_pair_table** table)
{
    TPX_delete(*table);
    *table = TPX_new<TPX_segment_pair_table>();
    return *table != nullptr;
}

void QV_world::renew_segment_structures()
{
    new_segment_table(&segment_table);
    segment_cache.reset();
    TPX_delete(seg_x_seg_view);
    seg_x_seg_view = TPX_new<QV_seg_x_seg_view>(&view);
}

void QV_world::reset_segment_structures()
{
    if (segment_table)
        segment_table->empty();
    segment_cache.reset();
    if (seg_x_seg_view)
        seg_x_seg_view->reset();
}
