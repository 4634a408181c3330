#include "kernel/api/tpx_line_writer.h"

#include "kernel/foundation/core_memory.h"

#include <cctype>
#include <cstring>

TPX_line_writer::TPX_line_writer(const TPX_safe_file& file_)
    : file(file_), capacity(default_capacity),
      buffer(static_cast<char*>(TPX_core_memory::singleton().allocate_array(default_capacity + 1))), fill(0)
{
}

TPX_line_writer::~TPX_line_writer()
{
    if (buffer)
        TPX_core_memory::singleton().deallocate_array(buffer);
}

void TPX_line_writer::append(const char* text, int count)
{
    while (count > 0) {
        const int room = capacity - fill;
        if (room >= count) {
            std::memcpy(buffer + fill, text, static_cast<std::size_t>(count));
            fill += count;
            return;
        }
        std::memcpy(buffer + fill, text, static_cast<std::size_t>(room));
        fill = capacity;
        text += room;
        count -= room;
        break_line();
    }
}

void TPX_line_writer::break_line()
{
    // Prefer a blank in the upper half of the buffer so that each part of a
    // broken line is at least half a buffer long; without one, cut hard.
    const int last = capacity - 3;
    int at = last;
    for (int i = last; i >= capacity / 2; --i) {
        if (std::isspace(static_cast<unsigned char>(buffer[i]))) {
            at = i;
            break;
        }
    }
    file.write(buffer, 1, static_cast<std::size_t>(at + 1), file.handle);
    file.write("\\\n", 1, 2, file.handle);
    const int rest = capacity - (at + 1);
    std::memmove(buffer, buffer + at + 1, static_cast<std::size_t>(rest));
    fill = rest;
}

void TPX_line_writer::flush()
{
    if (fill > 0)
        file.write(buffer, 1, static_cast<std::size_t>(fill), file.handle);
    fill = 0;
    file.flush(file.handle);
}
