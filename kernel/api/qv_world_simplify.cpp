// The world's simplified geometry: generic and B-spline edges and faces are
// exchanged for the line, circle or plane they are found to be, and a
// simplified primitive is made generic again from the host's data. The new
// primitive takes the old one's tag, handle and place in every list.

#include "kernel/api/qv_world.h"
#include "kernel/diagnostics/simplify.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/bspline_curve.h"
#include "kernel/geometry/bspline_surface.h"
#include "kernel/geometry/freeform_surface.h"
#include "kernel/geometry/gencurve.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/instance_set.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"
#include "kernel/topology/tpx_node.h"

namespace {

// Replaces the entry in the list, keeping its place; false when absent.
template <class T> bool replace_in(QV_typed_stack<T>& list, T* old_entry, T* new_entry)
{
    for (std::int32_t i = 0; i < list.size(); ++i) {
        T* entry = nullptr;
        if (list.examine(&entry, i) && entry == old_entry)
            return list.replace(new_entry, i);
    }
    return false;
}

// The two primitives exchange their handles; each handle then leads to the
// primitive that holds it.
void exchange_handles(TPX_primitive* a, TPX_primitive* b)
{
    TPX_NODE* node_a = a->get_tpx_node_int();
    TPX_NODE* node_b = b->get_tpx_node_int();
    a->set_tpx_node_int(node_b);
    b->set_tpx_node_int(node_a);
    if (node_a)
        node_a->primitive = b;
    if (node_b)
        node_b->primitive = a;
}

bool analytic_curve(const TPX_edge& edge)
{
    return edge.curve() && edge.curve()->analytic();
}

bool analytic_surface(const TPX_face& face)
{
    return face.surface() && face.surface()->analytic();
}

int swapped_sense(int sense)
{
    return sense == TPX_EDGE_FACE_SENSE_LEFT_SIDED    ? TPX_EDGE_FACE_SENSE_RIGHT_SIDED
           : sense == TPX_EDGE_FACE_SENSE_RIGHT_SIDED ? TPX_EDGE_FACE_SENSE_LEFT_SIDED
                                                      : sense;
}

// The arcs of the compound edge that the arc's edge is a piece of, on the
// old face, move to the new one.
void move_compound_arcs(const TPX_sarc* arc, const TPX_face* old_face, TPX_face* new_face)
{
    TPX_edge* compound = arc->edge() ? arc->edge()->parent_edge() : nullptr;
    TPX_sarc* first = compound ? compound->first_sarc() : nullptr;
    for (TPX_sarc* walk = first; walk; walk = walk->next() == first ? nullptr : walk->next())
        if (walk->face() == old_face)
            walk->set_face(new_face);
}

} // namespace

bool QV_world::curve_simplification_applies(const TPX_edge& edge) const
{
    return (curve_simplification == TPX_CURVE_SIMPLIFICATION_LINEARLY_SCALED ||
            curve_simplification == TPX_CURVE_SIMPLIFICATION_ALL) &&
           edge.can_be_simplified();
}

bool QV_world::replace_edge(TPX_edge* old_edge, TPX_edge* new_edge)
{
    if (TPX_sarc* first = old_edge->first_sarc()) {
        // The arcs move over, chain and all.
        new_edge->set_first_sarc(first);
        old_edge->set_first_sarc(nullptr);
        TPX_sarc* arc = first;
        do {
            arc->set_edge(new_edge);
            if (!new_edge->is_hierarchically_analytic()) {
                arc->face()->set_hierarchically_analytic(false);
                if (TPX_set* set = arc->face()->set())
                    set->set_hierarchically_analytic(false);
            }
            arc = arc->next();
        } while (arc && arc != first);
    } else if (TPX_set* set = old_edge->set()) {
        if (!new_edge->is_hierarchically_analytic())
            set->set_hierarchically_analytic(false);
    }
    // An edge with arcs may be listed in its set too: the list must not
    // keep the old edge, which is destroyed.
    if (TPX_set* set = old_edge->set())
        replace_in(set->edges(), old_edge, new_edge);
    replace_in(edges, old_edge, new_edge);
    return true;
}

