// KSV3_dimension_system: lists, statuses, host pointers and associations of
// equations, radii, variables and parameter nodes. Handles are the nodes'
// addresses seen as their basic class: an equation or radius as a v_node, a
// variable or parameter as a basic geometry node.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/counted_journal.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/graph/d_node.h"
#include "solid/graph/e_node.h"
#include "solid/graph/p_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journalling.h"

namespace {

KSV3_graph_api& api(const KSV3_dimension_system& system)
{
    return *system.implementation().graph_api();
}

KSV3_e_node* equation_of(e_node* handle)
{
    return handle != nullptr ? reinterpret_cast<KSV3_v_node*>(handle)->enode() : nullptr;
}

KSV3_r_node* radius_of(r_node* handle)
{
    return handle != nullptr ? reinterpret_cast<KSV3_v_node*>(handle)->rnode() : nullptr;
}

KSV3_variable_g_node* variable_of(v_node* handle)
{
    return handle != nullptr ? reinterpret_cast<KSV3_basic_g_node*>(handle)->variable_gnode() : nullptr;
}

KSV3_p_node* parameter_of(p_node* handle)
{
    return handle != nullptr ? dynamic_cast<KSV3_p_node*>(reinterpret_cast<KSV3_basic_g_node*>(handle)) : nullptr;
}

// Node arrays filled through the solver's node types: the handles are the
// same addresses seen as the base class at the start of each node.
template <class Node, class Handle>
Node** as_nodes(Handle** handles)
{
    return reinterpret_cast<Node**>(handles);
}

const void* address(const void* p)
{
    return p;
}

} // namespace

