// KSV3_idimension_system: the hooks the solver reaches through the internal
// dimension system during an evaluation: the factories it makes its solvers
// and abort controllers with, the first-order analysis state, the huge-box
// resolution, the transform output and the spreading of over-definition
// from geometry fixed by a rule.

#include "solid/api/idimension_system.h"

#include "solid/api/graph.h"
#include "solid/foundation/node_flags.h"
#include "solid/foundation/zq_stl_stack.h"
#include "solid/freedom/foa_processor.h"
#include "solid/geometry/abort_controller_factory.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/star_node.h"
#include "solid/solve/partition.h"
#include "solid/solve/signatures.h"

void KSV3_idimension_system::delete_foa_processor() noexcept
{
    m_foa_processors[foa_index].reset();
}

void KSV3_idimension_system::set_foa_processor(std::unique_ptr<KSV3_foa_processor> processor) noexcept
{
    m_foa_processors[foa_index] = std::move(processor);
}

std::unique_ptr<KSV3_abort_controller_factory>
KSV3_idimension_system::abort_controller_factory(const KSV3_i_current_solver_stage* stage,
                                                 KSV3_event_timer* event_timer, KSV3_i_vkt_information* information)
{
    const KSV3_g3_graph_globals* graph_globals = m_globals->g3_graph_globals();
    if (graph_globals == nullptr || graph_globals->application_frustum() == nullptr)
        return nullptr;
    return std::make_unique<KSV3_abort_controller_factory>(graph_globals->application_pointer_address(),
                                                           graph_globals->application_frustum(), stage, information,
                                                           event_timer);
}

KSV3_event_timer* KSV3_idimension_system::event_timer() const
{
    const KSV3_partition* partition = unique_partition();
    return partition != nullptr ? &partition->event_timer() : nullptr;
}

bool KSV3_idimension_system::geometry_supported_for_rollback_mode() const
{
    // Types above 32 are those whose state rollback does not keep.
    constexpr std::int32_t last_supported_type = 32;
    KSV3_partition* partition = unique_partition();
    if (partition == nullptr)
        return true;
    for (KSV3_node_iter it(partition->unknown_list()); it.cur() != nullptr; it.next())
        if (static_cast<const KSV3_basic_g_node*>(it.cur())->type() > last_supported_type)
            return false;
    return true;
}

double KSV3_idimension_system::get_tmp_resabs_for_huge_box() const
{
    const KSV3_partition* partition = unique_partition();
    return partition != nullptr ? partition->get_tmp_resabs_for_huge_box() : m_globals->resabs();
}

void KSV3_idimension_system::output_transforms()
{
    if (m_graph != nullptr)
        m_graph->output_transforms().output(m_transform_signature_output);
}

namespace {

// The geometry at the far end of a passive link from node, and whether only
// angular dimensions are followed from it; null when the dimension's kind
// does not spread over-definition.
KSV3_g_node* far_geometry(const KSV3_g_node* node, const KSV3_h_node& partner, const KSV3_d_node& dimension,
                          bool& angular_only)
{
    angular_only = false;
    KSV3_basic_g_node* end = partner.geometry_node();
    if (end != nullptr && end->a_star_node()) {
        // A star bond: the far end is the star's other geometry, and only
        // while the star's active geometry is held by more than a freedom.
        const auto* star = static_cast<const KSV3_star_node*>(end);
        constexpr int most_free_fixed_type = 2;
        if (star->gact_node() == nullptr ||
            static_cast<int>(star->gact_node()->fixed_type(false)) <= most_free_fixed_type)
            return nullptr;
        return star->gact_node() == node ? star->goth_node() : star->gact_node();
    }
    if (dimension.an_angle()) {
        angular_only = true;
        return partner.gnode();
    }
    return dimension.a_distance() ? partner.gnode() : nullptr;
}

} // namespace

void KSV3_idimension_system::propagate_overdefined_from_rule_fixed(const KSV3_g_node_stack& stack)
{
    const KSV3_auto_flag marker(m_globals);
    for (KSV3_g_node* node : stack)
        node->set_flag(marker);
    KSV3_g_node_stack visited;
    for (KSV3_g_node* node : stack) {
        for (KSV3_node_iter it(node->h_list()); it.cur() != nullptr; it.next()) {
            const auto* link = static_cast<const KSV3_h_node*>(it.cur());
            const KSV3_h_node* partner = link->other();
            if (link->state() != KSV3_h_node::passive || partner == nullptr ||
                partner->state() == KSV3_h_node::passive)
                continue;
            KSV3_d_node* dimension = link->d_node();
            bool angular_only = false;
            KSV3_g_node* other = far_geometry(node, *partner, *dimension, angular_only);
            if (other != nullptr && other->propagate_overdefined_to_fixed(angular_only, marker, visited))
                dimension->set_worse_output_status(KSV3_D_OVER_DEFINED, nullptr);
        }
    }
    for (KSV3_g_node* node : visited)
        node->reset_flag(marker);
    for (KSV3_g_node* node : stack)
        node->reset_flag(marker);
}