void QV_world::exchange_edge(TPX_edge* old_edge, TPX_edge* new_edge)
{
    const bool counted = old_edge->first_fin() != nullptr;
    replace_edge(old_edge, new_edge);
    new_edge->copy_tolerant_vertex_data(*old_edge);
    exchange_handles(old_edge, new_edge);
    if (TPX_set* set = old_edge->set()) {
        new_edge->set_set(set);
        // A set counts the non-analytic edges its faces use.
        if (counted && analytic_curve(*old_edge) != analytic_curve(*new_edge)) {
            if (analytic_curve(*new_edge))
                set->uncount_non_analytic_edge();
            else
                set->count_non_analytic_edge();
        }
    }
    TPX_delete(old_edge);
}

void QV_world::exchange_face(TPX_face* old_face, TPX_face* new_face)
{
    const bool flip = old_face->get_simp_reversed() != new_face->get_simp_reversed();
    for (std::int32_t i = 0; i < old_face->get_fins().size(); ++i) {
        TPX_fin* fin = nullptr;
        old_face->get_fins().examine(&fin, i);
        fin->set_face(new_face);
        if (flip)
            fin->set_sense(swapped_sense(fin->sense()));
        new_face->add_fin(fin);
    }
    old_face->get_fins().clear();
    for (std::int32_t i = 0; i < old_face->get_props().size(); ++i) {
        TPX_prop* prop = nullptr;
        old_face->get_props().examine(&prop, i);
        prop->set_face(new_face);
        new_face->get_props().push(prop);
    }
    old_face->get_props().clear();
    // A compound edge's own arcs on the face, which the face does not list,
    // move with its pieces'.
    for (std::int32_t i = 0; i < new_face->get_fins().size(); ++i) {
        TPX_fin* fin = nullptr;
        new_face->get_fins().examine(&fin, i);
        move_compound_arcs(fin, old_face, new_face);
    }
    for (std::int32_t i = 0; i < new_face->get_props().size(); ++i) {
        TPX_prop* prop = nullptr;
        new_face->get_props().examine(&prop, i);
        move_compound_arcs(prop, old_face, new_face);
    }
    new_face->set_sense(old_face->get_sense());
    replace_in(faces, old_face, new_face);
    exchange_handles(old_face, new_face);
    if (TPX_set* set = old_face->set()) {
        replace_in(set->faces(), old_face, new_face);
        new_face->set_set(set);
        if (!new_face->is_hierarchically_analytic())
            set->set_hierarchically_analytic(false);
        if (analytic_surface(*old_face) != analytic_surface(*new_face)) {
            if (analytic_surface(*new_face))
                set->remove_generic_face();
            else
                set->add_generic_face();
        }
    }
    TPX_delete(old_face);
}

bool QV_world::generic_copy_of_edge(TPX_edge* edge, TPX_edge** out)
{
    *out = edge;
    const TPX_simplification_data* data = edge->simplification_data();
    if (!data)
        return false;
    QV_track* curve = nullptr;
    if (data->original_type == QV_GENCURVE) {
        curve = TPX_new<QV_gencurve>(this, data->start_t, data->end_t);
    } else if (data->original_type == QV_BSPLINE_CURVE) {
        auto* bspline = TPX_new<TPX_bspline_curve>(this, data->start_t, data->end_t);
        if (bspline && bspline->set_from_frustum(edge->get_ap()) != TPX_OUTCOME_OK) {
            TPX_delete(bspline);
            return false;
        }
        curve = bspline;
    }
    if (!curve)
        return false;
    QV_cvec start(curve, edge->local_start_cvec().pvec()), end(curve, edge->local_end_cvec().pvec());
    start.t(data->start_t);
    end.t(data->end_t);
    TPX_edge* copy = TPX_new<TPX_generic_edge>(edge->get_ap(), edge->get_tag(), curve, start, end, this, nullptr);
    if (!copy) {
        TPX_delete(curve);
        return false;
    }
    copy->copy_tolerant_vertex_data(*edge);
    *out = copy;
    return true;
}

