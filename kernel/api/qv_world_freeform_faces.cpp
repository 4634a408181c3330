// The world's side of the model definition for faces on surfaces the host
// describes in its own terms: B-spline surfaces loaded from the host, facet
// nets read when needed, and generic surfaces the host evaluates.

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/bspline_surface.h"
#include "kernel/geometry/rolling_ball_surface.h"
#include "kernel/output/netsurface.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/facetted_face.h"
#include "kernel/topology/rolling_ball_face.h"

namespace {

// A new face of kind Face on a new surface of kind Surface, under a fresh
// tag. On failure nothing made is left behind.
template <class Face, class Surface>
TPX_OUTCOME new_face_on_new_surface(QV_world* world, TPX_AG* ag, Surface*& surface, Face*& face)
{
    const int tag = world->new_tag();
    if (tag == 0)
        return TPX_OUTCOME_TOO_MANY_ENTITIES;
    surface = TPX_new<Surface>(ag, world);
    if (!surface)
        return TPX_OUTCOME_ERROR;
    face = TPX_new<Face>(ag, tag, surface, world, nullptr);
    if (!face) {
        TPX_delete(surface);
        return TPX_OUTCOME_ERROR;
    }
    return TPX_OUTCOME_OK;
}

} // namespace

void QV_world::note_surface_simplification()
{
    // The count says whether later work may use a simpler surface.
    simplified_surface_count = surface_simplification == TPX_SURFACE_SIMPLIFICATION_ON ? 1 : 2;
}

TPX_OUTCOME QV_world::add_bspline_face(TPX_AG* ag, TPX_face** out)
{
    TPX_bspline_surface* surface = nullptr;
    TPX_generic_face* face = nullptr;
    if (const TPX_OUTCOME made = new_face_on_new_surface(this, ag, surface, face); made != TPX_OUTCOME_OK)
        return made;
    // A surface whose data did not load is no surface: the face goes too.
    if (const TPX_OUTCOME loaded = surface->set_from_frustum(ag); loaded != TPX_OUTCOME_OK) {
        TPX_delete(face);
        return loaded;
    }
    TPX_face* listed = face;
    faces.push(listed);
    simplify_face(&listed);
    note_surface_simplification();
    *out = listed;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::add_facet_face(TPX_AG* ag, TPX_face** out)
{
    QV_netsurface* surface = nullptr;
    TPX_facetted_face* face = nullptr;
    if (const TPX_OUTCOME made = new_face_on_new_surface(this, ag, surface, face); made != TPX_OUTCOME_OK)
        return made;
    faces.push(face);
    *out = face;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::add_generic_face(TPX_AG* ag, TPX_face** out)
{
    QV_gensurface* surface = nullptr;
    TPX_generic_face* face = nullptr;
    if (const TPX_OUTCOME made = new_face_on_new_surface(this, ag, surface, face); made != TPX_OUTCOME_OK)
        return made;
    TPX_AG* spine = nullptr;
    double radius = 0.0;
    bool flag = false;
    if (surface->is_rolling_ball(&spine, &radius, &flag))
        return add_rolling_ball_face(face, spine, radius, flag, out);
    TPX_face* listed = face;
    faces.push(listed);
    simplify_face(&listed);
    note_surface_simplification();
    *out = listed;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::add_rolling_ball_face(TPX_face* face, TPX_AG* spine_ag, double radius, bool flag, TPX_face** out)
{
    mark_model_changed();
    TPX_EDGE_TYPE type = TPX_EDGE_TYPE_UNKNOWN;
    TPX_edge* spine = nullptr;
    if (callback_manager->QV_FQV_edge_type(application_pointer, spine_ag, &type) != TPX_F_OUTCOME_OK ||
        type < TPX_EDGE_TYPE_LINE || type > TPX_EDGE_TYPE_GENERIC ||
        add_edge_of_type(spine_ag, type, false, &spine) != TPX_OUTCOME_OK) {
        report_primitive_problem(*face, " failure to add rolling ball spine edge");
        face->set_corrupt(TPX_CORRUPT_FACE_DATA);
        faces.push(face);
        note_surface_simplification();
        *out = face;
        return TPX_OUTCOME_OK;
    }
    spine->set_tolerant_data_from_frustum();
    // The face owns its spine, whose tag number goes to the next primitive.
    TPX_edge* last = nullptr;
    edges.pop(&last);
    --tag_counter;
    TPX_AG* const ag = face->get_ap();
    const std::int32_t tag = face->get_tag();
    TPX_delete(face);
    auto* surface = TPX_new<QV_rolling_ball_surface>(ag, spine->curve(), radius, flag);
    int parameterised = 0;
    TPX_rolling_ball_face* made =
        surface ? TPX_new<TPX_rolling_ball_face>(ag, tag, spine, surface, this, &parameterised) : nullptr;
    if (!made) {
        TPX_delete(surface);
        TPX_delete(spine);
        return TPX_OUTCOME_ERROR;
    }
    if (parameterised) {
        surface->prepare();
        spine->set_rolling_ball_spine();
    } else {
        report_primitive_problem(*made, " bad rolling ball surface parameterisation");
        made->set_corrupt(TPX_CORRUPT_FACE_DATA);
    }
    faces.push(made);
    note_surface_simplification();
    *out = made;
    return TPX_OUTCOME_OK;
}
