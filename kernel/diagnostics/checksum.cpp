// The text form of checksums, their reading and their comparison.

#include "kernel/diagnostics/checksum.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

std::string key_of(const std::string& record)
{
    const std::size_t at = record.find(" :");
    return at == std::string::npos ? record : record.substr(0, at);
}

const std::string* find_key(const std::vector<std::string>& records, const std::string& key)
{
    for (const std::string& record : records)
        if (key_of(record) == key)
            return &record;
    return nullptr;
}

} // namespace

void TPX_checksum::read(const char* text)
{
    m_records.clear();
    if (!text)
        return;
    std::istringstream in(text);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        const bool name_line = first && line == m_name;
        first = false;
        if (!name_line && !line.empty())
            m_records.push_back(line);
    }
}

std::string TPX_checksum::to_string() const
{
    std::string text = m_name + "\n";
    for (const std::string& record : m_records)
        text += record + "\n";
    return text;
}

std::string TPX_checksum::diff(const TPX_checksum& other, int) const
{
    std::string out;
    for (const std::string& record : m_records) {
        const std::string* theirs = find_key(other.m_records, key_of(record));
        if (!theirs)
            out += "- " + record + "\n";
        else if (*theirs != record)
            out += "! " + record + " | " + *theirs + "\n";
    }
    for (const std::string& record : other.m_records)
        if (!find_key(m_records, key_of(record)))
            out += "+ " + record + "\n";
    return out;
}

void TPX_checksum::copy_text(const std::string& text, int size, int* length, char* out)
{
    const int full = static_cast<int>(text.size());
    if (length)
        *length = full;
    if (!out || size <= 0)
        return;
    const int copied = std::min(size, full + 1) - 1;
    std::memcpy(out, text.data(), static_cast<std::size_t>(copied));
    out[copied] = '\0';
}
