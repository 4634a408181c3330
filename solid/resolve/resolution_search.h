#pragma once
// KSV3_resolution_search: evaluates a graph, looks at every near-miss
// distance and angle that model checking measured, moves the linear and
// normalised resolutions into gaps between those values wide enough to part
// noise from design, and evaluates again, up to ten times. Model checking is
// on while the search lives and back as it was afterwards.

#include "numeric/managed_ptr.h"

#include <cstdint>
#include <utility>
#include <vector>

class KSV3_graph;
class KSV3_i_evaluate_strategy;

class KSV3_resolution_search {
public:
    // Gaps between neighbouring measured values, (lower, upper), smallest first.
    using gap_list = std::vector<std::pair<double, double>>;

    // may_move_down: the search may also lower a resolution into a gap
    // (true from an evaluation, false when asked for satisfied resolutions).
    KSV3_resolution_search(KSV3_graph& graph,
                           const Tarvo::ksv3::utility::v1::managed_ptr<KSV3_i_evaluate_strategy>& strategy,
                           KSV3_graph& to_evaluate, bool may_move_down);
    KSV3_resolution_search(const KSV3_resolution_search&) = delete;
    KSV3_resolution_search& operator=(const KSV3_resolution_search&) = delete;
    ~KSV3_resolution_search();

    // A KSV3_find_resolutions_return: 0 settled, 1 aborted, 4 failed (the
    // host's resolutions back in force and evaluated).
    std::int32_t run();

    // The gaps of values: sorted from the largest down, a neighbour at least
    // 500 times smaller (or zero) opens one; the walk ends after the first
    // value below floor.
    static gap_list find_gaps(const std::vector<double>& values, double floor);
    // A resolution at or above x (at most maximum) that lies in a gap; when
    // none does, false and candidate the last try.
    static bool place_up(const gap_list& gaps, double x, double maximum, double* candidate);
    // A resolution at or below x that lies in a gap; false when none does.
    static bool place_down(const gap_list& gaps, double x, double* candidate);

private:
    // Prepares the strategy afresh and evaluates the graph with it.
    void evaluate();
    void restore_previous_output_statuses();
    // Fills the collections from every partition's model errors.
    void collect();
    // New resolutions (linear, model size) from the collections.
    bool choose(double* linear, double* size) const;

    KSV3_graph& m_graph;
    double m_size_measure = 0.0;
    std::vector<double> m_distances;
    std::vector<double> m_angles;
    Tarvo::ksv3::utility::v1::managed_ptr<KSV3_i_evaluate_strategy> m_strategy;
    KSV3_graph* m_to_evaluate; // not owned
    std::int32_t m_saved_model_checking = 0;
    bool m_may_move_down;
};