bool QV_world::generic_copy_of_face(TPX_face* face, TPX_face** out)
{
    *out = face;
    const TPX_simplification_data* data = face->simplification_data();
    if (!data)
        return false;
    QV_freeform_surface* surface = nullptr;
    if (data->original_type == QV_GENSURFACE) {
        surface = TPX_new<QV_gensurface>(face->get_ap(), this);
    } else if (data->original_type == QV_BSPLINE_SURFACE) {
        auto* bspline = TPX_new<TPX_bspline_surface>(face->get_ap(), this);
        if (bspline && bspline->set_from_frustum(face->get_ap()) != TPX_OUTCOME_OK) {
            TPX_delete(bspline);
            return false;
        }
        surface = bspline;
    }
    if (!surface)
        return false;
    TPX_face* copy = TPX_new<TPX_generic_face>(face->get_ap(), face->get_tag(), surface, this, nullptr);
    if (!copy) {
        TPX_delete(surface);
        return false;
    }
    copy->set_sense(face->get_sense());
    *out = copy;
    return true;
}

bool QV_world::simplify_edge_between(TPX_edge** edge, const QV_cvec& start, const QV_cvec& end)
{
    TPX_edge* current = *edge;
    QV_curve* simpler = nullptr;
    TPX_simplification_data data;
    if (!TPX_simplify_curve(*current->curve(), start, end, &simpler, &data))
        return true; // nothing simpler: the edge stays as it is
    QV_cvec new_start(simpler, start.pvec()), new_end(simpler, end.pvec());
    TPX_edge* made = nullptr;
    if (simpler->identify() == QV_LINE) {
        made =
            TPX_new<TPX_linear_edge>(current->get_ap(), current->get_tag(), simpler, new_start, new_end, this, nullptr);
    } else {
        new_start.t(0.0); // the circle starts at the edge's start
        made = TPX_new<TPX_circular_edge>(current->get_ap(), current->get_tag(), simpler, new_start, new_end, this,
                                          nullptr);
    }
    if (!made) {
        TPX_delete(simpler);
        return false;
    }
    if (!made->set_simplification_data(data)) {
        TPX_delete(made);
        return false;
    }
    exchange_edge(current, made);
    *edge = made;
    return true;
}

bool QV_world::simplify_edge(TPX_edge** edge)
{
    if ((*edge)->is_simplified()) {
        TPX_edge* copy = nullptr;
        if (!generic_copy_of_edge(*edge, &copy))
            return false;
        exchange_edge(*edge, copy);
        *edge = copy;
    }
    if (analytic_curve(**edge))
        return false;
    if (!curve_simplification_applies(**edge))
        return true;
    return simplify_edge_between(edge, (*edge)->local_start_cvec(), (*edge)->local_end_cvec());
}

bool QV_world::simplify_face_now(TPX_face** face)
{
    TPX_face* current = *face;
    QV_surface* simpler = nullptr;
    TPX_simplification_data data;
    if (!TPX_simplify_surface(*current->surface(), &simpler, &data))
        return true; // nothing simpler: the face stays as it is
    TPX_face* made = TPX_new<TPX_planar_face>(current->get_ap(), current->get_tag(), simpler, this, nullptr);
    if (!made) {
        TPX_delete(simpler);
        return false;
    }
    if (!made->set_simplification_data(data)) {
        TPX_delete(made);
        return false;
    }
    exchange_face(current, made);
    *face = made;
    return true;
}

