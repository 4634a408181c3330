#include "kernel/api/qv_world.h"
#include "kernel/topology/face.h"

void QV_world::flag_unsplittable_faces()
{
    for (std::int32_t i = 0; i < faces.size(); ++i) {
        TPX_face* face = nullptr;
        if (faces.examine(&face, i) && face->am_i_a(TPX_FACETTED_FACE) &&
            !(face->has_boundary() && face->boundary_closed()))
            face->set_corrupt(TPX_CORRUPT_UNSPLITTABLE_FACE);
    }
}
