#pragma once
// KSV3_journaller: the journalling state of one dimension system. It opens and
// closes the journal file, knows which objects (the internal dimension system,
// the assembly manager) journal into it, hands out call numbers and numbers
// the transmit blocks embedded in the journal.

#include "solid/foundation/safe_file.h"
#include "solid/foundation/write_xmit_data.h"
#include "solid/foundation/zq_stl_stack.h"

#include <cstdint>
#include <string>
#include <vector>

class KSV3_journal_file;

class KSV3_journaller {
public:
    KSV3_journaller() = default;
    // Closes the journal when one is open.
    ~KSV3_journaller();
    // The journal file and its callers are owned: a copy would close it twice.
    KSV3_journaller(const KSV3_journaller&) = delete;
    KSV3_journaller& operator=(const KSV3_journaller&) = delete;

    // Records the caller and opens exactly the named file (no shell, no
    // expansion); a name this journaller opened before is appended to. True
    // at once when that name is open already; false when it cannot be opened.
    bool start_journalling(const char* name, const void* caller);
    // The same on a file the caller supplies; the caller keeps its file.
    bool start_journalling(const KSV3_safe_file& sink, const void* caller);
    // Forgets the caller and closes the journal when no caller is left;
    // false when the caller is not recorded.
    bool end_journalling(const void* caller);
    // Records the caller on the open journal; false when none is open or the
    // caller is recorded already.
    bool join_journaller(const void* caller);
    // The open journal file when the caller is recorded, else null.
    KSV3_journal_file* my_jfile(const void* caller) const;
    const KSV3_safe_file& my_sfile() const noexcept { return m_sfile; }
    // The caller is recorded and the open file is the supplied one.
    bool already_journalling(const KSV3_safe_file& sink, const void* caller) const;
    // This journaller has created a file under the name.
    bool already_opened(const char* name) const;
    // Closes the file and forgets every caller and every name.
    bool wipe_memory();
    // The name of the open file, null when closed.
    const char* file_name() const noexcept { return m_mode == 0 ? nullptr : m_name.c_str(); }

    // Whether call-backs into the host are journalled.
    bool frust_journal() const noexcept { return m_frust_journal; }
    void set_frust_journal(bool on) noexcept { m_frust_journal = on; }
    // Call numbers: every journalled call takes the next one, journalling or
    // not, so numbers in a journal may skip; the first is 0.
    std::int32_t last_line() const noexcept { return m_line; }
    std::int32_t* line_pointer() noexcept { return &m_line; }
    std::int32_t next_line() noexcept { return ++m_line; }
    KSV3_write_xmit_data& write_xmit_data() noexcept { return m_xmit_data; }

    // Writes the whole text straight to the file, bypassing the line buffer, and flushes.
    void write_string(const char* text) const;

private:
    bool already_journalling(const void* caller) const;
    bool consistent() const;
    bool open_journal_file(const char* name);
    bool open_journal_file(const KSV3_safe_file& sink);
    // A journal file on the open output.
    void make_journal_file();
    bool close_journal_file();
    void record_caller(const void* caller);
    void remove_caller(const void* caller);
    void record_file_name(const char* name);

    std::int32_t m_mode = 0;                              // 0 closed, 1 opened by name, 2 on a supplied file
    KSV3_safe_file m_sfile;                               // the open output
    KSV3_journal_file* m_jfile = nullptr;                 // the open journal file, null when closed
    std::string m_name;                                   // name of the open file
    std::vector<std::string> m_file_names;                // every name a file was created under
    Tarvo::ksv3::zq_stl::stack<const void*, 4> m_callers; // objects journalling into the file
    bool m_frust_journal = true;                          // call-backs are journalled
    std::int32_t m_line = -1;                             // last call number handed out
    KSV3_write_xmit_data m_xmit_data;                     // numbers of the embedded transmit blocks
};
