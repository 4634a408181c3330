#include "solid/foundation/experiment.h"

#include "numeric/env_variable.h"
#include "platform/clocks.h"
#include "platform/critical_section.h"

#include <limits>

namespace {

// The process timer of KSV3_TIME_DLL: it lives while process timing scopes
// run and is deleted when the last one stops.
KSV3_timer* process_timer = nullptr;
std::int32_t process_scopes = 0;

// KSV3_TIME_DLL, read once per process.
int time_dll_value()
{
    static Tarvo::platform::once_flag once;
    static int value = 0;
    Tarvo::platform::run_once(once, [] { value = Tarvo::ksv3::common::v1::env_variable("KSV3_TIME_DLL", 0); });
    return value;
}

// The built-in clock: the high-resolution counter in seconds.
void counter_clock(double* seconds)
{
    static const double reciprocal = 1.0 / static_cast<double>(Tarvo::platform::performance_frequency());
    *seconds = static_cast<double>(Tarvo::platform::performance_counter()) * reciprocal;
}

} // namespace

KSV3_experiment::KSV3_experiment(const char*)
    : m_start(std::numeric_limits<double>::quiet_NaN()), m_type(KSV3_EXPERIMENT_INTERVAL)
{
}

KSV3_experiment::KSV3_experiment(const char* name, std::int32_t)
    : m_start(std::numeric_limits<double>::quiet_NaN()), m_type(KSV3_EXPERIMENT_PROCESS)
{
    if (time_dll_value() <= 0)
        return;
    KSV3_timer::set_timing_level(0);
    if (process_timer == nullptr) {
        process_timer = new KSV3_timer;
        process_timer->register_functions(&counter_clock, nullptr, nullptr);
    }
    ++process_scopes;
    m_timer = process_timer;
    start(name, 0);
}

KSV3_experiment::KSV3_experiment(bool solver, KSV3_timer* timer, const char* name, std::int32_t level)
    : m_timer(timer), m_start(std::numeric_limits<double>::quiet_NaN()),
      m_type(solver ? KSV3_EXPERIMENT_SOLVER : KSV3_EXPERIMENT_ASSEMBLY)
{
    if (m_timer != nullptr)
        start(name, level);
}

void KSV3_experiment::start(const char* name, std::int32_t level)
{
    m_active = m_timer->new_experiment(m_type, name, &m_start, level);
}

void KSV3_experiment::stop()
{
    if (m_timer == nullptr)
        return;
    if (m_active && m_timer->has_clock()) {
        const double elapsed = m_timer->now() - m_start - m_subtracted;
        m_timer->output(m_type, elapsed, m_has_subtracted, m_subtracted);
    }
    m_active = false;
    m_timer = nullptr;
    // Every process scope that took the process timer gives it back, timed or not.
    if (m_type == KSV3_EXPERIMENT_PROCESS && --process_scopes == 0) {
        delete process_timer;
        process_timer = nullptr;
    }
}
