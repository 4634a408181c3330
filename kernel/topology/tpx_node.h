#pragma once
// The handle by which the host names a model entity: one field leading back
// to the primitive.

class TPX_primitive;

struct TPX_NODE {
    TPX_primitive* primitive;
};

// The kernel's own name for the handle: a handle is its own node.
using TPX_node_int = TPX_NODE;
