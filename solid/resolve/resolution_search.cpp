#include "solid/resolve/resolution_search.h"

#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/api/model_errors.h"
#include "solid/solve/evaluate_strategy.h"
#include "solid/solve/partition.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Relative spacing of doubles, as the search compares and floors values.
constexpr double epsilon = 2.220446049250313e-15;
constexpr double full_turn = 6.283185307179586;
// Neighbouring values this far apart part noise from design.
constexpr double gap_ratio = 500.0;
// A resolution keeps this factor from each side of its gap.
constexpr double margin = 10.0;
constexpr std::int32_t most_passes = 10;
// The user option of model checking.
constexpr std::int32_t key_model_checking = 30170;

enum : std::int32_t { settled = 0, aborted = 1, failed = 4 };

// Equal within rounding, relative to their size: the size measure is
// a quotient and never exact.
bool same(double a, double b) noexcept { return std::fabs(a - b) <= epsilon * std::max(1.0, std::fabs(b)); }

} // namespace

KSV3_resolution_search::KSV3_resolution_search(
    KSV3_graph& graph, const Tarvo::ksv3::utility::v1::managed_ptr<KSV3_i_evaluate_strategy>& strategy,
    KSV3_graph& to_evaluate, bool may_move_down)
    : m_graph(graph), m_strategy(strategy), m_to_evaluate(&to_evaluate), m_may_move_down(may_move_down)
{
    KSV3_idimension_system& system = *m_graph.idim_sys();
    system.option_state(key_model_checking, &m_saved_model_checking);
    system.set_option2(key_model_checking, 1);
}

KSV3_resolution_search::~KSV3_resolution_search()
{
    m_graph.idim_sys()->set_option2(key_model_checking, m_saved_model_checking);
}

void KSV3_resolution_search::evaluate()
{
    m_strategy->release_preparation();
    m_graph.initialise(true);
    m_to_evaluate = m_strategy->prepare();
    m_graph.do_evaluate(m_strategy, *m_to_evaluate);
}

void KSV3_resolution_search::restore_previous_output_statuses()
{
    for (const KSV3_partition_share& partition : m_graph.partitions())
        partition->restore_previous_output_statuses();
}

std::int32_t KSV3_resolution_search::run()
{
    KSV3_ksv3_globals& globals = m_graph.master_globals().system_globals();
    const double host_linear = globals.resabs();
    const double host_normalised = globals.resnor();
    const double host_size = host_linear / host_normalised;
    std::int32_t result = failed;
    std::int32_t first_worst = 0;
    for (std::int32_t pass = 0;; ++pass) {
        const double linear = globals.resabs();
        const double size = linear / globals.resnor();
        if (pass > 0)
            restore_previous_output_statuses();
        evaluate();
        if (m_graph.last_solve_was_aborted()) {
            result = aborted;
            break;
        }
        const std::int32_t worst = m_graph.worst_status();
        if (pass == 0)
            first_worst = worst;
        else if (worst < first_worst)
            break;
        collect();
        double new_linear = 0.0;
        double new_size = 0.0;
        if (!choose(&new_linear, &new_size))
            break;
        if (same(new_linear, linear) && same(new_size, size)) {
            // The model holds at the resolutions now in force.
            if (worst >= first_worst)
                return settled;
            break;
        }
        m_graph.idim_sys()->set_resolution(new_linear, new_size);
        const bool took = globals.resabs() == new_linear && same(globals.resabs() / globals.resnor(), new_size);
        if (!took || pass + 1 >= most_passes)
            break;
    }
    if (globals.resabs() == host_linear && globals.resnor() == host_normalised)
        return result;
    // The host's resolutions come back and the model is evaluated with them.
    restore_previous_output_statuses();
    m_graph.initialise(true);
    m_graph.idim_sys()->set_resolution(host_linear, host_size);
    evaluate();
    return result;
}

