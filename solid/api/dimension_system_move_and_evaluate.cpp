// KSV3_dimension_system: move-and-evaluate, with and without what each
// node changes.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journalling.h"

#include <vector>

namespace {

// The list of count 4x4 transforms in brackets, each row by row; a null
// list or entry as null.
KSV3_journalling& transform_list(KSV3_journalling& j, int count, double (**transforms)[4][4])
{
    if (transforms == nullptr)
        return j << static_cast<const void*>(nullptr);
    j << "[";
    for (int i = 0; i < count; ++i) {
        if (transforms[i] == nullptr) {
            j << static_cast<const void*>(nullptr);
            continue;
        }
        for (const double* row : *transforms[i])
            j << KSV3_jarray_double{row, 4};
    }
    return j << "]";
}

KSV3_jarray_void_cptr handles(int count, g_node** nodes)
{
    return {reinterpret_cast<const void* const*>(nodes), nodes != nullptr ? count : 0};
}

std::vector<KSV3_basic_g_node*> nodes_of(int count, g_node** handles)
{
    std::vector<KSV3_basic_g_node*> nodes;
    for (int i = 0; handles != nullptr && i < count; ++i)
        nodes.push_back(KSV3_geometry_node_of(handles[i]));
    return nodes;
}

const double (*const* rows_of(double (**transforms)[4][4]))[4][4]
{
    return const_cast<const double (*const*)[4][4]>(transforms);
}

} // namespace

KSV3_m_and_e_outcome KSV3_dimension_system::move_and_evaluate(int count, g_node** nodes, double (**transforms)[4][4],
                                                              double* values, KSV3_move_eval_mode mode)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::move_and_evaluate", "KSV3_move_and_evaluate");
    KSV3_journalling& j = call.record();
    const int n = count > 0 ? count : 0;
    const auto arguments = [&]() -> KSV3_journalling& {
        j << count << handles(n, nodes);
        transform_list(j, n, transforms);
        return j << KSV3_jarray_double{values, n} << mode;
    };
    arguments() << jendl;
    std::vector<KSV3_basic_g_node*> moved = nodes_of(n, nodes);
    const KSV3_m_and_e_outcome result = implementation().graph_api()->move_and_evaluate(
        count, nodes != nullptr ? moved.data() : nullptr, rows_of(transforms), values, mode);
    arguments() << returning << result << jendl;
    return result;
}

KSV3_m_and_e_outcome KSV3_dimension_system::move_and_evaluate(int count, g_node** nodes, double (**transforms)[4][4],
                                                              double* values, KSV3_move_eval_change* changes,
                                                              KSV3_move_eval_mode mode, KSV3_m_and_e_outcome* outcomes)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::move_and_evaluate", "KSV3_move_and_evaluate3");
    KSV3_journalling& j = call.record();
    const int n = count > 0 ? count : 0;
    const auto arguments = [&]() -> KSV3_journalling& {
        j << count << handles(n, nodes);
        transform_list(j, n, transforms);
        return j << KSV3_jarray_double{values, n} << KSV3_jarray_move_eval_change{changes, n} << mode;
    };
    arguments() << static_cast<const void*>(outcomes) << jendl;
    std::vector<KSV3_basic_g_node*> moved = nodes_of(n, nodes);
    const KSV3_m_and_e_outcome result = implementation().graph_api()->move_and_evaluate(
        count, nodes != nullptr ? moved.data() : nullptr, rows_of(transforms), values, changes, mode, outcomes);
    arguments() << KSV3_jarray_m_and_e_outcome{outcomes, n} << returning << result << jendl;
    return result;
}
