#include "flat/utility/rxs_timer.h"

#include "platform/clocks.h"

#include <cmath>

namespace {

// Process time is counted in units of 100 ns.
constexpr double process_ticks_per_second = 1e7;

std::int64_t process_ticks()
{
    return static_cast<std::int64_t>(std::llround(Tarvo::platform::process_clock_seconds() * process_ticks_per_second));
}

// The bases are taken once per process, when the first timer of each kind
// is built, so readings stay small.
std::int64_t elapsed_base()
{
    static const std::int64_t base = Tarvo::platform::performance_counter();
    return base;
}

std::int64_t process_base()
{
    static const std::int64_t base = process_ticks();
    return base;
}

} // namespace

RXS_timer::RXS_timer() : RXS_timer(RXS_TIMER_ELAPSED) {}

RXS_timer::RXS_timer(RXS_TIMER_TYPE kind) : m_process_time(kind == RXS_TIMER_PROCESS)
{
    if (m_process_time) {
        process_base();
        m_ticks_per_second = process_ticks_per_second;
    } else {
        elapsed_base();
        m_ticks_per_second = static_cast<double>(Tarvo::platform::performance_frequency());
    }
    m_last_ticks = now();
}

std::int64_t RXS_timer::now() const
{
    if (m_process_time)
        return process_ticks() - process_base();
    return Tarvo::platform::performance_counter() - elapsed_base();
}

double RXS_timer::lap()
{
    const std::int64_t reading = now();
    double seconds = 0.0;
    if (m_running) {
        const std::int64_t ticks = reading - m_last_ticks;
        m_accumulated_ticks += ticks;
        seconds = ticks_to_secs(ticks);
    }
    m_last_ticks = reading;
    return seconds;
}

std::int64_t RXS_timer::read_ticks() const
{
    std::int64_t ticks = m_accumulated_ticks;
    if (m_running)
        ticks += now() - m_last_ticks;
    return ticks;
}

double RXS_timer::read() const
{
    return ticks_to_secs(read_ticks());
}

void RXS_timer::reset()
{
    lap();
    m_accumulated_ticks = 0;
}

void RXS_timer::start()
{
    lap();
    m_running = true;
}

double RXS_timer::stop()
{
    lap();
    m_running = false;
    return read();
}

double RXS_perf_time()
{
    static const std::int64_t base = Tarvo::platform::performance_counter();
    static const double frequency = static_cast<double>(Tarvo::platform::performance_frequency());
    return static_cast<double>(Tarvo::platform::performance_counter() - base) / frequency;
}
