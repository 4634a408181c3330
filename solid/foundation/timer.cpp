#include "solid/foundation/timer.h"

#include "numeric/current_thread_id.h"
#include "platform/clocks.h"

#include <cstdio>
#include <string>

namespace {

// Process-wide settings changed by backdoor calls; plain variables, as the
// backdoor is called while no scope runs.
std::int32_t process_timing_level = 0;
std::int32_t process_max_timing_depth = 1;

// A label normally fits, so a report allocates once.
constexpr std::size_t label_reserve = 2063;

std::uint64_t thread_key()
{
    return Tarvo::ksv3::common::v1::current_thread_id();
}

const char* label_prefix(KSV3_experiment_type type)
{
    switch (type) {
    case KSV3_EXPERIMENT_SOLVER:
        return "KSV3_timer <";
    case KSV3_EXPERIMENT_ASSEMBLY:
        return "LNK_timer <";
    case KSV3_EXPERIMENT_INTERVAL:
        return "INT_timer ";
    case KSV3_EXPERIMENT_PROCESS:
        return "";
    }
    return "";
}

} // namespace

KSV3_timer::KSV3_timer() : m_level(process_timing_level), m_max_depth(process_max_timing_depth) {}

KSV3_timer::~KSV3_timer()
{
    name_stack* names = nullptr;
    while (m_all_stacks.pop(&names))
        delete names;
}

void KSV3_timer::register_functions(KSV3_clock_function clock, KSV3_report_function solver_report,
                                    KSV3_report_function assembly_report) noexcept
{
    m_clock = clock;
    m_solver_report = solver_report;
    m_assembly_report = assembly_report;
}

double KSV3_timer::now() const
{
    double seconds = 0.0;
    m_clock(&seconds);
    return seconds;
}

void KSV3_timer::set_timing_level(std::int32_t level) noexcept
{
    process_timing_level = level;
}

void KSV3_timer::set_max_timing_depth(std::int32_t depth) noexcept
{
    process_max_timing_depth = depth;
}

KSV3_timer::name_stack* KSV3_timer::stack_in(KSV3_hash_table<std::uint64_t, name_stack*>& table)
{
    const std::uint64_t key = thread_key();
    m_lock.lock();
    name_stack* names = nullptr;
    if (!table.look(key, &names)) {
        names = new name_stack;
        table.insert(key, names);
        m_all_stacks.push(names);
    }
    m_lock.unlock();
    return names;
}

KSV3_timer::name_stack* KSV3_timer::stack()
{
    return stack_in(m_solver_stacks);
}

KSV3_timer::name_stack* KSV3_timer::lnk_stack()
{
    return stack_in(m_assembly_stacks);
}

bool KSV3_timer::existing_stack()
{
    m_lock.lock();
    const bool found = m_solver_stacks.look(thread_key(), nullptr);
    m_lock.unlock();
    return found;
}

bool KSV3_timer::first_timed_thread()
{
    m_lock.lock();
    const bool first = m_all_stacks.empty() || existing_stack();
    m_lock.unlock();
    return first;
}

bool KSV3_timer::new_experiment(KSV3_experiment_type type, const char* name, double* start, std::int32_t level)
{
    if (m_clock == nullptr || level > m_level)
        return false;
    // At level 0 only the thread that timed first is timed.
    if (m_level == 0 && !first_timed_thread())
        return false;
    void* entry = const_cast<char*>(name);
    switch (type) {
    case KSV3_EXPERIMENT_SOLVER:
        if (m_solver_report != nullptr) {
            name_stack* names = stack();
            if (names->size() >= m_max_depth)
                return false;
            names->push(entry);
        }
        break;
    case KSV3_EXPERIMENT_ASSEMBLY:
        if (m_assembly_report != nullptr)
            lnk_stack()->push(entry);
        break;
    case KSV3_EXPERIMENT_INTERVAL:
    case KSV3_EXPERIMENT_PROCESS:
        stack()->push(entry);
        break;
    }
    *start = now();
    return true;
}

void KSV3_timer::output(KSV3_experiment_type type, double elapsed, bool has_subtracted, double subtracted)
{
    name_stack* names = type == KSV3_EXPERIMENT_ASSEMBLY ? lnk_stack() : stack();
    std::string label;
    label.reserve(label_reserve);
    label = label_prefix(type);
    for (std::int32_t i = 0; i < names->size() && (*names)[i] != nullptr; ++i) {
        if (i > 0)
            label += " - ";
        label += static_cast<const char*>((*names)[i]);
        if (type == KSV3_EXPERIMENT_PROCESS)
            break;
    }
    switch (type) {
    case KSV3_EXPERIMENT_SOLVER:
    case KSV3_EXPERIMENT_ASSEMBLY: {
        // Without a report function no name was pushed, so none is popped.
        KSV3_report_function report = type == KSV3_EXPERIMENT_SOLVER ? m_solver_report : m_assembly_report;
        if (report == nullptr)
            return;
        report(label.c_str(), elapsed);
        break;
    }
    case KSV3_EXPERIMENT_INTERVAL:
        std::printf("%s %g\n", label.c_str(), elapsed);
        break;
    case KSV3_EXPERIMENT_PROCESS:
        std::printf("\n%s TIME %g\n", label.c_str(), elapsed);
        if (has_subtracted)
            std::printf("\n%s_FRUSTUM TIME %g\n", label.c_str(), subtracted);
        break;
    }
    names->pop(nullptr);
}

double KSV3_perf_time()
{
    static const std::int64_t first = Tarvo::platform::performance_counter();
    static const double reciprocal = 1.0 / static_cast<double>(Tarvo::platform::performance_frequency());
    return static_cast<double>(Tarvo::platform::performance_counter() - first) * reciprocal;
}
