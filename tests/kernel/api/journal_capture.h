#pragma once
// A journal that writes into a string: the file functions of a host that
// keeps its journal in memory, and a journal file on them.

#include "kernel/api/tpx_journal_file.h"
#include "kernel/api/tpx_records.h"
#include "kernel/api/tpx_safe_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct journal_capture {
    std::string text;
    int writes = 0;
    int flushes = 0;

    static std::size_t write(const void* data, std::size_t size, std::size_t count, void* handle)
    {
        auto* self = static_cast<journal_capture*>(handle);
        self->text.append(static_cast<const char*>(data), size * count);
        ++self->writes;
        return count;
    }
    static int flush(void* handle)
    {
        ++static_cast<journal_capture*>(handle)->flushes;
        return 0;
    }

    TPX_safe_file safe_file() { return TPX_safe_file(this, write, flush); }
    TPX_FILE host_file() { return TPX_FILE{this, write, flush}; }

    // The physical lines written so far, without their line feeds.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> result;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            result.push_back(text.substr(start, end - start));
        return result;
    }
};

// A journal file on a capture, counting commands from its own counter.
struct captured_journal {
    journal_capture capture;
    int counter = 0;
    TPX_journal_file* file = TPX_journal_file::create(capture.safe_file(), &counter);

    captured_journal() = default;
    captured_journal(const captured_journal&) = delete;
    captured_journal& operator=(const captured_journal&) = delete;
    ~captured_journal() { TPX_journal_file::destroy(file); }
};

// A pointer as the journal writes it, worked out by hand: "%" and sixteen
// upper-case hexadecimal digits.
inline std::string pointer_text(const void* p)
{
    static const char digits[] = "0123456789ABCDEF";
    auto value = reinterpret_cast<std::uintptr_t>(p);
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = digits[value & 15];
    return "%" + text;
}
