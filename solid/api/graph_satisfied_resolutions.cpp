// KSV3_graph: the resolutions at which the model counts as satisfied, and
// the resolution search an evaluation runs when the host asks for it.

#include "solid/api/graph.h"

#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/resolutions.h"
#include "solid/freedom/residual.h"
#include "solid/freedom/temp_resolutions.h"
#include "solid/resolve/resolution_search.h"
#include "solid/solve/evaluate_strategy.h"
#include "solid/solve/partition.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr std::int32_t rounds = 5;
// Limits beyond which no resolution makes the model hold.
constexpr double largest_linear = 1.0;
constexpr double large_linear = 0.1;
constexpr double largest_rise = 1000.0;
constexpr double largest_normalised = 0.01;
// A residual needs a resolution this much coarser.
constexpr double rise = 10.0;

// Resolutions set on the system and on every partition with settings of its
// own, for one scope; each is back as it was when the scope ends.
class KSV3_temp_graph_resolutions {
public:
    KSV3_temp_graph_resolutions(const KSV3_graph& graph, double resabs, double resnor)
    {
        std::vector<const KSV3_resolutions*> seen;
        const auto add = [&](KSV3_ksv3_globals* globals) {
            if (std::find(seen.begin(), seen.end(), &globals->resolutions()) != seen.end())
                return;
            seen.push_back(&globals->resolutions());
            m_scopes.push_back(std::make_unique<KSV3_temp_resolutions>(globals, resabs, resnor));
        };
        add(&graph.master_globals().system_globals());
        for (const KSV3_partition_share& partition : graph.partitions())
            add(partition->globals());
    }
    ~KSV3_temp_graph_resolutions()
    {
        // Last set, first restored.
        while (!m_scopes.empty())
            m_scopes.pop_back();
    }
    KSV3_temp_graph_resolutions(const KSV3_temp_graph_resolutions&) = delete;
    KSV3_temp_graph_resolutions& operator=(const KSV3_temp_graph_resolutions&) = delete;

private:
    std::vector<std::unique_ptr<KSV3_temp_resolutions>> m_scopes;
};

bool held(KSV3_residual_state state) noexcept { return state == KSV3_RESIDUAL_HELD; }

} // namespace

KSV3_satisfied_resolutions_return KSV3_graph::get_residual(KSV3_graph& evaluated, KSV3_residual& residual)
{
    for (const KSV3_partition_share& partition : evaluated.partitions()) {
        partition->preprocess();
        partition->reset_all_transforms();
        const KSV3_satisfied_resolutions_return answer = partition->find_satisfied_resolutions(&residual);
        partition->initialise(true);
        partition->reset_all_transforms();
        partition->restore_previous_output_statuses();
        if (answer != KSV3_SRR_SUCCEEDED)
            return answer;
    }
    return KSV3_SRR_SUCCEEDED;
}

KSV3_satisfied_resolutions_return
KSV3_graph::satisfied_resolutions(const Tarvo::ksv3::utility::v1::managed_ptr<KSV3_i_evaluate_strategy>& strategy,
                                  double* linear, double* size)
{
    initialise(false);
    KSV3_graph& to_evaluate = *strategy->prepare();
    const KSV3_ksv3_globals& globals = m_master.system_globals();
    double resabs = globals.resabs();
    double resnor = globals.resnor();
    for (std::int32_t round = 0; round < rounds; ++round) {
        KSV3_residual residual;
        {
            const KSV3_temp_graph_resolutions scope(*this, resabs, resnor);
            const KSV3_satisfied_resolutions_return answer = get_residual(to_evaluate, residual);
            if (answer != KSV3_SRR_SUCCEEDED)
                return answer;
        }
        const double round_resabs = resabs;
        bool raised = false;
        if (held(residual.angular_state()) && !(residual.angular() < resnor)) {
            resnor = rise * residual.angular();
            raised = true;
        }
        if (held(residual.linear_state()) && !(residual.linear() < resabs)) {
            resabs = rise * residual.linear();
            raised = true;
        }
        if (!raised)
            break;
        if (!KSV3_resolutions::valid(resabs, resabs / resnor) ||
            (resabs > large_linear && resabs > largest_rise * round_resabs) || resnor > largest_normalised ||
            resabs > largest_linear)
            return KSV3_SRR_FAILED;
        std::int32_t searched = 0;
        {
            const KSV3_temp_graph_resolutions scope(*this, resabs, resnor);
            searched = find_resolutions(strategy, to_evaluate, false);
            initialise(true);
            for (const KSV3_partition_share& partition : m_partitions)
                partition->restore_previous_output_statuses();
            resabs = globals.resabs();
            resnor = globals.resnor();
        }
        if (searched != 0)
            return KSV3_SRR_FAILED;
    }
    *linear = resabs;
    *size = resabs / resnor;
    return KSV3_SRR_SUCCEEDED;
}

std::int32_t
KSV3_graph::find_resolutions(const Tarvo::ksv3::utility::v1::managed_ptr<KSV3_i_evaluate_strategy>& strategy,
                             KSV3_graph& to_evaluate, bool may_move_down)
{
    std::int32_t answer = 0;
    {
        KSV3_resolution_search search(*this, strategy, to_evaluate, may_move_down);
        answer = search.run();
    }
    m_master.system_globals().ksv3_graph_globals()->set_find_resolutions_return(answer);
    return answer;
}
