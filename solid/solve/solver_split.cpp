// Accuracies taken from the model's size at the start of a solve, and the
// split of the unresolved part of the graph that resolution asks for.

#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/api/model_errors.h"
#include "solid/foundation/experiment.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_box.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"

namespace {

// Machine epsilon: the relative spacing of doubles.
constexpr double epsilon = 2.220446049250313e-15;
// The linear accuracy is this many epsilons of the model size when the
// model has no box of its own, and the larger factor of the box's largest
// side otherwise: coordinates of that size carry that much rounding.
constexpr double size_factor = 0.2;
constexpr double box_factor = 5.0;
// The model checks measure the partition by this many of its box's largest side.
constexpr double size_measure_factor = 10.0;

} // namespace

void KSV3_solver::initialise_accuracies()
{
    KSV3_geometry_box& box = m_partition->geometry_box();
    box.reset();
    box.add(KSV3_vec_3d(0.0, 0.0, 0.0));
    for (KSV3_node_iter it(m_partition->unknown_list()); it.cur() != nullptr; it.next()) {
        KSV3_basic_g_node* node = static_cast<KSV3_basic_g_node*>(it.cur());
        KSV3_g_node* g = node->gnode() != nullptr ? node->gnode() : node->set_gnode();
        if (g != nullptr && g->geometry() != nullptr)
            g->geometry()->add_to_box(box);
    }
    m_partition->set_wild_box();
    double accuracy = m_globals->resabs() / m_globals->resnor() * epsilon * size_factor;
    if (box.valid() && box.max_side() > m_globals->resabs())
        accuracy = box.max_side() * epsilon * box_factor;
    m_globals->g3_partition_globals()->set_linear_accuracy(accuracy);
    const KSV3_ksv3_partition_globals* partition_globals = m_globals->ksv3_partition_globals();
    if (KSV3_model_errors* errors = partition_globals != nullptr ? partition_globals->model_errors() : nullptr)
        errors->set_size_measure(size_measure_factor * box.max_side());
}

bool KSV3_solver::split()
{
    const auto* system = static_cast<const KSV3_idimension_system*>(m_globals->idim_sys());
    if (relaxation_solving() || (system != nullptr && system->always_numerical()))
        return false;
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::split", 2);
    const KSV3_ksv3_graph_globals* graph_globals = m_globals->ksv3_graph_globals();
    const bool allowed = graph_globals == nullptr || graph_globals->allow_splitting();
    if (!allowed || !m_graph_split_allowed || m_partition->unresolved_list()->empty())
        return false;
    if (system != nullptr)
        system->debug_plot(m_partition, 1, "Before splitting");
    // The decomposition of the unresolved graph into strips and components
    // is not built yet: in its least form it finds nothing to split.
    const std::int32_t splits = 0;
    if (system != nullptr)
        system->debug_plot(m_partition, 1, splits > 0 ? "After splitting" : "After splitting (nothing split)");
    return splits > 0;
}
