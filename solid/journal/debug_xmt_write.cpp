// Driving one debug transmit file: the header, the records of every node
// kind in their fixed order of passes, the internal system record and the
// end line.
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/node_flags.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/set_in_instance_position.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/journal/debug_xmt.h"

#include <memory>

namespace {

constexpr std::int32_t minimum_samples = 2;

// Geometry kinds written by passes of their own after the plain geometry.
bool written_in_own_pass(const KSV3_basic_g_node* node)
{
    switch (node->type()) {
    case 10: // spline curve
    case 15: // spline surface
    case 16: // sweep spline surface
    case 17: // spin spline surface
    case 18: // set
    case 21: // linear pattern
    case 22: // circular pattern
        return true;
    default:
        return false;
    }
}

// Curve-length and equal-parameter nodes are written after the other dimensions.
bool written_late(const KSV3_d_node* d)
{
    return d->curve_length() || d->equal_parameter();
}

} // namespace

bool KSV3_debug_xmt::xmit(std::int32_t samples, bool untransformed)
{
    std::unique_ptr<KSV3_set_in_instance_position> scope;
    if (m_idim_sys != nullptr)
        scope = std::make_unique<KSV3_set_in_instance_position>(m_idim_sys->globals(), false, true, false);
    write_header();
    collect();
    write(samples < minimum_samples ? minimum_samples : samples, untransformed);
    return true;
}

void KSV3_debug_xmt::write(std::int32_t samples, bool untransformed)
{
    m_samples_per_segment = samples;
    std::unique_ptr<KSV3_temp_apply_transforms> transforms;
    if (m_idim_sys != nullptr && m_idim_sys->master_globals() != nullptr) {
        const KSV3_at_status status = untransformed ? KSV3_AT_STATUS_0 : m_idim_sys->globals()->apply_transforms();
        transforms = std::make_unique<KSV3_temp_apply_transforms>(*m_idim_sys->master_globals(), status);
    }
    write_records();
    set_node_ints_as_list_order(false);
    KSV3_release_ints(m_globals);
    delete_node_arrays();
}

void KSV3_debug_xmt::write_records()
{
    std::int32_t position = 1;

    // Plain geometry, in creation order; a separator closes each node's
    // turn, also for a node that has no record.
    for (std::int32_t i = 0; i < m_n_g_nodes; ++i) {
        if (written_in_own_pass(m_g_nodes[i]))
            continue;
        write_separator();
    }

    // Dimensions and constraints of the written partition.
    const auto skipped = [this](const KSV3_d_node* d) {
        if (wrong_partition(d))
            return true;
        return xmit_for_lnk() && d->still_inside_set() != nullptr && !d->a_variable();
    };
    for (std::int32_t i = 0; i < m_n_d_nodes; ++i) {
        KSV3_d_node* d = m_d_nodes[i];
        if (skipped(d) || written_late(d) || d->rigidity())
            continue;
        if (d->constraint() || d->dependence())
            write_constraint(d, position, true);
        else
            write_dimension(d, position, true);
        write_separator();
        ++position;
    }
    for (std::int32_t i = 0; i < m_n_d_nodes; ++i) {
        KSV3_d_node* d = m_d_nodes[i];
        if (skipped(d) || !written_late(d))
            continue;
        write_dimension(d, position, true);
        write_separator();
        ++position;
    }

    // Rigidity constraints last.
    for (std::int32_t i = 0; i < m_n_d_nodes; ++i) {
        KSV3_d_node* d = m_d_nodes[i];
        if (!d->rigidity() || wrong_partition(d))
            continue;
        write_constraint(d, position, true);
        write_separator();
        ++position;
    }

    write_ksv_internal_system();
    finish_udm_xmit();
    finish_lnk_xmit();
    finish_vkt_xmit();
    if (!xmit_for_lnk() && !xmit_for_vkt())
        write_footer();
}
