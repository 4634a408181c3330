#pragma once
// The geometry-utility facade: boxes, point containment and ray firing for
// single primitives of the model, in model coordinates, and the host's
// geometry-utility call-backs.

#include "kernel/api/tpx_enums.h"
#include "kernel/api/tpx_facade.h"

struct TPX_GUF_register;
struct TPX_NODE;

class TPX_GU : public TPX_facade {
public:
    using TPX_facade::TPX_facade;

    TPX_OUTCOME register_frustum_functions(TPX_GUF_register* table);
    TPX_OUTCOME enquire_frustum_functions(TPX_GUF_register* table);

    // The primitive's box placed through the instance (null for none):
    // minimum x, y, z then maximum x, y, z. ERROR, with (0, 0, 0), when the
    // primitive has no box, and with the box unplaced for a primitive that
    // cannot be placed (a vertex). The outputs are always written.
    TPX_OUTCOME get_box(TPX_NODE* primitive, TPX_NODE* instance, double box[6]);
    // The box unplaced and the transform that places it; ERROR with six
    // zeros and the identity when there is no box.
    TPX_OUTCOME get_box_with_transform(TPX_NODE* primitive, TPX_NODE* instance, double box[6], double transform[4][4]);
    // Whether a model point lies inside the face seen through the instance:
    // 1 inside, 0 outside or on the boundary.
    TPX_OUTCOME point_in_face(TPX_NODE* face, TPX_NODE* instance, double point[3], int* inside);
    // Where a model ray meets the face: the hit flag, the point and the
    // surface parameters of the hit (0 without one).
    TPX_OUTCOME ray_through_face(TPX_NODE* face, TPX_NODE* instance, double origin[3], double direction[3], int* hit,
                                 double point[3], double* first, double* second);
};
