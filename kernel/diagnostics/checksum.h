#pragma once
// TPX_checksum: a text snapshot of results that two runs can compare. A
// checksum is a name line followed by one record per line; a record's key is
// its text before " :", so records of one entity meet across two texts.
// Each kind fills its records from the world; any kind is read back from a
// text it gave.

#include <string>
#include <vector>

class TPX_checksum {
public:
    explicit TPX_checksum(const char* name) : m_name(name) {}
    virtual ~TPX_checksum() = default;
    TPX_checksum(const TPX_checksum&) = delete;
    TPX_checksum& operator=(const TPX_checksum&) = delete;

    // Replaces the records by those of a text; a null text gives none, and
    // a text of another kind (its first line not this kind's name) is read
    // record by record all the same, so that a comparison lists it all.
    void read(const char* text);
    virtual std::string to_string() const;
    // The records of this checksum that the other lacks ("- "), those of the
    // other that this lacks ("+ ") and those whose content differs ("! " the
    // first, " | ", the second), each on a line; empty when they agree. The
    // least form reads no options: every record is compared exactly.
    std::string diff(const TPX_checksum& other, int options) const;
    const std::vector<std::string>& records() const { return m_records; }

    // Copies the text out for the host: length = its length without
    // terminator; with a text and size > 0 the first min(size, length + 1) - 1
    // characters and a terminating zero.
    static void copy_text(const std::string& text, int size, int* length, char* out);

protected:
    void add_record(std::string record) { m_records.push_back(std::move(record)); }

private:
    std::string m_name;
    std::vector<std::string> m_records;
};
