// KSV3_dimension_system: adding dimensions about a reference geometry, on
// parameter nodes and with bounds, relative transforms, equations and
// variables, and erasing those kinds. Handles are the nodes' addresses
// seen as their basic class: an equation or relative transform as a v node,
// a variable or parameter as a basic geometry node.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/graph/d_node.h"
#include "solid/graph/e_node.h"
#include "solid/graph/p_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/journalling.h"

namespace {

KSV3_graph_api& api(const KSV3_dimension_system& system)
{
    return *system.implementation().graph_api();
}

const void* address(const void* p)
{
    return p;
}

KSV3_e_node* equation_of(e_node* handle)
{
    return handle != nullptr ? reinterpret_cast<KSV3_v_node*>(handle)->enode() : nullptr;
}

KSV3_r_node* transform_of(r_node* handle)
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

template <class Handle> Handle* handle_of(KSV3_v_node* node)
{
    return reinterpret_cast<Handle*>(node);
}

v_node* handle_of(KSV3_variable_g_node* node)
{
    return reinterpret_cast<v_node*>(static_cast<KSV3_basic_g_node*>(node));
}

} // namespace

d_node* KSV3_dimension_system::add_d(void* application, g_node* first, g_node* second, g_node* reference)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_d", "KSV3_add_d3");
    KSV3_journalling& j = call.record();
    j << application << address(first) << address(second) << address(reference) << jendl;
    d_node* result = KSV3_handle_of(api(*this).add_d(application, KSV3_geometry_node_of(first),
                                                     KSV3_geometry_node_of(second), KSV3_basic_of(reference),
                                                     nullptr));
    j << application << address(first) << address(second) << address(reference) << returning << address(result)
      << jendl;
    return result;
}

d_node* KSV3_dimension_system::add_d(void* application, p_node* first, p_node* second)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_d", "KSV3_add_dp");
    KSV3_journalling& j = call.record();
    j << application << address(first) << address(second) << jendl;
    d_node* result = KSV3_handle_of(api(*this).add_d(application, parameter_of(first), parameter_of(second)));
    j << application << address(first) << address(second) << returning << address(result) << jendl;
    return result;
}

d_node* KSV3_dimension_system::add_bounded_d(void* application, g_node* first, g_node* second)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_bounded_d", "KSV3_add_bounded_d");
    KSV3_journalling& j = call.record();
    j << application << address(first) << address(second) << jendl;
    d_node* result = KSV3_handle_of(
        api(*this).add_bounded_d(application, KSV3_geometry_node_of(first), KSV3_geometry_node_of(second)));
    j << application << address(first) << address(second) << returning << address(result) << jendl;
    return result;
}

r_node* KSV3_dimension_system::add_r(void* application, g_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_r", "KSV3_add_r");
    KSV3_journalling& j = call.record();
    j << application << address(node) << jendl;
    r_node* result = handle_of<r_node>(api(*this).add_r(application, KSV3_basic_of(node), nullptr));
    j << application << address(node) << returning << address(result) << jendl;
    return result;
}

e_node* KSV3_dimension_system::add_e(void* application)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_e", "KSV3_add_e");
    KSV3_journalling& j = call.record();
    j << application << jendl;
    e_node* result = handle_of<e_node>(api(*this).add_e(application));
    j << application << returning << address(result) << jendl;
    return result;
}

e_node* KSV3_dimension_system::add_e(void* application, double constant)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_e", "KSV3_add_e_const");
    KSV3_journalling& j = call.record();
    j << application << constant << jendl;
    e_node* result = handle_of<e_node>(api(*this).add_e(application, constant));
    j << application << constant << returning << address(result) << jendl;
    return result;
}

v_node* KSV3_dimension_system::add_v(void* application)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_v", "KSV3_add_v");
    KSV3_journalling& j = call.record();
    j << application << jendl;
    v_node* result = handle_of(api(*this).add_v(application));
    j << application << returning << address(result) << jendl;
    return result;
}

v_node* KSV3_dimension_system::add_v(void* application, d_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_v", "KSV3_add_vd");
    KSV3_journalling& j = call.record();
    j << application << address(node) << jendl;
    v_node* result = handle_of(api(*this).add_v(application, KSV3_dimension_of(node)));
    j << application << address(node) << returning << address(result) << jendl;
    return result;
}

v_node* KSV3_dimension_system::add_v(void* application, r_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_v", "KSV3_add_vr");
    KSV3_journalling& j = call.record();
    j << application << address(node) << jendl;
    v_node* result = handle_of(api(*this).add_v(application, transform_of(node)));
    j << application << address(node) << returning << address(result) << jendl;
    return result;
}

int KSV3_dimension_system::add_v_to_e(void* coefficient, e_node* equation, v_node* variable)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_v_to_e", "KSV3_add_v_to_e");
    KSV3_journalling& j = call.record();
    j << coefficient << address(equation) << address(variable) << jendl;
    const int result = api(*this).add_v_to_e(coefficient, equation_of(equation), variable_of(variable));
    j << coefficient << address(equation) << address(variable) << returning;
    boolean(j, result) << jendl;
    return result;
}

int KSV3_dimension_system::add_v_to_e(double coefficient, e_node* equation, v_node* variable)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_v_to_e", "KSV3_add_v_to_e_value");
    KSV3_journalling& j = call.record();
    j << coefficient << address(equation) << address(variable) << jendl;
    const int result = api(*this).add_v_to_e(coefficient, equation_of(equation), variable_of(variable));
    j << coefficient << address(equation) << address(variable) << returning << result << jendl;
    return result;
}

void KSV3_dimension_system::erase(e_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::erase", "KSV3_erase_e");
    KSV3_journalling& j = call.record();
    j << address(node) << jendl;
    api(*this).erase(static_cast<KSV3_v_node*>(equation_of(node)));
    j << address(node) << jendl;
}

void KSV3_dimension_system::erase(r_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::erase", "KSV3_erase_r");
    KSV3_journalling& j = call.record();
    j << address(node) << jendl;
    api(*this).erase(static_cast<KSV3_v_node*>(transform_of(node)));
    j << address(node) << jendl;
}

void KSV3_dimension_system::erase(v_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::erase", "KSV3_erase_v");
    KSV3_journalling& j = call.record();
    j << address(node) << jendl;
    api(*this).erase(static_cast<KSV3_basic_g_node*>(variable_of(node)));
    j << address(node) << jendl;
}

void KSV3_dimension_system::erase(p_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::erase", "KSV3_erase_p");
    KSV3_journalling& j = call.record();
    j << address(node) << jendl;
    api(*this).erase(parameter_of(node));
    j << address(node) << jendl;
}
