// KSV3_dimension_system: identify, pattern values and transforms, measured values.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/graph/d_node.h"
#include "solid/journal/journal_contents.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journalling.h"

namespace {

KSV3_graph_api& graph_api(const KSV3_dimension_system& system)
{
    return *system.implementation().graph_api();
}

KSV3_jarray_double multipliers_of(int count, const double* multipliers)
{
    return {multipliers, multipliers != nullptr && count > 0 ? count : 0};
}

} // namespace

KSV3_outcome KSV3_dimension_system::identify(g_node* node, KSV3_g_type* type)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::identify", "KSV3_identify_g");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << static_cast<const void*>(type) << jendl;
    const KSV3_outcome result = graph_api(*this).identify(KSV3_basic_of(node), type);
    contents(j << static_cast<const void*>(node), type) << returning << result << jendl;
    return result;
}

double KSV3_dimension_system::pattern_value(g_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::pattern_value", "KSV3_enquire_pattern_value");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << jendl;
    const double result = graph_api(*this).pattern_value(KSV3_geometry_node_of(node));
    j << static_cast<const void*>(node) << returning << result << jendl;
    return result;
}

int KSV3_dimension_system::pattern_transform(g_node* node, int count, double* multipliers, double transform[4][4])
{
    KSV3_api_call call(*this, "KSV3_dimension_system::pattern_transform", "KSV3_enquire_pattern_transform");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << count << multipliers_of(count, multipliers)
      << static_cast<const void*>(transform) << jendl;
    const int result = graph_api(*this).pattern_transform(KSV3_geometry_node_of(node), count, multipliers, transform);
    j << static_cast<const void*>(node) << count << multipliers_of(count, multipliers);
    if (transform != nullptr)
        j << KSV3_jarray_double{&transform[0][0], 16};
    else
        j << static_cast<const void*>(nullptr);
    j << returning << result << jendl;
    return result;
}

KSV3_measured_status KSV3_dimension_system::measured_value(d_node* node, double* value)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::measured_value", "KSV3_measured_value");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << static_cast<const void*>(value) << jendl;
    const KSV3_measured_status result = graph_api(*this).measured_value(KSV3_dimension_of(node), value);
    j << static_cast<const void*>(node);
    if (result == KSV3_MEASURED_STATUS_MEASURED && value != nullptr)
        j << *value;
    else
        j << static_cast<const void*>(value);
    j << returning << result << jendl;
    return result;
}
