#include "flat/utility/rxs_journaller.h"

#include "flat/utility/rxs_journal_file.h"
#include "flat/utility/rxs_string.h"

#include <cassert>
#include <cstring>

namespace {

constexpr const char* external_file_name = "*** RXS EXTERNAL FILE ***";

std::unique_ptr<char[]> copy_of(const char* text)
{
    const std::size_t length = std::strlen(text);
    auto copy = std::make_unique<char[]>(length + 1);
    std::memcpy(copy.get(), text, length + 1);
    return copy;
}

std::size_t fwrite_function(const void* data, std::size_t size, std::size_t count, std::FILE* file)
{
    return std::fwrite(data, size, count, file);
}

int fflush_function(std::FILE* file)
{
    return std::fflush(file);
}

int fclose_function(std::FILE* file)
{
    return std::fclose(file);
}

} // namespace

RXS_journaller::RXS_journaller() = default;

RXS_journaller::~RXS_journaller()
{
    close_journal_file();
    while (!m_recorded_names.is_empty())
        delete[] static_cast<char*>(m_recorded_names.pop());
}

bool RXS_journaller::start_journalling(const char* name, void* caller, bool flush)
{
    m_flush = flush;
    record_caller(caller);
    if (m_journal_file) {
        if (m_current_name && std::strcmp(m_current_name.get(), name) == 0)
            return true;
        close_journal_file();
    }
    const bool opened = open_journal_file(name);
    assert(consistent() && "journaller out of step with its file");
    return opened;
}

bool RXS_journaller::start_journalling(const RXS_safe_file& file, void* caller, bool flush)
{
    m_flush = flush;
    record_caller(caller);
    if (m_journal_file) {
        if (*m_journal_file == file.file())
            return true;
        close_journal_file();
    }
    m_safe_file = file;
    m_external = true;
    m_journal_file = std::make_unique<RXS_journal_file>(&m_safe_file, flush);
    m_current_name = copy_of(external_file_name);
    return true;
}

bool RXS_journaller::end_journalling(void* caller)
{
    if (!already_journalling(caller))
        return false;
    if (m_journal_file) {
        remove_caller(caller);
        if (m_callers.is_empty())
            close_journal_file();
    }
    return true;
}

bool RXS_journaller::join_journaller(void* caller)
{
    if (!m_journal_file || already_journalling(caller))
        return false;
    m_callers.push(caller);
    return true;
}

RXS_journal_file* RXS_journaller::my_jfile(const void* caller) const
{
    return already_journalling(caller) ? m_journal_file.get() : nullptr;
}

bool RXS_journaller::already_opened(const char* name) const
{
    for (std::uint64_t i = 0; i < m_recorded_names.count(); ++i)
        if (std::strcmp(static_cast<const char*>(m_recorded_names[i]), name) == 0)
            return true;
    return false;
}

bool RXS_journaller::already_opened(void* caller, const char* name) const
{
    return already_journalling(caller) && already_opened(name);
}

bool RXS_journaller::already_opened(void* caller, const std::FILE* file) const
{
    if (!file || !already_journalling(caller))
        return false;
    return m_journal_file && *m_journal_file == file;
}

bool RXS_journaller::journal_name_ok(const char* name)
{
    if (!name)
        return false;
    const std::size_t length = strnlen(name, MAX_JOURNAL_PATH_LENGTH);
    return length >= 1 && length < MAX_JOURNAL_PATH_LENGTH;
}

bool RXS_journaller::wipe_memory()
{
    if (m_callers.is_empty() && m_recorded_names.is_empty())
        return true;
    close_journal_file();
    while (!m_callers.is_empty())
        m_callers.pop();
    while (!m_recorded_names.is_empty())
        delete[] static_cast<char*>(m_recorded_names.pop());
    return true;
}

void RXS_journaller::write_string(const char* text)
{
    write_bytes(text, std::strlen(text));
}

void RXS_journaller::write_string(const RXS_string& text)
{
    write_bytes(text.cstring(), text.length());
}

void RXS_journaller::write_bytes(const char* text, std::size_t length)
{
    if (!m_safe_file.file())
        return;
    m_safe_file.write(text, 1, length);
    if (m_flush)
        m_safe_file.flush();
}

bool RXS_journaller::open_journal_file(const char* name)
{
    m_external = false;
    if (name[0] == '\0') {
        record_file_name(name);
        m_journal_file = std::make_unique<RXS_null_journal_file>();
        return true;
    }
    const bool again = already_opened(name);
    // The host names the file; it is opened as named, never through a shell.
    std::FILE* file = std::fopen(name, again ? "a" : "w");
    if (!file)
        return false;
    if (again)
        m_current_name = copy_of(name);
    else
        record_file_name(name);
    m_safe_file.set(file, fwrite_function, fflush_function);
    m_journal_file = std::make_unique<RXS_journal_file>(&m_safe_file, m_flush);
    return true;
}

bool RXS_journaller::close_journal_file()
{
    m_journal_file.reset();
    if (!m_external && m_safe_file.file())
        m_safe_file.close(fclose_function);
    m_safe_file.nullify();
    m_external = false;
    m_current_name.reset();
    return true;
}

void RXS_journaller::record_file_name(const char* name)
{
    m_recorded_names.push(copy_of(name).release());
    m_current_name = copy_of(name);
}

void RXS_journaller::record_caller(void* caller)
{
    if (!already_journalling(caller))
        m_callers.push(caller);
}

void RXS_journaller::remove_caller(void* caller)
{
    ksv2_ptr_stack popped;
    while (!m_callers.is_empty()) {
        void* top = m_callers.pop();
        if (top == caller)
            break;
        popped.push(top);
    }
    while (!popped.is_empty())
        m_callers.push(popped.pop());
}

bool RXS_journaller::already_journalling(const void* caller) const
{
    for (std::uint64_t i = 0; i < m_callers.count(); ++i)
        if (m_callers[i] == caller)
            return true;
    return false;
}

bool RXS_journaller::consistent() const
{
    if ((m_safe_file.file() != nullptr) != (m_journal_file != nullptr) &&
        dynamic_cast<const RXS_null_journal_file*>(m_journal_file.get()) == nullptr)
        return false;
    for (std::uint64_t i = 0; i < m_callers.count(); ++i)
        for (std::uint64_t j = i + 1; j < m_callers.count(); ++j)
            if (m_callers[i] == m_callers[j])
                return false;
    for (std::uint64_t i = 0; i < m_recorded_names.count(); ++i)
        for (std::uint64_t j = i + 1; j < m_recorded_names.count(); ++j)
            if (std::strcmp(static_cast<const char*>(m_recorded_names[i]),
                            static_cast<const char*>(m_recorded_names[j])) == 0)
                return false;
    return true;
}
