#include "solid/graph/debug_plot.h"

#include "solid/api/idimension_system.h"

const char* KSV3_idimension_system::debug_plot(const KSV3_partition*, std::int32_t, const char*, KSV3_g_node_list*,
                                               KSV3_g_node_list*, KSV3_g_node_list*, KSV3_g_node_list*,
                                               KSV3_g_node_list*, KSV3_g_node_list*, KSV3_g_node_list*, KSV3_flag*,
                                               bool, KSV3_debug_plot_type, bool) const
{
    return "";
}
