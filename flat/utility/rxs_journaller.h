#pragma once
// RXS_journaller: owns the open journal file of one or more 2D systems and
// profile managers, remembers which callers journal into it, every file name
// it has opened for writing (a name opened again is appended to, a new one
// starts empty) and the running line number. Its owners count themselves in
// it and the last one deletes it.

#include "flat/utility/ksv2_ptr_stack.h"
#include "flat/utility/rxs_safe_file.h"

#include <atomic>
#include <memory>

class RXS_journal_file;
class RXS_string;

class RXS_journaller {
public:
    static constexpr int MAX_JOURNAL_PATH_LENGTH = 4096;

    RXS_journaller();
    ~RXS_journaller();
    // Owns its file and the copies of its names: not copied.
    RXS_journaller(const RXS_journaller&) = delete;
    RXS_journaller& operator=(const RXS_journaller&) = delete;

    // Journals into the named file (an empty name journals nowhere); answers
    // whether journalling is on afterwards.
    bool start_journalling(const char* name, void* caller, bool flush);
    // Journals into a file the host opened; it is never closed here.
    bool start_journalling(const RXS_safe_file& file, void* caller, bool flush);
    bool end_journalling(void* caller);
    // Registers a second caller with the open file.
    bool join_journaller(void* caller);
    // The journal file when caller is registered, else null.
    RXS_journal_file* my_jfile(const void* caller) const;

    int next_line() { return ++m_last_line; }
    int last_line() const { return m_last_line; }

    bool already_opened(const char* name) const;
    bool already_opened(void* caller, const char* name) const;
    bool already_opened(void* caller, const std::FILE* file) const;
    // A non-null name of 1 to MAX_JOURNAL_PATH_LENGTH - 1 characters.
    static bool journal_name_ok(const char* name);
    // Closes the file and forgets every caller and name.
    bool wipe_memory();

    // Writes text straight to the file, past the line wrapper.
    void write_string(const char* text);
    void write_string(const RXS_string& text);

    const char* current_name() const { return m_current_name.get(); }
    bool is_external() const { return m_external; }

    int owner_count() const { return m_owner_count; }
    void add_owner() { ++m_owner_count; }
    // Answers the owners left.
    int release_owner() { return --m_owner_count; }

private:
    bool open_journal_file(const char* name);
    bool close_journal_file();
    void record_file_name(const char* name);
    void record_caller(void* caller);
    void remove_caller(void* caller);
    bool already_journalling(const void* caller) const;
    void write_bytes(const char* text, std::size_t length);
    bool consistent() const;

    RXS_safe_file m_safe_file;
    std::unique_ptr<RXS_journal_file> m_journal_file;
    std::unique_ptr<char[]> m_current_name;
    bool m_external = false;
    bool m_flush = false;
    // Concurrent calls may take line numbers together.
    std::atomic<int> m_last_line{-1};
    ksv2_ptr_stack m_recorded_names;
    ksv2_ptr_stack m_callers;
    int m_owner_count = 0;
};
