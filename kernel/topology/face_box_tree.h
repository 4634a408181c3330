#pragma once
// The faces of a set gathered by their boxes for quick box searches; the set
// owns it and frees it whenever its geometry changes.

#include "kernel/foundation/typed_stack.h"

class TPX_face;

struct TPX_face_box_tree {
    QV_typed_stack<TPX_face> faces;
};
