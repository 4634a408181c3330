// KSV3_graph_api: the freedoms left to a rigid set, as counts, statuses,
// axes and directions for the host.

#include "solid/api/graph_api.h"

#include "solid/api/dof_information.h"
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/experiment.h"
#include "solid/foundation/pos_3d.h"
#include "solid/freedom/dof_calculator.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/basic_g_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/solve/partition.h"

#include <cmath>

namespace {

// The output slots of the six vectors.
enum vector_slot { rot1_position, rot1_direction, rot2_position, rot2_direction, trans1, trans2 };

void write_vec(double out[3], const KSV3_vec_3d& v)
{
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// Unit length (unless already accepted as unit), then turned to point along
// the reference direction so that a host sees the same sense every time.
void write_direction(double out[3], const KSV3_vec_3d& direction, KSV3_g3_globals* globals)
{
    KSV3_vec_3d d = direction;
    if (!unit_vector(d, globals)) {
        const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (length > 0.0)
            d = KSV3_vec_3d(d.x / length, d.y / length, d.z / length);
    }
    if (d.x * 7.498 + d.y * 8.569 + d.z * 5.3196 < 0.0)
        d = KSV3_vec_3d(-d.x, -d.y, -d.z);
    write_vec(out, d);
}

bool second_translation_used(KSV3_dof_status status)
{
    return status == KSV3_DOF_STATIC || status == KSV3_DOF_FREE || status == KSV3_DOF_INSTANTANEOUS;
}

// A rotation axis's share of the rotational counts.
void count_rotation(KSV3_dof_status status, std::int32_t counts[4])
{
    if (status == KSV3_DOF_STATIC || status == KSV3_DOF_FREE)
        ++counts[0];
    else if (status == KSV3_DOF_INSTANTANEOUS)
        ++counts[1];
}

// A translation direction's share: a normal status stands for two freedoms.
void count_translation(KSV3_dof_status status, std::int32_t counts[4])
{
    switch (status) {
    case KSV3_DOF_STATIC:
    case KSV3_DOF_FREE:
        counts[2] += 1;
        break;
    case KSV3_DOF_STATIC_NORMAL:
    case KSV3_DOF_FREE_NORMAL:
        counts[2] += 2;
        break;
    case KSV3_DOF_INSTANTANEOUS:
        counts[3] += 1;
        break;
    case KSV3_DOF_INSTANTANEOUS_NORMAL:
        counts[3] += 2;
        break;
    default:
        break;
    }
}

void clear(std::int32_t counts[4], KSV3_dof_status statuses[6], double values[6][3])
{
    for (int i = 0; i < 4; ++i)
        counts[i] = 0;
    for (int i = 0; i < 6; ++i) {
        statuses[i] = KSV3_DOF_NOT_USED;
        const bool position = i == rot1_position || i == rot2_position;
        values[i][0] = 0.0;
        values[i][1] = 0.0;
        values[i][2] = position ? 0.0 : 1.0;
    }
}

} // namespace

KSV3_dof_result_status KSV3_graph_api::underdefined_dof(KSV3_basic_g_node* node, std::int32_t counts[4],
                                                        KSV3_dof_status statuses[6], double values[6][3])
{
    KSV3_experiment scope(true, m_graph->master_globals().timer(), "KSV3_graph_api::underdefined_dof", 1);
    clear(counts, statuses, values);
    if (!m_graph->computed() || !m_graph->do_jiggled_compute())
        return KSV3_DOF_NOT_EVALUATED;
    if (node == nullptr || node->set_gnode() == nullptr)
        return KSV3_DOF_UNKNOWN;

    KSV3_g3_globals* globals = node->globals();
    KSV3_dof_information info(globals, node->set_gnode(), 0, 0);
    KSV3_g3_partition_globals& partition_globals = *globals->g3_partition_globals();
    const bool cache_checks = partition_globals.cache_check_allowed();
    partition_globals.set_cache_check_allowed(false);
    const KSV3_dof_result_status result = calculate_dof(node, info);
    partition_globals.set_cache_check_allowed(cache_checks);
    if (result != KSV3_DOF_SUCCEED)
        return result;

    const std::int32_t rot = info.rot_dof();
    const std::int32_t trans = info.trans_dof();
    const bool second_translation = trans == 2 && second_translation_used(info.trans_axis2_status());
    if (rot >= 1) {
        write_vec(values[rot1_position], *info.rot_axis1().vec());
        write_direction(values[rot1_direction], info.rot_axis1().dir()->vec_3d(), globals);
    }
    if (rot == 2) {
        write_vec(values[rot2_position], *info.rot_axis2().vec());
        write_direction(values[rot2_direction], info.rot_axis2().dir()->vec_3d(), globals);
    }
    if (trans >= 1)
        write_direction(values[trans1], info.trans_dir1().vec_3d(), globals);
    if (second_translation)
        write_direction(values[trans2], info.trans_dir2().vec_3d(), globals);

    if (rot == 1 || rot == 2) {
        statuses[0] = info.rot_axis1_status();
        statuses[1] = info.rot_axis1_status();
    } else if (rot == 3) {
        statuses[0] = trans == 0 ? KSV3_DOF_STATIC : trans == 3 ? KSV3_DOF_NOT_USED : KSV3_DOF_FREE;
    }
    if (rot == 2) {
        statuses[2] = info.rot_axis2_status();
        statuses[3] = info.rot_axis2_status();
    }
    if (trans >= 1)
        statuses[4] = info.trans_axis1_status();
    if (second_translation)
        statuses[5] = info.trans_axis2_status();

    if (rot == 1 || rot == 2) {
        count_rotation(info.rot_axis1_status(), counts);
        count_rotation(info.rot_axis2_status(), counts);
    }
    if (trans == 1 || trans == 2) {
        count_translation(info.trans_axis1_status(), counts);
        count_translation(info.trans_axis2_status(), counts);
    }
    if (rot == 3)
        counts[0] = 3;
    if (trans == 3)
        counts[2] = 3;
    return KSV3_DOF_SUCCEED;
}

KSV3_dof_result_status KSV3_graph_api::calculate_dof(KSV3_basic_g_node* node, KSV3_dof_information& info)
{
    idim_sys().register_new_dof_call();
    KSV3_partition* partition = node->partition();
    if (partition == nullptr)
        return KSV3_DOF_UNKNOWN;
    if (partition->dof_calculator() == nullptr)
        partition->register_new_dof_calculator(create_dof_calculator(node));
    KSV3_i_dof_calculator& calculator = *partition->dof_calculator();
    calculator.set_set_g_node(node->set_gnode());
    KSV3_graph_populator_builder builder;
    return calculator.calculate(info, builder);
}

std::unique_ptr<KSV3_i_dof_calculator> KSV3_graph_api::create_dof_calculator(KSV3_basic_g_node* node) const
{
    return std::make_unique<KSV3_dof_calculator>(node->globals(), &idim_sys(), m_graph);
}
