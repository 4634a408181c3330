#pragma once
// An open journal: the sink with its line buffer, the depth of nested public
// calls (only the outermost call writes call lines) and the two locks that
// keep concurrent calls from corrupting the count or interleaving lines.

#include "numeric/mutex.h"
#include "solid/foundation/safe_file.h"

#include <cstdint>

class KSV3_journaller;
class KSV3_journalling;

// The state of the line being written into a journal file: whether the next
// token is preceded by a blank and which call record owns the line.
struct KSV3_journal_line_state {
    bool space_pending = true;                // the next token is preceded by one blank
    KSV3_journalling* current_line = nullptr; // the record writing the current line, null between lines
};

// Collects the characters of the current line before they reach the sink,
// breaking long lines after a blank with a trailing backslash.
class KSV3_journal_line_buffer {
public:
    explicit KSV3_journal_line_buffer(const KSV3_safe_file& sink);
    ~KSV3_journal_line_buffer();
    KSV3_journal_line_buffer(const KSV3_journal_line_buffer&) = delete;
    KSV3_journal_line_buffer& operator=(const KSV3_journal_line_buffer&) = delete;

    // Appends length characters; a prefix (or null) starts an empty buffer
    // and every continuation line.
    void append(const char* data, std::int32_t length, const char* prefix);
    // Writes pending characters, empties the buffer and flushes the sink.
    void flush();
    std::int32_t used() const noexcept { return m_used; }

private:
    void copy_in(const char* data, std::int32_t length);

    KSV3_safe_file m_sink;   // where lines go
    std::int32_t m_capacity; // characters the buffer holds
    char* m_buffer;          // the pending characters
    std::int32_t m_used;     // characters pending
};

class KSV3_journal_file {
public:
    // Copies the name when one is given; the file itself is never closed here.
    KSV3_journal_file(const KSV3_safe_file& sink, KSV3_journaller* journaller, const char* name);
    // Writes out a pending partial line.
    ~KSV3_journal_file();
    KSV3_journal_file(const KSV3_journal_file&) = delete;
    KSV3_journal_file& operator=(const KSV3_journal_file&) = delete;

    void increment_nesting();
    void decrement_nesting();
    std::int32_t nesting() const noexcept { return m_nesting; }
    void lock_file_for_line_write() { m_line_lock.lock(); }
    void unlock_file_for_line_write() { m_line_lock.unlock(); }
    const char* file_name() const noexcept { return m_name; }
    KSV3_journaller* journaller() const noexcept { return m_journaller; }
    KSV3_journal_line_buffer& line_buffer() noexcept { return *m_line; }
    // The line being written; kept by the call records under the line lock.
    KSV3_journal_line_state& line_state() noexcept { return m_line_state; }

    // One warning line, "### tag: text", continuation lines starting "### " too.
    void write_warning(const char* tag, const char* text);

private:
    std::int32_t m_nesting = 0;                    // depth of nested public calls
    KSV3_journal_line_state m_line_state;          // the current line
    KSV3_journaller* m_journaller;                 // the journaller that owns this file
    char* m_name = nullptr;                        // the name opened with, or null
    KSV3_journal_line_buffer* m_line;              // the current line
    Tarvo::ksv3::common::v1::mutex m_line_lock;    // one line at a time
    Tarvo::ksv3::common::v1::mutex m_nesting_lock; // guards m_nesting
};
