#include "flat/utility/rxs_experiment.h"

#include "flat/utility/rxs_string.h"
#include "flat/utility/rxs_timer.h"

#include <cstdlib>

namespace {

const char* report_prefix(RXS_experiment_module module)
{
    switch (module) {
    case RXS_EXPERIMENT_UTILITY:
        return "RXS_timer <";
    case RXS_EXPERIMENT_KSV2:
        return "KSV2_timer <";
    case RXS_EXPERIMENT_GQS:
        return "GQS_timer <";
    case RXS_EXPERIMENT_INTERVAL:
        return "INT_timer <";
    case RXS_EXPERIMENT_FRUSTUM_INTERVAL:
        return "";
    case RXS_EXPERIMENT_QW2:
        return "QW2_timer <";
    }
    return "UNKNOWN_timer <";
}

} // namespace

RXS_timing_mgr::RXS_timing_mgr(RXS_timing_itf* itf, int level, int max_depth)
    : m_itf(itf), m_max_depth(max_depth), m_level(level)
{
}

bool RXS_timing_mgr::new_experiment(RXS_experiment_module, const char* name, int level)
{
    const Tarvo::platform::critical_section_guard guard(m_lock);
    if (level > m_level || static_cast<std::int64_t>(m_open_names.count()) >= m_max_depth)
        return false;
    m_open_names.push(const_cast<char*>(name));
    return true;
}

void RXS_timing_mgr::output(RXS_experiment_module module, double seconds, double* process_seconds)
{
    const Tarvo::platform::critical_section_guard guard(m_lock);
    if (module != RXS_EXPERIMENT_FRUSTUM_INTERVAL) {
        RXS_string text(report_prefix(module));
        for (std::uint64_t i = 0; i < m_open_names.count() && m_open_names[i]; ++i) {
            text.append(static_cast<const char*>(m_open_names[i]));
            text.append(" - ");
        }
        text.truncate_right(3);
        m_itf->report_time(text.cstring(), seconds, process_seconds);
    }
    if (!m_open_names.is_empty())
        m_open_names.pop();
}

int RXS_timing_mgr::max_depth_from_environment()
{
    const char* value = std::getenv(environment_variable);
    if (!value)
        return 0;
    const int depth = std::atoi(value);
    return depth > 0 ? depth : 0;
}

RXS_experiment::RXS_experiment(RXS_experiment_module module, RXS_timing_mgr* manager, const char* name, int level,
                               bool process_time)
    : m_module(module), m_manager(manager)
{
    if (!manager || !manager->interface())
        return;
    m_started = manager->new_experiment(module, name, level);
    if (!m_started)
        return;
    m_elapsed_timer = std::make_unique<RXS_timer>(RXS_TIMER_ELAPSED);
    if (process_time)
        m_process_timer = std::make_unique<RXS_timer>(RXS_TIMER_PROCESS);
}

RXS_experiment::RXS_experiment(RXS_timing_mgr* manager, const char* name)
    : RXS_experiment(RXS_EXPERIMENT_FRUSTUM_INTERVAL, manager, name, 0, false)
{
}

RXS_experiment::~RXS_experiment()
{
    stop();
}

void RXS_experiment::stop()
{
    if (!m_manager || !m_manager->interface() || !m_started)
        return;
    const double seconds = m_elapsed_timer->stop();
    double process_seconds = 0.0;
    if (m_process_timer)
        process_seconds = m_process_timer->stop();
    m_manager->output(m_module, seconds, m_process_timer ? &process_seconds : nullptr);
    m_manager = nullptr;
}
