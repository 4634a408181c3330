// The world's filters of a hidden-line or interpenetration run: which
// instance pairs can interpenetrate, and whether an edge lies in the region
// the run computes.

#include "kernel/api/qv_world.h"
#include "kernel/foundation/box3.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/xbox3.h"
#include "kernel/geometry/edge_data.h"
#include "kernel/geometry/res_calculation.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"

namespace {

// The answers kept in the edge's volume-of-interest field.
constexpr int inside = 0;
constexpr int outside = 1;
constexpr int undecided = 2;

bool boxes_intersect(const QV_box3& a, const QV_box3& b, double resabs)
{
    return a.min.x - b.max.x <= resabs && b.min.x - a.max.x <= resabs && a.min.y - b.max.y <= resabs &&
           b.min.y - a.max.y <= resabs && a.min.z - b.max.z <= resabs && b.min.z - a.max.z <= resabs;
}

// The model-space box of the instance's active interpenetration faces (all
// its faces when the whole set is active); unset when it has none.
QV_box3 active_face_box(TPX_instance_set& instance, const QV_resolution& resolution)
{
    QV_box3 box;
    box.unset_box();
    TPX_set* set = instance.set();
    if (!set)
        return box;
    const QV_transform3* placement = instance.my_transform();
    const QV_res_calculation calculation(&resolution);
    QV_typed_stack<TPX_face>& faces = set->faces();
    for (std::int32_t i = 0; i < faces.size(); ++i) {
        TPX_face* face = nullptr;
        if (!faces.examine(&face, i) || !face || !face->box_valid())
            continue;
        if (!instance.active_interpenetration_set() && !face->is_active_interpenetration())
            continue;
        // A set placed as itself carries its placement on its faces.
        const QV_transform3* seen = instance.am_i_a(TPX_SET) ? face->my_transform() : placement;
        box.extend_box(calculation.aligned_box(QV_xbox3(*face->my_box(), seen)));
    }
    return box;
}

} // namespace

bool QV_world::instance_boxes_clash(TPX_instance_set* a, TPX_instance_set* b, const QV_box3& box_a,
                                    const QV_box3& box_b) const
{
    const double resabs = res->resabs();
    if (!boxes_intersect(box_a, box_b, resabs))
        return false;
    bool any_active = false;
    for (std::int32_t i = 0; i < instance_sets.size() && !any_active; ++i) {
        TPX_instance_set* instance = nullptr;
        any_active = instance_sets.examine(&instance, i) && instance && instance->active_interpenetration_faces();
    }
    if (!any_active)
        return true;
    const bool a_active = a->active_interpenetration_faces();
    const bool b_active = b->active_interpenetration_faces();
    if (required_interpenetration == TPX_REQUIRED_INTERPENETRATION_ACTIVE_ACTIVE) {
        if (!a_active || !b_active)
            return false;
        const QV_box3 active_a = active_face_box(*a, *res);
        const QV_box3 active_b = active_face_box(*b, *res);
        return active_a.is_valid() && active_b.is_valid() && boxes_intersect(active_a, active_b, resabs);
    }
    if (!a_active && !b_active)
        return false;
    if (a_active) {
        const QV_box3 active_a = active_face_box(*a, *res);
        if (active_a.is_valid() && boxes_intersect(active_a, box_b, resabs))
            return true;
    }
    if (b_active) {
        const QV_box3 active_b = active_face_box(*b, *res);
        if (active_b.is_valid() && boxes_intersect(box_a, active_b, resabs))
            return true;
    }
    return false;
}

bool QV_world::classify_edge_for_region(TPX_edge* edge)
{
    if (edge->is_voi_computable() == undecided) {
        QV_edge_data* data = edge->provide_qv_data();
        if (!data)
            return false;
        TPX_fin* first = edge->first_fin();
        TPX_face* face = first ? first->face() : nullptr;
        int answer = undecided;
        if (compute_volume_restricts && !volume_boxes.empty()) {
            // The instance of the edge's face, else the set owning the edge;
            // the region-box building marked it in the region or not.
            TPX_instance_set* owner = face ? face->owning_set() : edge->owning_set();
            if (owner) {
                if (!instance_in_region(owner))
                    answer = outside;
                else if (regional_boxes.empty() || primitive_in_volume_region(owner, nullptr, true))
                    answer = inside;
            } else {
                answer = outside;
                for (TPX_fin* fin = first; fin; fin = fin->next() == first ? nullptr : fin->next())
                    if (fin->face() && instance_in_region(fin->face()->owning_set()))
                        answer = inside;
                data->set_voi_computable(answer);
                return false;
            }
        }
        if (answer == undecided) {
            if (face)
                answer = face->is_outside_voi() ? outside : inside;
            else
                answer = primitive_in_volume_region(edge, nullptr, true) ? inside : outside;
        }
        data->set_voi_computable(answer);
    }
    return edge->is_voi_computable() == inside;
}
