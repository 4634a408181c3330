#include "kernel/foundation/timer.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/mutex.h"
#include "kernel/foundation/stack.h"
#include "platform/clocks.h"

#include <atomic>
#include <cstring>

namespace {

std::int32_t timing_level = 0;

// The label buffer: at most 2047 visible characters, longer labels are cut.
constexpr std::size_t label_capacity = 2048;

// Appends text to a label of length used, cutting at the room left.
std::size_t append(char* label, std::size_t used, const char* text)
{
    const std::size_t room = label_capacity - 1 - used;
    std::size_t n = std::strlen(text);
    if (n > room)
        n = room;
    std::memcpy(label + used, text, n);
    label[used + n] = '\0';
    return used + n;
}

} // namespace

std::int32_t TPX_timing_level()
{
    return timing_level;
}

void TPX_set_timing_level(std::int32_t level)
{
    timing_level = level;
}

TPX_timer::TPX_timer() : m_names(TPX_new<QV_stack>()) {}

TPX_timer::~TPX_timer()
{
    TPX_delete(m_names); // its destructor clears it
}

bool TPX_timer::start(const char* name, double* start, std::int32_t level)
{
    if (level > timing_level)
        return false;
    m_names->push(const_cast<char*>(name));
    clock(start);
    return true;
}

void TPX_timer::stop(double elapsed)
{
    char label[label_capacity];
    std::size_t used = append(label, 0, "TPX_timer <");
    bool first = true;
    for (QV_stack_iter it(*m_names); it.cur(); ++it) {
        if (!first)
            used = append(label, used, " - ");
        used = append(label, used, static_cast<const char*>(it.cur()));
        first = false;
    }
    if (report)
        report(label, elapsed);
    m_names->pop(nullptr);
}

bool TPX_LX_timer::start(const char* name, double* start, std::int32_t level)
{
    auto call = reinterpret_cast<start_call>((*m_notifications)[start_slot]);
    return call(name, start, level) != 0;
}

void TPX_LX_timer::stop(double elapsed)
{
    auto call = reinterpret_cast<stop_call>((*m_notifications)[stop_slot]);
    call(elapsed);
}

TPX_experiment::TPX_experiment(TPX_basic_timer* timer, const char* name, std::int32_t level) : m_timer(timer)
{
    if (m_timer && !m_timer->start(name, &m_start, level))
        m_timer = nullptr;
}

TPX_experiment::~TPX_experiment()
{
    if (!m_timer)
        return;
    double now = 0.0;
    m_timer->clock(&now);
    m_timer->stop(now - m_start);
    m_timer = nullptr;
}

namespace {

constinit TPX_static_mutex epoch_lock;
std::atomic<bool> epoch_unread{true}; // set at load time, cleared by the first reading
std::int64_t epoch_nanoseconds = 0;

std::int64_t monotonic_nanoseconds()
{
    const std::int64_t ticks = Tarvo::platform::performance_counter();
    const std::int64_t frequency = Tarvo::platform::performance_frequency();
    return static_cast<std::int64_t>(static_cast<long double>(ticks) * 1e9L / frequency);
}

} // namespace

double TPX_perf_time()
{
    // Only the first call takes the lock; later calls read the epoch as set.
    if (epoch_unread.load(std::memory_order_acquire)) {
        TPX_mutex_lock_guard<TPX_static_mutex> guard(&epoch_lock);
        if (epoch_unread.load(std::memory_order_relaxed)) {
            epoch_nanoseconds = monotonic_nanoseconds();
            epoch_unread.store(false, std::memory_order_release);
        }
    }
    return static_cast<double>(monotonic_nanoseconds() - epoch_nanoseconds) / 1e9;
}
