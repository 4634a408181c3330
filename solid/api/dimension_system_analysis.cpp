// KSV3_dimension_system: the model analysis calls.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/graph/d_node.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journalling.h"

#include <vector>

namespace {

KSV3_graph_api& graph_api(const KSV3_dimension_system& system)
{
    return *system.implementation().graph_api();
}

} // namespace

KSV3_solve_type KSV3_dimension_system::next_re_evaluate_type(int count, g_node** nodes, KSV3_evaluate_mode mode)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::next_re_evaluate_type", "KSV3_next_re_evaluate_type");
    KSV3_journalling& j = call.record();
    const KSV3_jarray_void_cptr listed{reinterpret_cast<const void* const*>(nodes), nodes != nullptr ? count : 0};
    j << count << listed << mode << jendl;
    std::vector<KSV3_basic_g_node*> soft;
    for (int i = 0; nodes != nullptr && i < count; ++i)
        soft.push_back(KSV3_geometry_node_of(nodes[i]));
    const KSV3_solve_type result = graph_api(*this).next_re_evaluate_type(static_cast<std::int32_t>(soft.size()),
                                                                          soft.empty() ? nullptr : soft.data(), mode);
    j << count << listed << mode << returning << result << jendl;
    return result;
}

int KSV3_dimension_system::underdefined_status(g_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::underdefined_status", "KSV3_underdefined_status_g");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << jendl;
    const int result = graph_api(*this).underdefined_status(KSV3_geometry_node_of(node));
    j << static_cast<const void*>(node) << returning << result << jendl;
    return result;
}

int KSV3_dimension_system::overdefined_status(d_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::overdefined_status", "KSV3_overdefined_status_d");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << jendl;
    const int result = graph_api(*this).overdefined_status(KSV3_dimension_of(node));
    j << static_cast<const void*>(node) << returning << result << jendl;
    return result;
}

KSV3_check_result KSV3_dimension_system::check(void* dimension, g_node* first, g_node* second)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::check", "KSV3_check");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(dimension) << static_cast<const void*>(first) << static_cast<const void*>(second)
      << jendl;
    const KSV3_check_result result =
        graph_api(*this).check(dimension, KSV3_geometry_node_of(first), KSV3_geometry_node_of(second));
    j << static_cast<const void*>(dimension) << static_cast<const void*>(first) << static_cast<const void*>(second)
      << returning << result << jendl;
    return result;
}