void KSV3_resolution_search::collect()
{
    m_distances.clear();
    m_angles.clear();
    m_size_measure = 0.0;
    for (const KSV3_partition_share& partition : m_graph.partitions()) {
        const KSV3_model_errors* errors = partition->globals()->ksv3_partition_globals()->model_errors();
        if (errors == nullptr)
            continue;
        m_distances.insert(m_distances.end(), errors->measured_distances().begin(), errors->measured_distances().end());
        m_angles.insert(m_angles.end(), errors->measured_angles().begin(), errors->measured_angles().end());
        m_size_measure = std::max(m_size_measure, errors->size_measure());
    }
    m_distances.push_back(m_graph.master_globals().system_globals().linear_accuracy());
    m_distances.push_back(m_size_measure);
    m_angles.push_back(epsilon);
    m_angles.push_back(full_turn);
}

KSV3_resolution_search::gap_list KSV3_resolution_search::find_gaps(const std::vector<double>& values, double floor)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    gap_list found;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const double above = sorted[i - 1];
        const double value = sorted[i];
        if ((value == 0.0 || above / value > gap_ratio) && above > value)
            found.emplace_back(value, above);
        if (value < floor)
            break;
    }
    // Found from the largest values down; the list answers the smallest first.
    std::reverse(found.begin(), found.end());
    return found;
}

bool KSV3_resolution_search::place_up(const gap_list& gaps, double x, double maximum, double* candidate)
{
    double value = std::min(x, maximum);
    *candidate = value;
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const auto [lower, upper] = gaps[i];
        if (margin * lower > maximum)
            return false;
        if (value >= margin * lower && value <= upper / margin)
            return true;
        if (value <= upper / margin) {
            // Below the gap or in its lowest tenth: just above its floor.
            *candidate = margin * lower;
            return true;
        }
        if (i + 1 == gaps.size())
            *candidate = std::min(maximum, upper / margin);
    }
    return false;
}

bool KSV3_resolution_search::place_down(const gap_list& gaps, double x, double* candidate)
{
    *candidate = x;
    for (std::size_t i = gaps.size(); i-- > 0;) {
        const auto [lower, upper] = gaps[i];
        if (x > margin * lower) {
            if (x < upper / margin)
                return true;
            if (x < upper) {
                *candidate = upper / margin;
                return true;
            }
        }
        if (x > upper) {
            *candidate = upper / margin;
            return true;
        }
        if (i == 0)
            *candidate = margin * lower;
    }
    return false;
}

bool KSV3_resolution_search::choose(double* linear, double* size) const
{
    const KSV3_ksv3_globals& globals = m_graph.master_globals().system_globals();
    const double accuracy = globals.linear_accuracy();
    const gap_list distance_gaps = find_gaps(m_distances, accuracy);
    const gap_list angle_gaps = find_gaps(m_angles, epsilon);
    double linear_maximum = 0.0;
    double angular_maximum = 0.0;
    m_graph.maximum_resolutions(*m_to_evaluate, &linear_maximum, &angular_maximum);
    linear_maximum = std::min(linear_maximum / margin, 1.0);
    angular_maximum = std::min(angular_maximum / margin, 1.0);
    const double resabs = globals.resabs();
    const double resnor = globals.resnor();

    double normalised = 0.0;
    if (!place_up(angle_gaps, resnor, angular_maximum, &normalised) &&
        !(m_may_move_down && place_down(angle_gaps, resnor, &normalised)))
        return false;
    if (normalised < epsilon)
        return false;
    double length = 0.0;
    if (!place_up(distance_gaps, resabs, linear_maximum, &length) &&
        !(m_may_move_down && place_down(distance_gaps, resabs, &length)))
        return false;
    if (accuracy > length)
        return false;
    if (same(length, resabs) && same(normalised, resnor)) {
        *linear = length;
        *size = resabs / resnor;
        return true;
    }
    if (length / normalised < m_size_measure) {
        // The model would not fit its resolutions: the linear one grows to
        // the size measure at this angle, the angle follows.
        place_up(distance_gaps, m_size_measure * normalised, linear_maximum, &length);
        if (!(m_may_move_down && place_down(angle_gaps, length / m_size_measure, &normalised)))
            return false;
    }
    *linear = length;
    *size = length / normalised;
    return true;
}
