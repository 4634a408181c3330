// KSV3_dimension_system: reading back the host's user biases.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/graph/p_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journalling.h"

#include <algorithm>

namespace {

KSV3_graph_api& api(const KSV3_dimension_system& system)
{
    return *system.implementation().graph_api();
}


// The result line's entries: the first min(result, count) kinds and values.
void write_found(KSV3_journalling& j, const void* node, int count, int result, const KSV3_bias* kinds,
                 const double* values)
{
    const int written = std::max(0, std::min(result, count));
    j << node << count << KSV3_jarray_bias{kinds, written} << KSV3_jarray_double{values, written};
}

int enquire_single_record(KSV3_dimension_system& system, const char* tag, KSV3_basic_g_node* node,
                          const void* handle, int count, KSV3_bias* kinds, double* values)
{
    KSV3_api_call call(system, "KSV3_dimension_system::enquire_biases", tag);
    KSV3_journalling& j = call.record();
    j << handle << count << static_cast<const void*>(kinds) << static_cast<const void*>(values) << jendl;
    const int result = api(system).enquire_biases(node, count, kinds, values);
    write_found(j, handle, count, result, kinds, values);
    j << returning << result << jendl;
    return result;
}

} // namespace

int KSV3_dimension_system::enquire_biases(g_node* node, int count, KSV3_bias* kinds, double* values,
                                          KSV3_bias_component* components)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::enquire_biases", "KSV3_enquire_biases_on_g");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << count << static_cast<const void*>(kinds)
      << static_cast<const void*>(values) << static_cast<const void*>(components) << jendl;
    const int result = api(*this).enquire_biases(KSV3_basic_of(node), count, kinds, values, components);
    write_found(j, static_cast<const void*>(node), count, result, kinds, values);
    j << KSV3_jarray_bias_component{components, std::max(0, std::min(result, count))} << returning << result
      << jendl;
    return result;
}

int KSV3_dimension_system::enquire_biases(p_node* node, int count, KSV3_bias* kinds, double* values)
{
    KSV3_basic_g_node* basic = reinterpret_cast<KSV3_basic_g_node*>(node);
    KSV3_basic_g_node* parameter = basic != nullptr ? dynamic_cast<KSV3_p_node*>(basic) : nullptr;
    return enquire_single_record(*this, "KSV3_enquire_biases_on_p", parameter, node, count, kinds, values);
}

int KSV3_dimension_system::enquire_biases(v_node* node, int count, KSV3_bias* kinds, double* values)
{
    KSV3_basic_g_node* basic = reinterpret_cast<KSV3_basic_g_node*>(node);
    KSV3_basic_g_node* variable = basic != nullptr ? basic->variable_gnode() : nullptr;
    return enquire_single_record(*this, "KSV3_enquire_biases_on_v", variable, node, count, kinds, values);
}
