// The world's regional faces: owning the table, turning it into view
// regions before a hidden-line run, and the plane test of straight edges.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_view_region.h"
#include "kernel/foundation/analytic_values.h"
#include "kernel/foundation/box3.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/cvec.h"
#include "kernel/hidden_line/regional_faces.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"

#include <algorithm>

void QV_world::set_regional_faces(TPX_regional_faces* faces)
{
    if (faces == regional_faces)
        return;
    TPX_delete(regional_faces);
    regional_faces = faces;
    invalidate_hidden_line();
}

void QV_world::destroy_regional_faces()
{
    TPX_delete(regional_faces);
    regional_faces = nullptr;
}

bool QV_world::has_regional_faces() const
{
    return regional_faces && !regional_faces->empty();
}

void QV_world::build_regional_boxes()
{
    if (!has_regional_faces())
        return;
    const double resabs = res->resabs();
    for (const TPX_regional_faces::entry& entry : regional_faces->entries()) {
        if (!entry.primitive || !entry.primitive->box_valid())
            continue;
        for (const TPX_regional_faces::face_entry& listed : entry.faces) {
            TPX_face* face = listed.face;
            if (TPX_set* set = face->set())
                set->load();
            const QV_transform3* transform = listed.instance ? listed.instance->my_transform() : face->my_transform();
            const TPX_view_region entry_region(*entry.primitive->my_box(), transform, view, *res);
            const TPX_view_region face_region(*face->my_box(), transform, view, *res);
            for (std::int32_t v = 0; v < volume_boxes.size(); ++v) {
                TPX_view_region* volume = nullptr;
                if (!volume_boxes.examine(&volume, v) || !volume)
                    continue;
                if ((compute_volume_restricts && face_region.meets(*volume, resabs)) ||
                    entry_region.meets(*volume, resabs)) {
                    if (auto* copy = TPX_new<TPX_view_region>(entry_region))
                        regional_boxes.push(copy);
                    break;
                }
            }
        }
    }
}

bool QV_world::edge_passes_plane_test(TPX_edge* edge, const QV_pla3& plane) const
{
    const QV_curve* curve = edge->curve();
    if (!curve || curve->identify() != QV_LINE)
        return true;
    if (edge->box_valid())
        return static_cast<const QV_line*>(curve)->view_plane_test(plane, *edge->my_box());
    // Until the edge has its box, the box of its ends holds the straight edge.
    const QV_vec3 a = edge->local_start_cvec().pvec();
    const QV_vec3 b = edge->local_end_cvec().pvec();
    const QV_box3 ends(QV_vec3(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)),
                       QV_vec3(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)));
    return static_cast<const QV_line*>(curve)->view_plane_test(plane, ends);
}
