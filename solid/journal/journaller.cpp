#include "solid/journal/journaller.h"

#include "solid/foundation/journal_file.h"

#include <cstdio>

namespace {
// The name a journal opened on a host's sink is known by.
constexpr char external_file_name[] = "*** KSV3 EXTERNAL FILE ***";
} // namespace

KSV3_journaller::~KSV3_journaller()
{
    close_journal_file();
}

bool KSV3_journaller::start_journalling(const char* name, const void* caller)
{
    if (m_jfile != nullptr)
        return open(m_sfile, nullptr, m_owns_file, caller);
    const KSV3_safe_file sink(name, "w");
    return open(sink, name, true, caller);
}

bool KSV3_journaller::start_journalling(const KSV3_safe_file& sink, const void* caller)
{
    if (m_jfile != nullptr)
        return open(m_sfile, nullptr, m_owns_file, caller);
    return open(sink, external_file_name, false, caller);
}

bool KSV3_journaller::open(const KSV3_safe_file& sink, const char* name, bool close_on_end, const void* caller)
{
    if (m_jfile == nullptr) {
        if (sink.file() == nullptr)
            return false;
        m_sfile = sink;
        m_owns_file = close_on_end;
        m_jfile = new KSV3_journal_file(sink, this, name);
    }
    if (!m_callers.contains(caller))
        m_callers.push(caller);
    return true;
}

bool KSV3_journaller::end_journalling(const void* caller)
{
    if (!m_callers.remove(caller))
        return false;
    if (m_callers.empty())
        close_journal_file();
    return true;
}

KSV3_journal_file* KSV3_journaller::my_jfile(const void* caller) const
{
    return m_callers.contains(caller) ? m_jfile : nullptr;
}

void KSV3_journaller::close_journal_file()
{
    if (m_jfile == nullptr)
        return;
    delete m_jfile;
    m_jfile = nullptr;
    if (m_owns_file)
        std::fclose(m_sfile.file());
    m_sfile = KSV3_safe_file();
    m_owns_file = false;
    m_callers.clear();
}
