#include "solid/api/backdoor_options.h"

#include "solid/api/api_call.h"
#include "solid/api/backdoor_settings.h"
#include "solid/api/dimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journalling.h"

#include <array>

namespace {

constexpr std::array<const char*, 24> option_names = {
    "KSV3_BD_OPTION_allow_splitting",
    "KSV3_BD_OPTION_solving_for_lnk",
    "KSV3_BD_OPTION_allow_super_sets",
    "KSV3_BD_OPTION_allow_effectively_fixed",
    "KSV3_BD_OPTION_allow_numerics",
    "KSV3_BD_OPTION_resolve_singular_subsystems",
    "KSV3_BD_OPTION_order_d_nodes",
    "KSV3_BD_OPTION_order_g_nodes",
    "KSV3_BD_OPTION_order_h_nodes",
    "KSV3_BD_OPTION_order_p_nodes",
    "KSV3_BD_OPTION_order_si_nodes",
    "KSV3_BD_OPTION_correct_sorting",
    "KSV3_BD_OPTION_allow_drag_nodes",
    "KSV3_BD_OPTION_splines_29",
    "KSV3_BD_OPTION_infinite_cones",
    nullptr,
    "KSV3_BD_OPTION_imply_planar_angle_perpendiculars",
    "KSV3_BD_OPTION_within_analyse",
    "KSV3_BD_OPTION_check_level_n_heap_order",
    "KSV3_BD_OPTION_correct_level_n_heap_order",
    "KSV3_BD_OPTION_correct_implied_set_geometries",
    "KSV3_BD_OPTION_correct_parameter_scaling",
    "KSV3_BD_OPTION_fix_spline_ends",
    "KSV3_BD_OPTION_use_rigid_length",
};

// Writes the switch the option names; options without a switch change nothing.
void write_setting(KSV3_ksv3_master_globals& master, std::int32_t option, bool on)
{
    KSV3_ksv3_globals& system = master.system_globals();
    KSV3_ksv3_graph_globals& graph = *system.ksv3_graph_globals();
    switch (option) {
    case KSV3_BD_OPTION_allow_splitting:
        graph.set_allow_splitting(on);
        break;
    case KSV3_BD_OPTION_solving_for_lnk:
        graph.set_solving_for_lnk(on);
        break;
    case KSV3_BD_OPTION_allow_super_sets:
        system.ksv3_partition_globals()->set_allow_super_sets(on);
        master.syncronise_partition_globals();
        break;
    case KSV3_BD_OPTION_allow_effectively_fixed:
        graph.set_allow_effectively_fixed(on);
        break;
    case KSV3_BD_OPTION_allow_numerics:
        graph.set_allow_numerics(on);
        break;
    case KSV3_BD_OPTION_resolve_singular_subsystems:
        graph.set_bd_resolve_singular_subsystems(on);
        break;
    case KSV3_BD_OPTION_order_d_nodes:
        graph.set_order_d_nodes(on);
        break;
    case KSV3_BD_OPTION_order_g_nodes:
        graph.set_order_g_nodes(on);
        break;
    case KSV3_BD_OPTION_order_h_nodes:
        graph.set_order_h_nodes(on);
        break;
    case KSV3_BD_OPTION_order_p_nodes:
        graph.set_order_p_nodes(on);
        break;
    case KSV3_BD_OPTION_order_si_nodes:
        graph.set_order_si_nodes(on);
        break;
    case KSV3_BD_OPTION_correct_sorting:
        system.ksv3_partition_globals()->set_correct_sorting(on);
        master.syncronise_partition_globals();
        break;
    case KSV3_BD_OPTION_allow_drag_nodes:
        graph.set_allow_drag_nodes(on);
        break;
    case KSV3_BD_OPTION_splines_29:
        graph.set_splines_29(on);
        break;
    case KSV3_BD_OPTION_infinite_cones:
        system.g3_graph_globals()->set_infinite_cones(on);
        break;
    case KSV3_BD_OPTION_within_analyse:
        KSV3_store_within_analyse(on);
        break;
    case KSV3_BD_OPTION_check_level_n_heap_order:
        graph.set_check_level_n_heap_order(on);
        break;
    case KSV3_BD_OPTION_correct_level_n_heap_order:
        graph.set_correct_level_n_heap_order(on);
        break;
    case KSV3_BD_OPTION_correct_implied_set_geometries:
        graph.set_correct_implied_set_geometries(on);
        break;
    case KSV3_BD_OPTION_correct_parameter_scaling:
        system.g3_graph_globals()->set_correct_parameter_scaling(on);
        break;
    case KSV3_BD_OPTION_fix_spline_ends:
        system.g3_graph_globals()->set_fix_spline_ends(on);
        break;
    case KSV3_BD_OPTION_use_rigid_length:
        system.g3_graph_globals()->set_use_rigid_length(on);
        break;
    default:
        break;
    }
}

} // namespace

const char* KSV3_BD_OPTION_name(std::int32_t option)
{
    return option >= 0 && option < static_cast<std::int32_t>(option_names.size())
               ? option_names[static_cast<std::size_t>(option)]
               : nullptr;
}

void KSV3_BD_set_option(KSV3_dimension_system* system, KSV3_BD_OPTION option, int value)
{
    KSV3_api_call call(*system, nullptr, "KSV3_backdoor_set_option");
    KSV3_journalling& j = call.record();
    write_enum(j, KSV3_BD_OPTION_name(option), option);
    boolean(j, value != 0 ? 1 : 0) << jendl;
    write_setting(system->implementation().master_globals(), option, value != 0);
    write_enum(j, KSV3_BD_OPTION_name(option), option);
    boolean(j, value != 0 ? 1 : 0) << jendl;
}
