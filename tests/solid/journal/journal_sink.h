#pragma once
// A host file record that keeps everything written through it, for reading
// back journal text character for character, and a journal open on it.

#include "solid/foundation/journal_file.h"
#include "solid/foundation/safe_file.h"
#include "solid/journal/journaller.h"
#include "solid/journal/journalling.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace journal_test {

struct recorded {
    std::string text;                // every byte written, in order
    std::vector<std::size_t> writes; // the size of each write
    int flushes = 0;
};

// The record of the sink now in use; the host functions have no context argument.
inline recorded*& current()
{
    static recorded* r = nullptr;
    return r;
}

inline std::size_t record_write(const void* data, std::size_t size, std::size_t count, std::FILE*)
{
    current()->text.append(static_cast<const char*>(data), size * count);
    current()->writes.push_back(size * count);
    return count;
}

inline int record_flush(std::FILE*)
{
    ++current()->flushes;
    return 0;
}

// Installs itself as the current record; any non-null handle stands for the host's file.
struct sink : recorded {
    sink() { current() = this; }
    ~sink() { current() = nullptr; }
    sink(const sink&) = delete;
    sink& operator=(const sink&) = delete;
    KSV3_safe_file file{stdout, &record_write, &record_flush};
};

} // namespace journal_test

namespace journal_test {

// A journal open on a recording sink, with a top-level call in progress.
struct call_fixture : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(journaller.start_journalling(sink.file, &identity));
        file().increment_nesting();
    }
    KSV3_journal_file& file() { return *journaller.my_jfile(&identity); }
    // The call line of a call 0 named KSV3_t whose arguments the writer writes.
    std::string call_line(const std::function<void(KSV3_journalling&)>& write)
    {
        sink.text.clear();
        KSV3_journalling j("KSV3_t", nullptr, 0, &file());
        write(j);
        j << jendl;
        return sink.text;
    }
    int identity = 0;
    journal_test::sink sink;
    KSV3_journaller journaller;
};

} // namespace journal_test
