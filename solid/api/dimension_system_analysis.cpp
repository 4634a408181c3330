// KSV3_dimension_system: the model analysis calls.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/graph/d_node.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journalling.h"

#include <algorithm>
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

KSV3_accuracy_warning_return
KSV3_dimension_system::list_accuracy_warnings(int max, g_node* set, int* count, g_node** first_nodes,
                                              void** first_pointers, KSV3_dimension_to* first_to, g_node** second_nodes,
                                              void** second_pointers, KSV3_dimension_to* second_to,
                                              KSV3_rigid_accuracy_warning* kinds, double* values)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::list_accuracy_warnings", "KSV3_list_accuracy_warnings");
    KSV3_journalling& j = call.record();
    const auto address = [](const void* pointer) { return pointer; };
    j << max << address(set) << address(count) << address(first_nodes) << address(first_pointers) << address(first_to)
      << address(second_nodes) << address(second_pointers) << address(second_to) << address(kinds) << address(values)
      << jendl;
    const KSV3_accuracy_warning_return result = graph_api(*this).list_accuracy_warnings(
        max, KSV3_geometry_node_of(set), count, reinterpret_cast<KSV3_basic_g_node**>(first_nodes), first_pointers,
        first_to, reinterpret_cast<KSV3_basic_g_node**>(second_nodes), second_pointers, second_to, kinds, values);
    const std::int32_t written = count != nullptr ? std::min(*count, max) : 0;
    const auto pointers = [written](void* const* data) {
        return KSV3_jarray_void_cptr{data, data != nullptr ? written : 0};
    };
    contents(j << max << address(set), count)
        << pointers(reinterpret_cast<void* const*>(first_nodes)) << pointers(first_pointers)
        << KSV3_jarray_dimension_to{first_to, first_to != nullptr ? written : 0}
        << pointers(reinterpret_cast<void* const*>(second_nodes)) << pointers(second_pointers)
        << KSV3_jarray_dimension_to{second_to, second_to != nullptr ? written : 0}
        << KSV3_jarray_rigid_accuracy_error{kinds, kinds != nullptr ? written : 0}
        << KSV3_jarray_double{values, values != nullptr ? written : 0} << returning << result << jendl;
    return result;
}

KSV3_accuracy_warning_return KSV3_dimension_system::list_inaccurate_sets(int max, int* count, g_node** sets,
                                                                         void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::list_inaccurate_sets", "KSV3_list_inaccurate_sets");
    KSV3_journalling& j = call.record();
    j << max << static_cast<const void*>(count) << static_cast<const void*>(sets) << static_cast<const void*>(pointers)
      << jendl;
    const KSV3_accuracy_warning_return result =
        graph_api(*this).list_inaccurate_sets(max, count, reinterpret_cast<KSV3_basic_g_node**>(sets), pointers);
    const std::int32_t written = count != nullptr ? std::min(*count, max) : 0;
    contents(j << max, count) << KSV3_jarray_void_cptr{reinterpret_cast<void* const*>(sets),
                                                       sets != nullptr ? written : 0}
                              << KSV3_jarray_void_cptr{pointers, pointers != nullptr ? written : 0} << returning
                              << result << jendl;
    return result;
}

KSV3_consbal_status KSV3_dimension_system::constraint_balance(int* freedoms, int* difference, int* rigid)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::constraint_balance", "KSV3_constraint_balance");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(freedoms) << static_cast<const void*>(difference) << static_cast<const void*>(rigid)
      << jendl;
    std::int32_t outputs[3] = {0, 0, 0};
    const KSV3_consbal_status result = graph_api(*this).constraint_balance(&outputs[0], &outputs[1], &outputs[2]);
    int* const given[3] = {freedoms, difference, rigid};
    for (int i = 0; i < 3; ++i)
        if (given[i] != nullptr)
            *given[i] = outputs[i];
    j << outputs[0] << outputs[1] << outputs[2] << returning << result << jendl;
    return result;
}

KSV3_rigidity_info KSV3_dimension_system::rigidity_status(g_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::rigidity_status", "KSV3_rigidity_status");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << jendl;
    const KSV3_rigidity_info result = graph_api(*this).rigidity_status(KSV3_geometry_node_of(node));
    j << static_cast<const void*>(node) << returning << result << jendl;
    return result;
}
