#pragma once
// Between the host's handles and the kernel's primitives. The casts accept
// null and answer null; they do not check the primitive's kind: a caller
// that needs a kind asks the primitive.

#include <cstdint>

class TPX_primitive;
class TPX_vertex;
class TPX_edge;
class TPX_linear_edge;
class TPX_circular_edge;
class TPX_elliptical_edge;
class TPX_generic_edge;
class TPX_generic_face;
class TPX_face;
class TPX_set;
class TPX_instance_set;
class QV_stack;
template <class T> class QV_typed_stack;
struct TPX_NODE;

// A counted array of elements, as the collision service hands them over.
template <class T> struct TPX_array {
    std::uint64_t count = 0;
    T* items = nullptr;
};

TPX_NODE* cast_tpx_node(TPX_primitive* primitive);
TPX_NODE* cast_tpx_node(TPX_vertex* vertex);
TPX_NODE* cast_tpx_node(TPX_edge* edge);
TPX_NODE* cast_tpx_node(TPX_face* face);
TPX_NODE* cast_tpx_node(TPX_set* set);
TPX_NODE* cast_tpx_node(TPX_instance_set* instance);
// A node is its own handle (TPX_node_int is TPX_NODE): both answer it.
TPX_NODE* cast_tpx_node(TPX_NODE* node);
TPX_NODE* cast_TPX_node_int(TPX_NODE* node);

TPX_primitive* TPX_cast_TPX_primitive(TPX_NODE* node);
TPX_primitive* cast_TPX_primitive(TPX_NODE* node);
TPX_vertex* cast_TPX_vertex(TPX_NODE* node);
TPX_edge* cast_TPX_edge(TPX_NODE* node);
TPX_linear_edge* cast_TPX_linear_edge(TPX_NODE* node);
TPX_circular_edge* cast_TPX_circular_edge(TPX_NODE* node);
TPX_elliptical_edge* cast_TPX_elliptical_edge(TPX_NODE* node);
TPX_generic_edge* cast_TPX_generic_edge(TPX_NODE* node);
// Polygonal edges are edges of the generic family's base class.
TPX_edge* cast_TPX_polygonal_edge(TPX_NODE* node);
TPX_face* cast_TPX_face(TPX_NODE* node);
TPX_face* cast_TPX_planar_face(TPX_NODE* node);
TPX_face* cast_TPX_cylindrical_face(TPX_NODE* node);
TPX_face* cast_TPX_conical_face(TPX_NODE* node);
TPX_face* cast_TPX_spherical_face(TPX_NODE* node);
TPX_face* cast_TPX_toroidal_face(TPX_NODE* node);
TPX_generic_face* cast_TPX_generic_face(TPX_NODE* node);
TPX_face* cast_TPX_facetted_face(TPX_NODE* node);
TPX_set* cast_TPX_set(TPX_NODE* node);
TPX_instance_set* cast_TPX_instance_set(TPX_NODE* node);

// Item i becomes the primitive of nodes[i] for every i below the count;
// every item becomes null when nodes is null.
void cast_TPX_edge_array(TPX_array<TPX_edge*>& out, TPX_NODE** nodes);
void cast_TPX_face_array(TPX_array<TPX_face*>& out, TPX_NODE** nodes);
void cast_TPX_instance_set_array(TPX_array<TPX_instance_set*>& out, TPX_NODE** nodes);

// Pushes every instance of the reference set found in the list, in list
// order, and answers how many it pushed.
int collect_instances_of_set(TPX_set* reference_set, const QV_typed_stack<TPX_instance_set>& list,
                             QV_typed_stack<TPX_instance_set>* out);
