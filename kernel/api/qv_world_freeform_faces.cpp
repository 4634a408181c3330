// The world's side of the model definition for faces on surfaces the host
// describes in its own terms: B-spline surfaces loaded from the host, facet
// nets read when needed, and generic surfaces the host evaluates.

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/bspline_surface.h"
#include "kernel/output/netsurface.h"
#include "kernel/topology/face.h"
#include "kernel/topology/facetted_face.h"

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
    if (surface->is_rolling_ball(&spine, &radius, &flag)) {
        // The rolling-ball surface and face are not part of this build.
        TPX_delete(face);
        return TPX_OUTCOME_NOT_INSTALLED;
    }
    TPX_face* listed = face;
    faces.push(listed);
    simplify_face(&listed);
    note_surface_simplification();
    *out = listed;
    return TPX_OUTCOME_OK;
}
