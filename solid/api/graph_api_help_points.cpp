// KSV3_graph_api: help parameters and help points of a dimension on a
// geometry, and the host's parameter nodes.

#include "solid/api/graph_api.h"

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/foundation/vec_3d.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/help_point.h"
#include "solid/graph/p_node.h"
#include "solid/resolve/switch_to.h"
#include "solid/solve/partition.h"

#include <limits>

namespace {

// The partitions' cache status after a help enquiry refreshed the ends.
constexpr KSV3_cache_update_status cache_update_after_help = 10;

// The transforms help enquiries read geometry with.
KSV3_temp_apply_transforms enquiry_transforms(const KSV3_g_node& node)
{
    return KSV3_temp_apply_transforms(node.globals(), KSV3_switch_to(*node.globals(), KSV3_AT_STATUS_0));
}

// The host's help data for the dimension's end on the geometry, when it gave some.
const KSV3_help_point* cached_help(const KSV3_d_node& dimension, const KSV3_g_node& node)
{
    const KSV3_dimension_data* data = dimension.dimension_data();
    if (data == nullptr)
        return nullptr;
    for (bool first : {true, false}) {
        const KSV3_dim_end* end = data->end(first);
        if (end != nullptr && end->geometry == node.geometry() && end->host_point && end->help_point)
            return end->help_point.get();
    }
    return nullptr;
}

// The dimension's original ends refresh their caches for the computation
// (not in rollback mode); their partitions are told afterwards.
class refreshed_ends {
public:
    explicit refreshed_ends(const KSV3_d_node& dimension) : m_ends{dimension.gorig_a(), dimension.gorig_o()}
    {
        for (KSV3_g_node* end : m_ends)
            if (end != nullptr && !end->globals()->ksv_partition_globals()->rollback_mode())
                end->update_cache(false, false);
    }
    refreshed_ends(const refreshed_ends&) = delete;
    refreshed_ends& operator=(const refreshed_ends&) = delete;
    ~refreshed_ends()
    {
        for (KSV3_g_node* end : m_ends)
            if (end != nullptr && end->partition() != nullptr)
                end->partition()->set_cache_update_status(cache_update_after_help);
    }

private:
    KSV3_g_node* m_ends[2];
};

} // namespace

double KSV3_graph_api::help_parameter(KSV3_g_node* node, KSV3_d_node* dimension)
{
    if (node == nullptr || dimension == nullptr || node->application_n_parameters() != 1)
        return 0.0;
    const KSV3_temp_apply_transforms transforms = enquiry_transforms(*node);
    if (const KSV3_help_point* help = cached_help(*dimension, *node); help != nullptr && help->has_parameter())
        return help->parameter();
    const refreshed_ends refresh(*dimension);
    double parameter = 0.0;
    const KSV3_dimension_data* data = dimension->dimension_data();
    if (data == nullptr || !data->help_parameter(node == dimension->gact(), &parameter, nullptr, nullptr))
        return 0.0;
    return parameter;
}

void KSV3_graph_api::help_parameters(KSV3_g_node* node, KSV3_d_node* dimension, double* u, double* v)
{
    if (node == nullptr || dimension == nullptr || node->application_n_parameters() != 2)
        return;
    const KSV3_temp_apply_transforms transforms = enquiry_transforms(*node);
    double found_u = 0.0;
    double found_v = 0.0;
    if (const KSV3_help_point* help = cached_help(*dimension, *node); help != nullptr && help->has_uv_parameters()) {
        help->uv_parameters(&found_u, &found_v);
    } else {
        const refreshed_ends refresh(*dimension);
        const KSV3_dimension_data* data = dimension->dimension_data();
        if (data == nullptr || !data->help_uv_parameters(node->geometry(), &found_u, &found_v))
            return;
    }
    if (u != nullptr)
        *u = found_u;
    if (v != nullptr)
        *v = found_v;
}

void KSV3_graph_api::help_point(KSV3_g_node* node, KSV3_d_node* dimension, double point[3])
{
    if (node == nullptr || dimension == nullptr)
        return;
    const KSV3_temp_apply_transforms transforms = enquiry_transforms(*node);
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    KSV3_vec_3d found(none, none, none);
    // An end the solver replaced is asked through the end it stands for.
    KSV3_g_node* end = node;
    if (dimension->bgorig_a() != dimension->original_application_bg_a() &&
        node == dimension->original_application_bg_a())
        end = dimension->gorig_a();
    else if (dimension->bgorig_o() != dimension->original_application_bg_o() &&
             node == dimension->original_application_bg_o())
        end = dimension->gorig_o();
    const refreshed_ends refresh(*dimension);
    const KSV3_help_point* help = end != nullptr ? cached_help(*dimension, *end) : nullptr;
    if (help != nullptr && help->has_vector()) {
        found = help->vector();
    } else if (end != nullptr) {
        const bool first = end == dimension->gorig_a();
        const KSV3_dimension_data* data = dimension->dimension_data();
        if (data != nullptr && data->help_point_available(first))
            found = data->help_vector(first);
        else
            dimension->virtual_help_point(end, found);
    }
    point[0] = found.x;
    point[1] = found.y;
    point[2] = found.z;
}

KSV3_p_node* KSV3_graph_api::parameter_node(void* application, KSV3_g_node* node, KSV3_d_node* dimension)
{
    if (node == nullptr || dimension == nullptr || (node != dimension->gorig_a() && node != dimension->gorig_o()))
        return nullptr;
    KSV3_p_node* made = nullptr;
    node->make_parameter_node(application, dimension, &made, false);
    return made;
}
