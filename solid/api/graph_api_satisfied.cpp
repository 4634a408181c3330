// KSV3_graph_api: whether the host's geometry satisfies the model at
// resolutions the host chooses.

#include "solid/api/graph_api.h"

#include "solid/api/graph.h"
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/resolutions.h"
#include "solid/foundation/user_settings.h"
#include "solid/freedom/temp_resolutions.h"
#include "solid/graph/v_node.h"
#include "solid/solve/evaluate_strategy.h"
#include "solid/solve/evaluate_strategy_factory.h"
#include "solid/solve/partition.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The option key of the help-point behaviour the satisfaction test runs without.
constexpr std::int32_t key_help_points_v46 = 30090;

// The host's resolutions with the help-point behaviour off, for one settings
// object; the old ones are back when the scope ends.
class KSV3_temp_satisfaction_settings {
public:
    KSV3_temp_satisfaction_settings(KSV3_ksv_globals* globals, double resabs, double resnor)
        : m_globals(globals), m_resolutions(globals, resabs, resnor),
          m_help_points_v46(globals->user_settings()->help_points_v46())
    {
        m_globals->set_option2(key_help_points_v46, 0);
    }
    KSV3_temp_satisfaction_settings(const KSV3_temp_satisfaction_settings&) = delete;
    KSV3_temp_satisfaction_settings& operator=(const KSV3_temp_satisfaction_settings&) = delete;
    ~KSV3_temp_satisfaction_settings() { m_globals->set_option2(key_help_points_v46, m_help_points_v46 ? 1 : 0); }

private:
    KSV3_ksv_globals* m_globals; // not owned
    KSV3_temp_resolutions m_resolutions;
    bool m_help_points_v46;
};

void apply(const KSV3_v_node_stack& nodes, KSV3_satisfied_status status)
{
    for (KSV3_v_node* node : nodes)
        node->apply_satisfied_status(status);
}

} // namespace

KSV3_satisfied_status KSV3_graph_api::model_satisfied(bool check_rigid, double linear_resolution, double model_size)
{
    if (!KSV3_resolutions::valid(linear_resolution, model_size))
        return KSV3_SS_INVALID_RESOLUTION;
    // Partitions sharing one settings object change it once, so each is put back as found.
    std::vector<const KSV3_user_settings*> seen;
    std::vector<std::unique_ptr<KSV3_temp_satisfaction_settings>> scopes;
    for (const KSV3_partition_share& partition : m_graph->partitions()) {
        KSV3_ksv3_globals* globals = partition->globals();
        if (std::find(seen.begin(), seen.end(), globals->user_settings()) != seen.end())
            continue;
        seen.push_back(globals->user_settings());
        scopes.push_back(std::make_unique<KSV3_temp_satisfaction_settings>(globals, linear_resolution,
                                                                          linear_resolution / model_size));
    }
    KSV3_v_node_stack unsatisfied;
    KSV3_v_node_stack not_checked;
    KSV3_v_node_stack unsupported;
    m_graph->model_satisfied(&unsatisfied, check_rigid ? nullptr : &not_checked, &unsupported);
    while (!scopes.empty())
        scopes.pop_back();
    KSV3_satisfied_status answer = KSV3_SS_SATISFIED;
    if (!unsupported.empty()) {
        apply(unsupported, KSV3_SS_UNSUPPORTED_TYPE);
        answer = KSV3_SS_UNSUPPORTED_TYPE;
    }
    if (!unsatisfied.empty()) {
        apply(unsatisfied, KSV3_SS_NOT_SATISFIED);
        answer = KSV3_SS_NOT_SATISFIED;
    }
    apply(not_checked, KSV3_SS_NOT_CHECKED);
    return answer;
}

KSV3_satisfied_resolutions_return KSV3_graph_api::satisfied_resolutions(double* linear, double* size)
{
    // A failed search leaves the host's resolutions in force: no answer.
    constexpr std::int32_t search_failed = 4;
    KSV3_satisfied_resolutions_return answer = KSV3_SRR_FAILED;
    {
        const KSV3_strategy_share strategy =
            evaluate_strategy_factory().make_evaluate_strategy(KSV3_EVALUATE_STANDARD, 0, nullptr);
        answer = m_graph->satisfied_resolutions(strategy, linear, size);
    }
    if (answer == KSV3_SRR_SUCCEEDED && find_resolutions_result() == search_failed)
        return KSV3_SRR_FAILED;
    return answer;
}
