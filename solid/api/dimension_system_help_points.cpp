// KSV3_dimension_system: help parameters and help points of a dimension on
// a geometry, and the host's parameter nodes.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/p_node.h"
#include "solid/journal/journalling.h"

#include <limits>

namespace {

KSV3_graph_api& api(const KSV3_dimension_system& system)
{
    return *system.implementation().graph_api();
}

// The geometry node behind a handle, null for none or another kind.
KSV3_g_node* geometry_of(g_node* node)
{
    KSV3_basic_g_node* basic = KSV3_geometry_node_of(node);
    return basic != nullptr ? basic->gnode() : nullptr;
}

KSV3_d_node* dimension_of(d_node* node)
{
    return node != nullptr ? KSV3_dimension_of(node) : nullptr;
}

} // namespace

double KSV3_dimension_system::help_parameter(g_node* node, d_node* dimension)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::help_parameter", "KSV3_enquire_help_parameter");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << static_cast<const void*>(dimension) << jendl;
    const double result = api(*this).help_parameter(geometry_of(node), dimension_of(dimension));
    j << static_cast<const void*>(node) << static_cast<const void*>(dimension) << returning << result << jendl;
    return result;
}

void KSV3_dimension_system::help_parameters(g_node* node, d_node* dimension, double* u, double* v)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::help_parameters", "KSV3_enquire_help_parameters");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << static_cast<const void*>(dimension) << jendl;
    api(*this).help_parameters(geometry_of(node), dimension_of(dimension), u, v);
    j << static_cast<const void*>(node) << static_cast<const void*>(dimension) << (u != nullptr ? *u : 0.0)
      << (v != nullptr ? *v : 0.0) << jendl;
}

void KSV3_dimension_system::help_point(g_node* node, d_node* dimension, double point[3])
{
    KSV3_api_call call(*this, "KSV3_dimension_system::help_point", "KSV3_enquire_help_point");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << static_cast<const void*>(dimension) << jendl;
    if (point != nullptr)
        api(*this).help_point(geometry_of(node), dimension_of(dimension), point);
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    j << static_cast<const void*>(node) << static_cast<const void*>(dimension)
      << (point != nullptr ? point[0] : none) << (point != nullptr ? point[1] : none)
      << (point != nullptr ? point[2] : none) << jendl;
}

p_node* KSV3_dimension_system::parameter_node(void* application, g_node* node, d_node* dimension)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::parameter_node", "KSV3_parameter_node");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(application) << static_cast<const void*>(node)
      << static_cast<const void*>(dimension) << jendl;
    KSV3_p_node* made = api(*this).parameter_node(application, geometry_of(node), dimension_of(dimension));
    p_node* result = made != nullptr ? reinterpret_cast<p_node*>(static_cast<KSV3_basic_g_node*>(made)) : nullptr;
    j << static_cast<const void*>(application) << static_cast<const void*>(node)
      << static_cast<const void*>(dimension) << returning << static_cast<const void*>(result) << jendl;
    return result;
}
