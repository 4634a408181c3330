// KSV3_graph_api: the accuracy warnings that solving rigid sets left behind.

#include "solid/api/graph_api.h"

#include "solid/api/graph.h"
#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/api/model_errors.h"
#include "solid/foundation/user_settings.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"

#include <algorithm>
#include <vector>

namespace {

// Geometry fixed above this kind counts as fixed for the unfiltered list.
constexpr std::int32_t fixed_beyond = 2;

template <class T> void put(T* array, std::int32_t at, const T& value)
{
    if (array != nullptr)
        array[at] = value;
}

bool taken(const KSV3_rigid_error& error, const KSV3_set_g_node* filter)
{
    if (filter != nullptr)
        return error.first_node->original_set() == filter || error.second_node->original_set() == filter;
    return error.first_node->fixed_type(false) > fixed_beyond && error.second_node->fixed_type(false) > fixed_beyond;
}

} // namespace

KSV3_accuracy_warning_return KSV3_graph_api::list_accuracy_warnings(
    std::int32_t max, KSV3_basic_g_node* set, std::int32_t* count, KSV3_basic_g_node** first_nodes,
    void** first_pointers, KSV3_dimension_to* first_to, KSV3_basic_g_node** second_nodes, void** second_pointers,
    KSV3_dimension_to* second_to, KSV3_rigid_accuracy_warning* kinds, double* values) const
{
    const KSV3_set_g_node* filter = set != nullptr ? set->set_gnode() : nullptr;
    std::int32_t found = 0;
    if (count != nullptr)
        *count = 0;
    for (const KSV3_partition_share& partition : m_graph->partitions()) {
        const KSV3_partition* filter_partition = filter != nullptr ? set->partition() : nullptr;
        if (filter_partition != nullptr && filter_partition != partition.get())
            continue;
        const KSV3_ksv3_globals& globals = *partition->globals();
        if (!globals.user_settings()->model_checking())
            return KSV3_AWR_OPTION_NOT_SET;
        const KSV3_model_errors* record = globals.ksv3_partition_globals()->model_errors();
        if (record == nullptr)
            return KSV3_AWR_OPTION_NOT_SET;
        if (!partition->unknown_list()->empty())
            return KSV3_AWR_NOT_EVALUATED;
        // The record holds its newest warning first; the host gets them as found.
        for (std::int32_t i = record->errors().size() - 1; i >= 0; --i) {
            const KSV3_rigid_error& error = record->errors()[i];
            if (!taken(error, filter))
                continue;
            if (found < max) {
                put<KSV3_basic_g_node*>(first_nodes, found, error.first_node);
                put(first_pointers, found, error.first_application_pointer);
                put(first_to, found, error.first_dimension_to);
                put<KSV3_basic_g_node*>(second_nodes, found, error.second_node);
                put(second_pointers, found, error.second_application_pointer);
                put(second_to, found, error.second_dimension_to);
                put(kinds, found, error.warning);
                put(values, found, error.value);
            }
            ++found;
            if (count != nullptr)
                *count = found;
        }
    }
    return m_graph->last_solve_was_aborted() ? KSV3_AWR_ABORTED : KSV3_AWR_SUCCEEDED;
}

KSV3_accuracy_warning_return KSV3_graph_api::list_inaccurate_sets(std::int32_t max, std::int32_t* count,
                                                                  KSV3_basic_g_node** sets, void** pointers) const
{
    std::int32_t found = 0;
    if (count != nullptr)
        *count = 0;
    for (const KSV3_partition_share& partition : m_graph->partitions()) {
        const KSV3_ksv3_globals& globals = *partition->globals();
        if (!globals.user_settings()->model_checking())
            return KSV3_AWR_OPTION_NOT_SET;
        const KSV3_model_errors* record = globals.ksv3_partition_globals()->model_errors();
        if (record == nullptr || !partition->unknown_list()->empty())
            return KSV3_AWR_NOT_EVALUATED;
        std::vector<const KSV3_set_g_node*> listed;
        for (std::int32_t i = record->errors().size() - 1; i >= 0; --i) {
            const KSV3_rigid_error& error = record->errors()[i];
            for (KSV3_set_g_node* set : {error.first_node->original_set(), error.second_node->original_set()}) {
                if (std::find(listed.begin(), listed.end(), set) != listed.end())
                    continue;
                listed.push_back(set);
                if (found < max) {
                    put<KSV3_basic_g_node*>(sets, found, set);
                    put(pointers, found, set != nullptr ? set->application_pointer() : nullptr);
                }
                ++found;
                if (count != nullptr)
                    *count = found;
            }
        }
    }
    return m_graph->last_solve_was_aborted() ? KSV3_AWR_ABORTED : KSV3_AWR_SUCCEEDED;
}
