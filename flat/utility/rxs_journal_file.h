#pragma once
// RXS_journal_file: the state that the journal entries of one file share (the
// nesting count, the token separator, the entry writing the open line, the
// line lock and each thread's current task) with the line wrapper that cuts
// their text into lines. RXS_null_journal_file accepts everything and writes
// nothing; it stands in when journalling starts with an empty file name.

#include "platform/critical_section.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <memory>

class RXS_journal;
class RXS_line_wrapper;
class RXS_safe_file;

// Kinds of debug transmit text embedded in a journal, each with its marker.
enum RXS_xmit_in_jou : int {
    RXS_XMIT_START_EVAL = 0,
    RXS_XMIT_END_EVAL = 1,
    RXS_XMIT_START_RE_EVAL = 2,
    RXS_XMIT_END_RE_EVAL = 3,
    RXS_XMIT_START_MOVE_EVAL = 4,
    RXS_XMIT_END_MOVE_EVAL = 5,
    RXS_XMIT_START_DYN_EVAL = 6,
    RXS_XMIT_END_DYN_EVAL = 7,
    RXS_XMIT_START_JOURNAL = 8,
    RXS_XMIT_START_AUTO_CON = 9,
    RXS_XMIT_END_AUTO_CON = 10,
    RXS_XMIT_START_AUTO_DIM = 11,
    RXS_XMIT_END_AUTO_DIM = 12,
    RXS_XMIT_START_GQS_CREATE_OFFSET = 13,
    RXS_XMIT_END_GQS_CREATE_OFFSET = 14,
    RXS_XMIT_START_GQS_EDGE_APPROX = 15,
    RXS_XMIT_END_GQS_EDGE_APPROX = 16,
    RXS_XMIT_START_GQS_LOOP_FROM_SUBLOOP = 17,
    RXS_XMIT_END_GQS_LOOP_FROM_SUBLOOP = 18,
    RXS_XMIT_START_GQS_CREATE_ENCLOSING_LOOP = 19,
    RXS_XMIT_END_GQS_CREATE_ENCLOSING_LOOP = 20,
    RXS_XMIT_START_CONFIGURE = 21,
    RXS_XMIT_END_CONFIGURE = 22,
    RXS_XMIT_END_CONFIGURE_TRANSFORMS_ON = 23,
    RXS_XMIT_START_CONFIGURE_UPDATE = 24,
    RXS_XMIT_END_CONFIGURE_UPDATE = 25,
    RXS_XMIT_UNDERDEFINED_START = 26,
    RXS_XMIT_UNDERDEFINED_END = 27,
    RXS_XMIT_SOLVABLE_START = 28,
    RXS_XMIT_SOLVABLE_END = 29
};

class RXS_journal_file {
public:
    // Capacity of a physical journal line, newline included.
    static constexpr std::uint64_t line_capacity = 120;

    RXS_journal_file(RXS_safe_file* file, bool flush);
    // Virtual so that the journaller may delete a null journal file through
    // this base.
    virtual ~RXS_journal_file();
    RXS_journal_file(const RXS_journal_file&) = delete;
    RXS_journal_file& operator=(const RXS_journal_file&) = delete;

    // Writes "# " and text as one line, indented for the nesting count.
    virtual void write_comment(const char* text);
    // Embeds the stream's text between numbered marker lines.
    virtual void write_xmit(RXS_xmit_in_jou kind, std::istream& stream);
    virtual void write_line(const char* data, std::size_t length);
    virtual void flush();

    // Spaces that indent a line at this nesting: none at 0 or 1, then four
    // per level up to sixteen.
    static std::size_t indentation_width(int nesting);

    void increment_nesting();
    void decrement_nesting();
    int nesting() const { return m_nesting; }
    void lock_file_for_line_write() { m_line_lock.enter(); }
    void unlock_file_for_line_write() { m_line_lock.leave(); }

    // The token separator of the entries.
    bool space_flag() const { return m_space_flag; }
    void set_space_flag(bool on) { m_space_flag = on; }
    RXS_journal* current_entry() const { return m_current_entry; }
    void set_current_entry(RXS_journal* entry) { m_current_entry = entry; }
    RXS_line_wrapper* line_wrapper() const { return m_wrapper.get(); }

    // The calling thread's current and last task.
    bool set_current_task(std::size_t id, void* task);
    bool set_current_task_internal(std::size_t id, void* task);
    bool set_last_task(std::size_t id, void* task);
    bool get_current_task(std::size_t* id, void** task) const;
    bool get_last_task(std::size_t* id, void** task) const;

    // Whether this file writes to file.
    bool operator==(const std::FILE* file) const;

protected:
    RXS_journal_file();

private:
    struct thread_tasks;

    int m_nesting = 0;
    bool m_space_flag = true;
    RXS_journal* m_current_entry = nullptr;
    std::unique_ptr<RXS_line_wrapper> m_wrapper;
    Tarvo::platform::critical_section m_line_lock;
    Tarvo::platform::critical_section m_nesting_lock;
    std::unique_ptr<thread_tasks> m_tasks;
};

class RXS_null_journal_file : public RXS_journal_file {
public:
    RXS_null_journal_file() = default;

    void write_comment(const char*) override {}
    void write_xmit(RXS_xmit_in_jou, std::istream&) override {}
    void write_line(const char*, std::size_t) override {}
    void flush() override {}
    virtual int last_line() { return 0; }
};