bool QV_world::simplify_face(TPX_face** face)
{
    if ((*face)->is_simplified()) {
        TPX_face* copy = nullptr;
        if (!generic_copy_of_face(*face, &copy))
            return false;
        exchange_face(*face, copy);
        *face = copy;
    }
    if (analytic_surface(**face))
        return false;
    const QV_geometry_type kind = (*face)->surface()->identify();
    if (surface_simplification != TPX_SURFACE_SIMPLIFICATION_ON ||
        (kind != QV_GENSURFACE && kind != QV_BSPLINE_SURFACE))
        return true;
    return simplify_face_now(face);
}

bool QV_world::resimplify_edge(TPX_edge** edge, const QV_cvec* start, const QV_cvec* end, bool)
{
    const TPX_simplification_data* data = (*edge)->simplification_data();
    const int kind = data ? data->original_type : (*edge)->curve()->identify();
    if (kind != QV_GENCURVE && kind != QV_BSPLINE_CURVE)
        return false;
    if (data) {
        TPX_edge* copy = nullptr;
        if (!generic_copy_of_edge(*edge, &copy))
            return true;
        exchange_edge(*edge, copy);
        *edge = copy;
    }
    // The given ends, on the generic curve.
    QV_cvec from((*edge)->curve(), (start ? *start : (*edge)->local_start_cvec()).pvec());
    QV_cvec to((*edge)->curve(), (end ? *end : (*edge)->local_end_cvec()).pvec());
    from.t(start && start->t_is_set() ? start->t() : (*edge)->local_start_cvec().t());
    to.t(end && end->t_is_set() ? end->t() : (*edge)->local_end_cvec().t());
    simplify_edge_between(edge, from, to);
    return true;
}

bool QV_world::resimplify_face(TPX_face** face, bool)
{
    const TPX_simplification_data* data = (*face)->simplification_data();
    const int kind = data ? data->original_type : (*face)->surface()->identify();
    if (kind != QV_GENSURFACE && kind != QV_BSPLINE_SURFACE)
        return false;
    if (data) {
        TPX_face* copy = nullptr;
        if (!generic_copy_of_face(*face, &copy))
            return true;
        exchange_face(*face, copy);
        *face = copy;
    }
    simplify_face_now(face);
    return true;
}

bool QV_world::unsimplify_changed_edge(TPX_edge** edge, bool resimplify)
{
    if ((*edge)->is_simplified()) {
        TPX_edge* copy = nullptr;
        if (!generic_copy_of_edge(*edge, &copy))
            return false;
        exchange_edge(*edge, copy);
        *edge = copy;
    }
    if (resimplify)
        simplify_edge(edge);
    return true;
}

bool QV_world::unsimplify_changed_face(TPX_face** face)
{
    if ((*face)->is_simplified()) {
        TPX_face* copy = nullptr;
        if (!generic_copy_of_face(*face, &copy))
            return false;
        exchange_face(*face, copy);
        *face = copy;
    }
    simplify_face(face);
    return true;
}

bool QV_world::simplify_all(bool curves, bool surfaces)
{
    bool ok = true;
    for (std::int32_t i = 0; i < instance_sets.size(); ++i) {
        TPX_instance_set* instance = nullptr;
        if (instance_sets.examine(&instance, i)) {
            instance->mark_qv_region_for_recompute();
            instance->log_imprint_change(interpenetration_edges);
        }
    }
    for (std::int32_t i = 0; i < reference_sets.size(); ++i) {
        TPX_set* set = nullptr;
        if (!reference_sets.examine(&set, i) || !set)
            continue;
        set->erase_replica_sets();
        if (!set->simplify_primitives(curves, surfaces))
            ok = false;
        // The simplified faces have new boxes.
        set->set_faces_boxed(false);
        set->destroy_face_boxes_tree();
    }
    for (std::int32_t i = 0; i < sets.size(); ++i) {
        TPX_set* set = nullptr;
        if (!sets.examine(&set, i) || !set)
            continue;
        if (!set->simplify_primitives(curves, surfaces))
            ok = false;
        set->destroy_face_boxes_tree();
    }
    return ok;
}
