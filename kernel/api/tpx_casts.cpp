#include "kernel/api/tpx_casts.h"

#include "kernel/foundation/typed_stack.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"
#include "kernel/topology/tpx_node.h"
#include "kernel/topology/vertex.h"

TPX_NODE* cast_tpx_node(TPX_primitive* primitive)
{
    return primitive ? primitive->get_tpx_node_int() : nullptr;
}

TPX_NODE* cast_tpx_node(TPX_vertex* vertex)
{
    return cast_tpx_node(static_cast<TPX_primitive*>(vertex));
}

TPX_NODE* cast_tpx_node(TPX_edge* edge)
{
    return cast_tpx_node(static_cast<TPX_primitive*>(edge));
}

TPX_NODE* cast_tpx_node(TPX_face* face)
{
    return cast_tpx_node(static_cast<TPX_primitive*>(face));
}

TPX_NODE* cast_tpx_node(TPX_set* set)
{
    return cast_tpx_node(static_cast<TPX_primitive*>(set));
}

TPX_NODE* cast_tpx_node(TPX_instance_set* instance)
{
    return cast_tpx_node(static_cast<TPX_primitive*>(instance));
}

TPX_NODE* cast_tpx_node(TPX_NODE* node)
{
    return node;
}

TPX_NODE* cast_TPX_node_int(TPX_NODE* node)
{
    return node;
}

TPX_primitive* TPX_cast_TPX_primitive(TPX_NODE* node)
{
    return node ? node->primitive : nullptr;
}

TPX_primitive* cast_TPX_primitive(TPX_NODE* node)
{
    return TPX_cast_TPX_primitive(node);
}

namespace {

template <class T> T* as(TPX_NODE* node)
{
    return static_cast<T*>(TPX_cast_TPX_primitive(node));
}

template <class T> void cast_array(TPX_array<T*>& out, TPX_NODE** nodes)
{
    for (std::uint64_t i = 0; i < out.count; ++i)
        out.items[i] = nodes ? as<T>(nodes[i]) : nullptr;
}

} // namespace

TPX_vertex* cast_TPX_vertex(TPX_NODE* node)
{
    return as<TPX_vertex>(node);
}

TPX_edge* cast_TPX_edge(TPX_NODE* node)
{
    return as<TPX_edge>(node);
}

TPX_linear_edge* cast_TPX_linear_edge(TPX_NODE* node)
{
    return as<TPX_linear_edge>(node);
}

TPX_circular_edge* cast_TPX_circular_edge(TPX_NODE* node)
{
    return as<TPX_circular_edge>(node);
}

TPX_elliptical_edge* cast_TPX_elliptical_edge(TPX_NODE* node)
{
    return as<TPX_elliptical_edge>(node);
}

TPX_generic_edge* cast_TPX_generic_edge(TPX_NODE* node)
{
    return as<TPX_generic_edge>(node);
}

TPX_edge* cast_TPX_polygonal_edge(TPX_NODE* node)
{
    return as<TPX_edge>(node);
}

TPX_face* cast_TPX_face(TPX_NODE* node)
{
    return as<TPX_face>(node);
}

// The analytic face kinds share their class template's base.
TPX_face* cast_TPX_planar_face(TPX_NODE* node)
{
    return as<TPX_face>(node);
}

TPX_face* cast_TPX_cylindrical_face(TPX_NODE* node)
{
    return as<TPX_face>(node);
}

TPX_face* cast_TPX_conical_face(TPX_NODE* node)
{
    return as<TPX_face>(node);
}

TPX_face* cast_TPX_spherical_face(TPX_NODE* node)
{
    return as<TPX_face>(node);
}

TPX_face* cast_TPX_toroidal_face(TPX_NODE* node)
{
    return as<TPX_face>(node);
}

TPX_generic_face* cast_TPX_generic_face(TPX_NODE* node)
{
    return as<TPX_generic_face>(node);
}

TPX_face* cast_TPX_facetted_face(TPX_NODE* node)
{
    return as<TPX_face>(node);
}

TPX_set* cast_TPX_set(TPX_NODE* node)
{
    return as<TPX_set>(node);
}

TPX_instance_set* cast_TPX_instance_set(TPX_NODE* node)
{
    return as<TPX_instance_set>(node);
}

void cast_TPX_edge_array(TPX_array<TPX_edge*>& out, TPX_NODE** nodes)
{
    cast_array(out, nodes);
}

void cast_TPX_face_array(TPX_array<TPX_face*>& out, TPX_NODE** nodes)
{
    cast_array(out, nodes);
}

void cast_TPX_instance_set_array(TPX_array<TPX_instance_set*>& out, TPX_NODE** nodes)
{
    cast_array(out, nodes);
}

int collect_instances_of_set(TPX_set* reference_set, const QV_typed_stack<TPX_instance_set>& list,
                             QV_typed_stack<TPX_instance_set>* out)
{
    int pushed = 0;
    for (std::int32_t i = 0; i < list.size(); ++i) {
        TPX_instance_set* instance = nullptr;
        list.examine(&instance, i);
        if (instance->what_type_of_set() == 2 && instance->set() == reference_set) {
            out->push(instance);
            ++pushed;
        }
    }
    return pushed;
}
