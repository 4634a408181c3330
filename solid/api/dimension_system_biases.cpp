// KSV3_dimension_system: the host's biases on geometry, parameter and
// variable nodes.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/graph/p_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journalling.h"

namespace {

KSV3_graph_api& api(const KSV3_dimension_system& system)
{
    return *system.implementation().graph_api();
}

KSV3_outcome outcome(bool taken) noexcept
{
    return taken ? KSV3_OUTCOME_SUCCEEDED : KSV3_OUTCOME_INVALID_PARAMETERS;
}

} // namespace

KSV3_outcome KSV3_dimension_system::add_bias(g_node* node, KSV3_bias kind, double value, KSV3_bias_component component)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_bias", "KSV3_add_bias_to_g");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << kind << value << component << jendl;
    const KSV3_outcome result = outcome(api(*this).add_bias(KSV3_basic_of(node), kind, value, component));
    j << static_cast<const void*>(node) << kind << value << component << returning << result << jendl;
    return result;
}

KSV3_outcome KSV3_dimension_system::add_bias(p_node* node, KSV3_bias kind, double value)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_bias", "KSV3_add_bias_to_p");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << kind << value << jendl;
    KSV3_basic_g_node* basic = reinterpret_cast<KSV3_basic_g_node*>(node);
    KSV3_basic_g_node* parameter = basic != nullptr ? dynamic_cast<KSV3_p_node*>(basic) : nullptr;
    const KSV3_outcome result = outcome(api(*this).add_bias(parameter, kind, value));
    j << static_cast<const void*>(node) << kind << value << returning << result << jendl;
    return result;
}

KSV3_outcome KSV3_dimension_system::add_bias(v_node* node, KSV3_bias kind, double value)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_bias", "KSV3_add_bias_to_v");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << kind << value << jendl;
    KSV3_basic_g_node* basic = reinterpret_cast<KSV3_basic_g_node*>(node);
    KSV3_basic_g_node* variable = basic != nullptr ? basic->variable_gnode() : nullptr;
    const KSV3_outcome result = outcome(api(*this).add_bias(variable, kind, value));
    j << static_cast<const void*>(node) << kind << value << returning << result << jendl;
    return result;
}
