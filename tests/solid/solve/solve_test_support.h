#pragma once
// A partition on test globals with geometry nodes on its unknown list, and
// a scripted abort controller that records the stage and the partition's
// status each time the solver asks it, and answers aborted from a chosen
// question on.

#include "../graph/graph_test_globals.h"
#include "solid/foundation/abort_call_handler.h"
#include "solid/foundation/abort_controller.h"
#include "solid/geometry/current_solver_stage.h"
#include "solid/graph/basic_g_node.h"
#include "solid/solve/partition.h"

#include <utility>
#include <vector>

namespace solve_test {

class scripted_abort_controller final : public KSV3_i_idimsys_abort_controller {
public:
    explicit scripted_abort_controller(const KSV3_partition* partition) : m_partition(partition) {}

    // The host's question: counted apart, and latches an abort when the
    // host says stop.
    bool generic_user_query() override
    {
        const KSV3_i_current_solver_stage* stage = m_partition->solver_stage();
        host_asked_in.push_back(stage != nullptr ? stage->current() : KSV3_i_current_solver_stage::none);
        latched = latched || host_says_stop;
        return latched;
    }
    bool aborted() override
    {
        const KSV3_i_current_solver_stage* stage = m_partition->solver_stage();
        seen.emplace_back(stage != nullptr ? stage->current() : KSV3_i_current_solver_stage::none,
                          m_partition->status());
        ++log.n_abort;
        return latched || (abort_from > 0 && static_cast<int>(seen.size()) >= abort_from);
    }
    bool intensive_aborted() override { return false; }
    bool overdefined_any_user_query() override { return false; }
    bool overdefined_regions_user_query() override { return false; }
    void abort() override { abort_from = 1; }
    void reset() override
    {
        ++resets;
        latched = false;
    }
    void reset_for_computation() override { ++computations; }
    void reset_for_jiggled_computation() override { ++jiggled_computations; }
    void set_last_chance_threshold_multiplier(int) override {}
    const KSV3_backdoor_user_aborted_call_log& get_aborted_call_log() override { return log; }

    int abort_from = 0; // the question (from 1) from which the answer is aborted; 0 never
    int resets = 0;
    int computations = 0;         // normal compute passes prepared
    int jiggled_computations = 0; // jiggle passes prepared
    bool host_says_stop = false; // the host's answer to its question
    bool latched = false;        // the host said stop since the last reset
    std::vector<KSV3_i_current_solver_stage::stage> host_asked_in;
    std::vector<std::pair<KSV3_i_current_solver_stage::stage, KSV3_ds_status>> seen;
    KSV3_backdoor_user_aborted_call_log log;

private:
    const KSV3_partition* m_partition;
};

struct partition_fixture {
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};

    // A geometry node of the given internal type waiting on the unknown list.
    KSV3_basic_g_node* add_node(std::int32_t type = 0)
    {
        auto* node = new KSV3_basic_g_node(&globals, partition.unknown_list());
        node->set_geometry_type(type);
        return node;
    }
};

} // namespace solve_test
