#include "flat/utility/rxs_journal_file.h"

#include "flat/utility/rxs_line_wrapper.h"
#include "flat/utility/rxs_safe_file.h"
#include "platform/thread_identity.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <istream>
#include <unordered_map>

namespace {

struct xmit_marker {
    const char* text;
    int family;
    bool starts;
};

// The marker of each transmit kind; a start marker advances its family's
// number, an end marker repeats it.
constexpr xmit_marker xmit_markers[] = {
    {"start_eval", 0, true},
    {"end_eval", 0, false},
    {"start_re_eval", 1, true},
    {"end_re_eval", 1, false},
    {"start_move_eval", 2, true},
    {"end_move_eval", 2, false},
    {"start_dyn_eval", 3, true},
    {"end_dyn_eval", 3, false},
    {"start_journal", 4, true},
    {"start_auto_con", 5, true},
    {"end_auto_con", 5, false},
    {"start_auto_dim", 6, true},
    {"end_auto_dim", 6, false},
    {"start_gqs_create_offset", 7, true},
    {"end_gqs_create_offset", 7, false},
    {"start_gqs_edge_approx", 8, true},
    {"end_gqs_edge_approx", 8, false},
    {"start_gqs_loop_from_subloop", 9, true},
    {"end_gqs_loop_from_subloop", 9, false},
    {"start_gqs_create_enclosing_loop", 10, true},
    {"end_gqs_create_enclosing_loop", 10, false},
    {"start_configure", 11, true},
    {"end_configure", 11, false},
    {"end_configure_transforms_on", 11, false},
    {"start_configure_update", 12, true},
    {"end_configure_update", 12, false},
    {"MQX_underdefined_start", 13, true},
    {"MQX_underdefined_end", 13, false},
    {"MQX_solvable_start", 14, true},
    {"MQX_solvable_end", 14, false},
};
constexpr int xmit_families = 15;

// Transmit numbers are process-wide: every journal file of the process
// shares them, and they are never reset.
std::atomic<int> xmit_numbers[xmit_families];

// Bytes of transmit text handed to the file per write.
constexpr std::size_t xmit_block = 120;

struct task_slot {
    std::size_t id = 0;
    void* task = nullptr;
};

struct task_pair {
    task_slot current;
    task_slot last;
};

} // namespace

// Each thread's current and last task on this file. The thread that built
// the file starts with ids of -1, every other thread with 0.
struct RXS_journal_file::thread_tasks {
    std::uint64_t builder = Tarvo::platform::current_thread_id();
    mutable Tarvo::platform::critical_section lock;
    mutable std::unordered_map<std::uint64_t, task_pair> slots;

    task_pair& mine() const
    {
        const std::uint64_t thread = Tarvo::platform::current_thread_id();
        const auto found = slots.find(thread);
        if (found != slots.end())
            return found->second;
        task_pair fresh;
        if (thread == builder) {
            fresh.current.id = static_cast<std::size_t>(-1);
            fresh.last.id = static_cast<std::size_t>(-1);
        }
        return slots.emplace(thread, fresh).first->second;
    }
};

RXS_journal_file::RXS_journal_file() : m_tasks(std::make_unique<thread_tasks>()) {}

RXS_journal_file::RXS_journal_file(RXS_safe_file* file, bool flush)
    : m_wrapper(std::make_unique<RXS_line_wrapper>(file, line_capacity, flush)),
      m_tasks(std::make_unique<thread_tasks>())
{
}

RXS_journal_file::~RXS_journal_file() = default;

std::size_t RXS_journal_file::indentation_width(int nesting)
{
    return nesting <= 1 ? 0 : 4 * static_cast<std::size_t>(std::min(nesting - 1, 4));
}

void RXS_journal_file::write_line(const char* data, std::size_t length)
{
    m_wrapper->write(data, length);
}

void RXS_journal_file::flush()
{
    m_wrapper->flush();
}

void RXS_journal_file::write_comment(const char* text)
{
    const Tarvo::platform::critical_section_guard guard(m_line_lock);
    static constexpr char spaces[] = "                ";
    m_wrapper->write(spaces, indentation_width(m_nesting));
    m_wrapper->write("# ", 2);
    m_wrapper->write(text, std::char_traits<char>::length(text));
    m_wrapper->write("\n", 1);
    flush();
}

void RXS_journal_file::write_xmit(RXS_xmit_in_jou kind, std::istream& stream)
{
    const Tarvo::platform::critical_section_guard guard(m_line_lock);
    const char* marker = "";
    int number = 0;
    const int index = static_cast<int>(kind);
    if (index >= 0 && index < static_cast<int>(std::size(xmit_markers))) {
        const xmit_marker& m = xmit_markers[index];
        marker = m.text;
        number = m.starts ? ++xmit_numbers[m.family] : xmit_numbers[m.family].load();
    }
    char head[96];
    const int head_length = std::snprintf(head, sizeof head, "\n%s %s_%d\n", "#XMIT START", marker, number);
    m_wrapper->write(head, static_cast<std::size_t>(head_length));
    flush();

    RXS_safe_file* file = m_wrapper->my_file();
    char block[xmit_block];
    for (;;) {
        stream.read(block, xmit_block);
        const auto got = static_cast<std::size_t>(stream.gcount());
        if (got > 0)
            file->write(block, 1, got);
        if (got < xmit_block)
            break;
    }
    m_wrapper->write("#XMIT END\n\n", 11);
    flush();
}

void RXS_journal_file::increment_nesting()
{
    const Tarvo::platform::critical_section_guard guard(m_nesting_lock);
    ++m_nesting;
}

void RXS_journal_file::decrement_nesting()
{
    const Tarvo::platform::critical_section_guard guard(m_nesting_lock);
    --m_nesting;
}

bool RXS_journal_file::set_current_task(std::size_t id, void* task)
{
    const Tarvo::platform::critical_section_guard guard(m_tasks->lock);
    task_pair& mine = m_tasks->mine();
    if (task) {
        mine.last = mine.current;
        mine.current = {id, task};
    } else {
        mine.current = mine.last;
        mine.last = {};
    }
    return true;
}

bool RXS_journal_file::set_current_task_internal(std::size_t id, void* task)
{
    const Tarvo::platform::critical_section_guard guard(m_tasks->lock);
    m_tasks->mine().current = {id, task};
    return true;
}

bool RXS_journal_file::set_last_task(std::size_t id, void* task)
{
    const Tarvo::platform::critical_section_guard guard(m_tasks->lock);
    m_tasks->mine().last = {id, task};
    return true;
}

bool RXS_journal_file::get_current_task(std::size_t* id, void** task) const
{
    const Tarvo::platform::critical_section_guard guard(m_tasks->lock);
    const task_slot slot = m_tasks->mine().current;
    *id = slot.id;
    *task = slot.task;
    return slot.task != nullptr;
}

bool RXS_journal_file::get_last_task(std::size_t* id, void** task) const
{
    const Tarvo::platform::critical_section_guard guard(m_tasks->lock);
    const task_slot slot = m_tasks->mine().last;
    *id = slot.id;
    *task = slot.task;
    return slot.task != nullptr;
}

bool RXS_journal_file::operator==(const std::FILE* file) const
{
    return m_wrapper && *m_wrapper->my_file() == file;
}
