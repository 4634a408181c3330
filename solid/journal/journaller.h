#pragma once
// KSV3_journaller: owns the journal file of an open journal and knows which
// objects (dimension systems, the assembly manager) journal into it.

#include "solid/foundation/safe_file.h"
#include "solid/foundation/zq_stl_stack.h"

#include <cstdint>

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
    // expansion) unless a journal is open already; false when it cannot be opened.
    bool start_journalling(const char* name, const void* caller);
    // The same on a sink the host supplies; the host keeps its file.
    bool start_journalling(const KSV3_safe_file& sink, const void* caller);
    // Forgets the caller and closes the journal when no caller is left;
    // false when the caller is not recorded.
    bool end_journalling(const void* caller);
    // The open journal file when the caller is recorded, else null.
    KSV3_journal_file* my_jfile(const void* caller) const;

    // Whether call-backs into the host are journalled.
    bool frust_journal() const noexcept { return m_frust_journal; }
    void set_frust_journal(bool on) noexcept { m_frust_journal = on; }
    // Call numbers: every journalled call takes the next one, journalling or not.
    std::int32_t last_line() const noexcept { return m_line; }
    std::int32_t next_line() noexcept { return ++m_line; }

private:
    bool open(const KSV3_safe_file& sink, const char* name, bool close_on_end, const void* caller);
    void close_journal_file();

    KSV3_journal_file* m_jfile = nullptr;                 // the open journal, null when closed
    KSV3_safe_file m_sfile;                               // its sink
    bool m_owns_file = false;                             // the journaller opened the file by name
    Tarvo::ksv3::zq_stl::stack<const void*, 4> m_callers; // objects journalling into the file
    bool m_frust_journal = true;                          // call-backs are journalled
    std::int32_t m_line = -1;                             // last call number handed out
};
