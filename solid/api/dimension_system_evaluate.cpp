// KSV3_dimension_system: the evaluation calls.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/journal/journal_contents.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journalling.h"

#include <vector>

namespace {

KSV3_graph_api& graph_api(const KSV3_dimension_system& system)
{
    return *system.implementation().graph_api();
}

// The nodes behind count handles; a null handle stays null.
std::vector<KSV3_basic_g_node*> nodes_of(int count, g_node** handles)
{
    std::vector<KSV3_basic_g_node*> nodes;
    for (int i = 0; handles != nullptr && i < count; ++i)
        nodes.push_back(KSV3_geometry_node_of(handles[i]));
    return nodes;
}

KSV3_jarray_void_cptr handles(int count, g_node** nodes)
{
    return {reinterpret_cast<const void* const*>(nodes), nodes != nullptr ? count : 0};
}

} // namespace

void KSV3_dimension_system::evaluate(KSV3_evaluate_mode mode)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::evaluate", "KSV3_evaluate");
    KSV3_journalling& j = call.record();
    j << mode << jendl;
    graph_api(*this).evaluate(mode, 0, nullptr);
    j << mode << jendl;
}

void KSV3_dimension_system::evaluate(int count, g_node** nodes, KSV3_evaluate_mode mode)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::evaluate", "KSV3_evaluate2");
    KSV3_journalling& j = call.record();
    j << count << handles(count, nodes) << mode << jendl;
    std::vector<KSV3_basic_g_node*> soft = nodes_of(count, nodes);
    graph_api(*this).evaluate(mode, static_cast<std::int32_t>(soft.size()), soft.empty() ? nullptr : soft.data());
    j << count << handles(count, nodes) << mode << jendl;
}

KSV3_solve_type KSV3_dimension_system::re_evaluate(int flag, KSV3_evaluate_mode mode)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::re_evaluate", "KSV3_re_evaluate");
    KSV3_journalling& j = call.record();
    j << flag << mode << jendl;
    const KSV3_solve_type result = graph_api(*this).re_evaluate(flag != 0, mode, 0, nullptr);
    j << flag << mode << returning << result << jendl;
    return result;
}

KSV3_solve_type KSV3_dimension_system::re_evaluate(int count, g_node** nodes, int flag, KSV3_evaluate_mode mode)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::re_evaluate", "KSV3_re_evaluate2");
    KSV3_journalling& j = call.record();
    j << count << handles(count, nodes) << flag << mode << jendl;
    std::vector<KSV3_basic_g_node*> soft = nodes_of(count, nodes);
    const KSV3_solve_type result = graph_api(*this).re_evaluate(flag != 0, mode, static_cast<std::int32_t>(soft.size()),
                                                                soft.empty() ? nullptr : soft.data());
    j << count << handles(count, nodes) << flag << mode << returning << result << jendl;
    return result;
}

int KSV3_dimension_system::old_re_evaluate(int flag)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::old_re_evaluate", "KSV3_old_re_evaluate");
    KSV3_journalling& j = call.record();
    j << flag << jendl;
    const int result =
        graph_api(*this).re_evaluate(flag != 0, KSV3_EVALUATE_STANDARD, 0, nullptr) == KSV3_INCREMENTAL ? 1 : 0;
    j << flag << returning;
    boolean(j, result) << jendl;
    return result;
}

void KSV3_dimension_system::undo_evaluation(KSV3_undo_mode mode)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::undo_evaluation", "KSV3_undo_evaluation");
    KSV3_journalling& j = call.record();
    j << mode << jendl;
    graph_api(*this).undo(mode);
    j << mode << jendl;
}

void KSV3_dimension_system::reset()
{
    KSV3_api_call call(*this, "KSV3_dimension_system::reset", "KSV3_reset");
    KSV3_journalling& j = call.record();
    j << jendl;
    graph_api(*this).reset();
    j << jendl;
}

void KSV3_dimension_system::fix(g_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::fix", "KSV3_fix");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << jendl;
    graph_api(*this).fix(KSV3_geometry_node_of(node));
    j << static_cast<const void*>(node) << jendl;
}

int KSV3_dimension_system::transform(g_node* node, double transform[4][4], double* first, double* second)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::transform", "KSV3_enquire_transform2");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << static_cast<const void*>(transform) << static_cast<const void*>(first)
      << static_cast<const void*>(second) << jendl;
    const int result = graph_api(*this).transform(KSV3_geometry_node_of(node), transform, first, second);
    j << static_cast<const void*>(node);
    if (transform != nullptr)
        j << KSV3_jarray_double{&transform[0][0], 16};
    else
        j << static_cast<const void*>(nullptr);
    contents(contents(j, first), second) << returning << result << jendl;
    return result;
}