int KSV3_dimension_system::list_e_nodes(int count, e_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::list_e_nodes", "KSV3_list_e_nodes");
    KSV3_journalling& j = call.record();
    j << count << address(nodes) << address(pointers) << jendl;
    const int result = api(*this).list_e_nodes(count, as_nodes<KSV3_e_node>(nodes), pointers);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::list_r_nodes(int count, r_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::list_r_nodes", "KSV3_list_r_nodes");
    KSV3_journalling& j = call.record();
    j << count << address(nodes) << address(pointers) << jendl;
    const int result = api(*this).list_r_nodes(count, as_nodes<KSV3_r_node>(nodes), pointers);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::list_v_nodes(int count, v_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::list_v_nodes", "KSV3_list_v_nodes");
    KSV3_journalling& j = call.record();
    j << count << address(nodes) << address(pointers) << jendl;
    const int result = api(*this).list_v_nodes(count, as_nodes<KSV3_variable_g_node>(nodes), pointers);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

KSV3_d_node_status KSV3_dimension_system::status(e_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::status", "KSV3_status_e");
    KSV3_journalling& j = call.record();
    j << address(node) << jendl;
    const KSV3_d_node_status result = api(*this).status(static_cast<const KSV3_v_node*>(equation_of(node)));
    j << address(node) << returning << result << jendl;
    return result;
}

KSV3_d_node_status KSV3_dimension_system::status(r_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::status", "KSV3_status_r");
    KSV3_journalling& j = call.record();
    j << address(node) << jendl;
    const KSV3_d_node_status result = api(*this).status(static_cast<const KSV3_v_node*>(radius_of(node)));
    j << address(node) << returning << result << jendl;
    return result;
}

KSV3_g_node_status KSV3_dimension_system::status(v_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::status", "KSV3_status_v");
    KSV3_journalling& j = call.record();
    j << address(node) << jendl;
    const KSV3_g_node_status result = api(*this).status(static_cast<const KSV3_basic_g_node*>(variable_of(node)));
    j << address(node) << returning << result << jendl;
    return result;
}

KSV3_g_node_status KSV3_dimension_system::status(p_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::status", "KSV3_status_p");
    KSV3_journalling& j = call.record();
    j << address(node) << jendl;
    const KSV3_g_node_status result = api(*this).status(static_cast<const KSV3_p_node*>(parameter_of(node)));
    j << address(node) << returning << result << jendl;
    return result;
}

void* KSV3_dimension_system::application_pointer(e_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::application_pointer", "KSV3_application_pointer_e");
    KSV3_journalling& j = call.record();
    j << address(node) << jendl;
    void* result = api(*this).application_pointer(static_cast<const KSV3_v_node*>(equation_of(node)));
    j << address(node) << returning << address(result) << jendl;
    return result;
}

void* KSV3_dimension_system::application_pointer(r_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::application_pointer", "KSV3_application_pointer_r");
    KSV3_journalling& j = call.record();
    j << address(node) << jendl;
    void* result = api(*this).application_pointer(static_cast<const KSV3_v_node*>(radius_of(node)));
    j << address(node) << returning << address(result) << jendl;
    return result;
}

void* KSV3_dimension_system::application_pointer(v_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::application_pointer", "KSV3_application_pointer_v");
    KSV3_journalling& j = call.record();
    j << address(node) << jendl;
    void* result = api(*this).application_pointer(static_cast<const KSV3_basic_g_node*>(variable_of(node)));
    j << address(node) << returning << address(result) << jendl;
    return result;
}

void* KSV3_dimension_system::application_pointer(p_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::application_pointer", "KSV3_application_pointer_p");
    KSV3_journalling& j = call.record();
    j << address(node) << jendl;
    void* result = api(*this).application_pointer(static_cast<const KSV3_p_node*>(parameter_of(node)));
    j << address(node) << returning << address(result) << jendl;
    return result;
}

double KSV3_dimension_system::value(v_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::value", "KSV3_enquire_value");
    KSV3_journalling& j = call.record();
    j << address(node) << jendl;
    const double result = api(*this).value(variable_of(node));
    j << address(node) << returning << result << jendl;
    return result;
}

int KSV3_dimension_system::get_v_of_e(e_node* node, int count, v_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_v_of_e", "KSV3_get_v_of_e");
    KSV3_journalling& j = call.record();
    j << address(node) << count << address(nodes) << address(pointers) << jendl;
    const int result =
        api(*this).get_v_of_e(equation_of(node), count, as_nodes<KSV3_variable_g_node>(nodes), pointers);
    j << address(node);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::get_e_of_v(v_node* node, int count, e_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_e_of_v", "KSV3_get_e_of_v");
    KSV3_journalling& j = call.record();
    j << address(node) << count << address(nodes) << address(pointers) << jendl;
    const int result = api(*this).get_e_of_v(variable_of(node), count, as_nodes<KSV3_e_node>(nodes), pointers);
    j << address(node);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::list_p_nodes(int count, p_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::list_p_nodes", "KSV3_list_p_nodes");
    KSV3_journalling& j = call.record();
    j << count << address(nodes) << address(pointers) << jendl;
    const int result = api(*this).list_p_nodes(count, as_nodes<KSV3_p_node>(nodes), pointers);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::list_passive_g_nodes(int count, g_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::list_passive_g_nodes", "KSV3_list_passive_g_nodes");
    KSV3_journalling& j = call.record();
    j << count << address(nodes) << address(pointers) << jendl;
    const int result = api(*this).list_passive_g_nodes(count, as_nodes<KSV3_basic_g_node>(nodes), pointers);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::list_biased_g_nodes(int mask, int count, g_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::list_biased_g_nodes", "KSV3_list_biased_g_nodes");
    KSV3_journalling& j = call.record();
    j << mask << count << address(nodes) << address(pointers) << jendl;
    const int result = api(*this).list_biased_g_nodes(mask, count, as_nodes<KSV3_basic_g_node>(nodes), pointers);
    j << mask;
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::list_biased_p_nodes(int mask, int count, p_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::list_biased_p_nodes", "KSV3_list_biased_p_nodes");
    KSV3_journalling& j = call.record();
    j << mask << count << address(nodes) << address(pointers) << jendl;
    const int result = api(*this).list_biased_p_nodes(mask, count, as_nodes<KSV3_p_node>(nodes), pointers);
    j << mask;
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::list_biased_v_nodes(int mask, int count, v_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::list_biased_v_nodes", "KSV3_list_biased_v_nodes");
    KSV3_journalling& j = call.record();
    j << mask << count << address(nodes) << address(pointers) << jendl;
    const int result = api(*this).list_biased_v_nodes(mask, count, as_nodes<KSV3_variable_g_node>(nodes), pointers);
    j << mask;
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::get_d_of_p(p_node* node, int count, d_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_d_of_p", "KSV3_get_d_of_p");
    KSV3_journalling& j = call.record();
    j << address(node) << count << address(nodes) << address(pointers) << jendl;
    const int result = api(*this).get_d_of_p(parameter_of(node), count, as_nodes<KSV3_d_node>(nodes), pointers);
    j << address(node);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::get_p_of_d(d_node* node, int count, p_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_p_of_d", "KSV3_get_p_of_d");
    KSV3_journalling& j = call.record();
    j << address(node) << count << address(nodes) << address(pointers) << jendl;
    const int result = api(*this).get_p_of_d(KSV3_dimension_of(node), count, as_nodes<KSV3_p_node>(nodes), pointers);
    j << address(node);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::get_p_of_g(g_node* node, int count, p_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_p_of_g", "KSV3_get_p_of_g");
    KSV3_journalling& j = call.record();
    j << address(node) << count << address(nodes) << address(pointers) << jendl;
    const int result =
        api(*this).get_p_of_g(KSV3_geometry_node_of(node), count, as_nodes<KSV3_p_node>(nodes), pointers);
    j << address(node);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::get_r_of_g(g_node* node, int count, r_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_r_of_g", "KSV3_get_r_of_g");
    KSV3_journalling& j = call.record();
    j << address(node) << count << address(nodes) << address(pointers) << jendl;
    const int result = api(*this).get_r_of_g(KSV3_basic_of(node), count, as_nodes<KSV3_r_node>(nodes), pointers);
    j << address(node);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

namespace {

// The result line of a single enquiry: the node, what each out-pointer
// holds, then the result.
void write_single(KSV3_journalling& j, const void* node, void* const* found, void* const* pointer, int result)
{
    j << node;
    contents(j, found);
    contents(j, pointer) << returning << result << jendl;
}

} // namespace

int KSV3_dimension_system::get_d_of_v(v_node* node, d_node** dimension, void** pointer)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_d_of_v", "KSV3_get_d_of_v");
    KSV3_journalling& j = call.record();
    j << address(node) << address(dimension) << address(pointer) << jendl;
    const int result = api(*this).get_d_of_v(variable_of(node), as_nodes<KSV3_d_node>(dimension), pointer);
    write_single(j, node, reinterpret_cast<void* const*>(dimension), pointer, result);
    return result;
}

int KSV3_dimension_system::get_r_of_v(v_node* node, r_node** transform, void** pointer)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_r_of_v", "KSV3_get_r_of_v");
    KSV3_journalling& j = call.record();
    j << address(node) << address(transform) << address(pointer) << jendl;
    const int result = api(*this).get_r_of_v(variable_of(node), as_nodes<KSV3_r_node>(transform), pointer);
    write_single(j, node, reinterpret_cast<void* const*>(transform), pointer, result);
    return result;
}

int KSV3_dimension_system::get_v_of_d(d_node* node, v_node** variable, void** pointer)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_v_of_d", "KSV3_get_v_of_d");
    KSV3_journalling& j = call.record();
    j << address(node) << address(variable) << address(pointer) << jendl;
    const int result =
        api(*this).get_v_of_d(KSV3_dimension_of(node), as_nodes<KSV3_variable_g_node>(variable), pointer);
    write_single(j, node, reinterpret_cast<void* const*>(variable), pointer, result);
    return result;
}

int KSV3_dimension_system::get_v_of_r(r_node* node, v_node** variable, void** pointer)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_v_of_r", "KSV3_get_v_of_r");
    KSV3_journalling& j = call.record();
    j << address(node) << address(variable) << address(pointer) << jendl;
    const int result = api(*this).get_v_of_d(radius_of(node), as_nodes<KSV3_variable_g_node>(variable), pointer);
    write_single(j, node, reinterpret_cast<void* const*>(variable), pointer, result);
    return result;
}

int KSV3_dimension_system::get_g_of_p(p_node* node, g_node** geometry, void** pointer)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_g_of_p", "KSV3_get_g_of_p");
    KSV3_journalling& j = call.record();
    j << address(node) << address(geometry) << address(pointer) << jendl;
    const int result = api(*this).get_g_of_p(parameter_of(node), as_nodes<KSV3_basic_g_node>(geometry), pointer);
    write_single(j, node, reinterpret_cast<void* const*>(geometry), pointer, result);
    return result;
}

int KSV3_dimension_system::get_g_of_r(r_node* node, g_node** geometry, void** pointer)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_g_of_r", "KSV3_get_g_of_r");
    KSV3_journalling& j = call.record();
    j << address(node) << address(geometry) << address(pointer) << jendl;
    const int result = api(*this).get_g_of_r(radius_of(node), as_nodes<KSV3_basic_g_node>(geometry), pointer);
    write_single(j, node, reinterpret_cast<void* const*>(geometry), pointer, result);
    return result;
}
