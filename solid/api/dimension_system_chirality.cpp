// KSV3_dimension_system: chirality of a geometry and fixing a parameter.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/p_node.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journalling.h"

namespace {

// The chirality members share their road: the node on the call line; both
// outputs and the status on the result line.
KSV3_chirality_status chirality_call(KSV3_dimension_system& system, const char* name, const char* plain,
                                     g_node* node, std::int32_t* count, std::int32_t* current, bool change)
{
    KSV3_api_call call(system, name, plain);
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << jendl;
    std::int32_t found_count = 0;
    std::int32_t found_current = 0;
    KSV3_basic_g_node* basic = KSV3_geometry_node_of(node);
    const KSV3_chirality_status status = system.implementation().graph_api()->chirality(
        basic != nullptr ? basic->gnode() : nullptr, &found_count, &found_current, change);
    if (count != nullptr)
        *count = found_count;
    if (current != nullptr)
        *current = found_current;
    j << static_cast<const void*>(node) << found_count << found_current << returning << status << jendl;
    return status;
}

} // namespace

KSV3_chirality_status KSV3_dimension_system::enquire_chirality(g_node* node, std::int32_t* count,
                                                               std::int32_t* current)
{
    return chirality_call(*this, "KSV3_dimension_system::enquire_chirality", "KSV3_enquire_chirality", node, count,
                          current, false);
}

KSV3_chirality_status KSV3_dimension_system::change_chirality(g_node* node, std::int32_t* count,
                                                              std::int32_t* current)
{
    return chirality_call(*this, "KSV3_dimension_system::change_chirality", "KSV3_change_chirality", node, count,
                          current, true);
}

void KSV3_dimension_system::fix(p_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::fix", "KSV3_fix_p");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << jendl;
    KSV3_basic_g_node* basic = reinterpret_cast<KSV3_basic_g_node*>(node);
    implementation().graph_api()->fix(basic != nullptr ? dynamic_cast<KSV3_p_node*>(basic) : nullptr);
    j << static_cast<const void*>(node) << jendl;
}
