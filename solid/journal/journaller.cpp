#include "solid/journal/journaller.h"

#include "solid/foundation/journal_file.h"

#include <cassert>
#include <cstdio>
#include <cstring>

namespace {
// The name a journal opened on a supplied file is known by.
constexpr char external_file_name[] = "*** KSV3 EXTERNAL FILE ***";
} // namespace

KSV3_journaller::~KSV3_journaller()
{
    close_journal_file();
}

bool KSV3_journaller::start_journalling(const char* name, const void* caller)
{
    if (name == nullptr)
        return false;
    record_caller(caller);
    if (m_jfile != nullptr) {
        if (m_name == name)
            return true;
        close_journal_file();
    }
    return open_journal_file(name);
}

bool KSV3_journaller::start_journalling(const KSV3_safe_file& sink, const void* caller)
{
    record_caller(caller);
    if (m_jfile != nullptr) {
        if (m_sfile.file() == sink.file())
            return true;
        close_journal_file();
    }
    if (!open_journal_file(sink))
        return false;
    m_name = external_file_name;
    return true;
}

bool KSV3_journaller::end_journalling(const void* caller)
{
    if (!already_journalling(caller))
        return false;
    if (m_jfile != nullptr) {
        remove_caller(caller);
        if (m_callers.empty())
            close_journal_file();
    }
    return true;
}

bool KSV3_journaller::join_journaller(const void* caller)
{
    if (m_jfile == nullptr || already_journalling(caller))
        return false;
    record_caller(caller);
    return true;
}

KSV3_journal_file* KSV3_journaller::my_jfile(const void* caller) const
{
    return already_journalling(caller) ? m_jfile : nullptr;
}

bool KSV3_journaller::already_journalling(const void* caller) const
{
    return m_callers.contains(caller);
}

bool KSV3_journaller::already_journalling(const KSV3_safe_file& sink, const void* caller) const
{
    return already_journalling(caller) && m_sfile.file() == sink.file();
}

bool KSV3_journaller::already_opened(const char* name) const
{
    for (const std::string& known : m_file_names)
        if (known == name)
            return true;
    return false;
}

bool KSV3_journaller::wipe_memory()
{
    if (m_callers.empty() && m_file_names.empty())
        return true;
    close_journal_file();
    m_callers.clear();
    m_file_names.clear();
    return true;
}

void KSV3_journaller::write_string(const char* text) const
{
    m_sfile.write(text, std::strlen(text));
    m_sfile.flush();
}

bool KSV3_journaller::consistent() const
{
    const bool open_ok = m_sfile.file() != nullptr ? m_jfile != nullptr && (m_mode == 1 || m_mode == 2)
                                                   : m_jfile == nullptr && m_mode == 0;
    if (!open_ok)
        return false;
    for (auto a = m_callers.begin(); a != m_callers.end(); ++a)
        for (auto b = a + 1; b != m_callers.end(); ++b)
            if (*a == *b)
                return false;
    for (std::size_t a = 0; a < m_file_names.size(); ++a)
        for (std::size_t b = a + 1; b < m_file_names.size(); ++b)
            if (m_file_names[a] == m_file_names[b])
                return false;
    return true;
}

bool KSV3_journaller::open_journal_file(const char* name)
{
    // A name used before is continued rather than truncated.
    const bool append = already_opened(name);
    const KSV3_safe_file sink(name, append ? "a" : "w");
    if (sink.file() == nullptr)
        return false;
    m_sfile = sink;
    m_name = name;
    if (!append)
        record_file_name(name);
    m_mode = 1;
    make_journal_file();
    return true;
}

bool KSV3_journaller::open_journal_file(const KSV3_safe_file& sink)
{
    if (sink.file() == nullptr)
        return false;
    m_sfile = sink;
    m_mode = 2;
    make_journal_file();
    return true;
}

void KSV3_journaller::make_journal_file()
{
    // The journaller keeps the name itself; its journal files carry none.
    m_jfile = new KSV3_journal_file(m_sfile, this, nullptr);
    assert(consistent() && "journaller state after opening");
}

bool KSV3_journaller::close_journal_file()
{
    delete m_jfile; // writes out a pending partial line
    m_jfile = nullptr;
    if (m_mode == 1)
        std::fclose(m_sfile.file());
    m_sfile = KSV3_safe_file();
    m_mode = 0;
    m_name.clear();
    return true;
}

void KSV3_journaller::record_caller(const void* caller)
{
    if (!already_journalling(caller))
        m_callers.push(caller);
}

void KSV3_journaller::remove_caller(const void* caller)
{
    m_callers.remove(caller);
}

void KSV3_journaller::record_file_name(const char* name)
{
    if (!already_opened(name))
        m_file_names.emplace_back(name);
}
