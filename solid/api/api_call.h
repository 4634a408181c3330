#pragma once
// KSV3_api_call: the road every public member of a dimension system takes.
// Made on entry, it opens the member's timing scope, fills the journal
// record (tag, the system as caller, the next call number, the journal file
// or null) and raises the file's nesting count under its lock; the member
// writes its call and result lines through record(). Leaving, also by an
// exception, lowers the nesting count, ends a line left open and closes the
// timing scope.

#include "solid/foundation/experiment.h"
#include "solid/journal/journalling.h"

#include <optional>

class KSV3_dimension_system;
class KSV3_journal_file;

class KSV3_api_call {
public:
    // scope names the timing scope ("KSV3_dimension_system::" and the
    // member), null for none; tag names the journal record.
    KSV3_api_call(const KSV3_dimension_system& system, const char* scope, const char* tag);
    KSV3_api_call(const KSV3_api_call&) = delete;
    KSV3_api_call& operator=(const KSV3_api_call&) = delete;

    KSV3_journalling& record() noexcept { return m_record; }
    // The journal file of the system, null when it does not journal.
    KSV3_journal_file* file() const noexcept { return m_record.file(); }

private:
    // Opens the timing scope when named; answers whether it did.
    bool open_scope(const KSV3_dimension_system& system, const char* name);

    std::optional<KSV3_experiment> m_scope;
    bool m_timed; // made before the record so that the scope closes after it
    KSV3_journalling m_record;
    KSV3_journal_nesting m_nesting;
};

// The journal file of the system's internal dimension system, or null.
KSV3_journal_file* KSV3_system_journal_file(const KSV3_dimension_system& system);
// The journaller's next call number; it advances whether or not a journal is open.
std::uint32_t KSV3_next_call_number(const KSV3_dimension_system& system);
