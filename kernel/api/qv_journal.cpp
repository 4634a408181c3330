#include "kernel/api/qv_journal.h"

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/tpx_journal_file.h"
#include "kernel/api/tpx_line_writer.h"
#include "kernel/foundation/mutex.h"
#include "kernel/foundation/timer.h"

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

// The task run on this thread, and a task it runs in turn; shared by every
// journal of the process.
thread_local const TPX_TASK* outer_task = nullptr;
thread_local const TPX_TASK* inner_task = nullptr;

// Nesting beyond the first level, four blanks per level, at most four levels.
const char* indentation(int nesting)
{
    static const char blanks[] = "                ";
    if (nesting < 2)
        return nullptr;
    const int levels = nesting > 5 ? 4 : nesting - 1;
    return blanks + sizeof(blanks) - 1 - 4 * levels;
}

// The shared counter is advanced by entries of several journal files, each
// holding only its own lock, so the step is atomic.
int next_command_number(int* counter)
{
    return std::atomic_ref<int>(*counter).fetch_add(1) + 1;
}

void change_nesting(TPX_journal_file* file, int by)
{
    file->lock_nesting();
    file->nesting += by;
    file->release_nesting();
}

void write_decimal(TPX_line_writer& writer, int value)
{
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", value);
    writer.append(digits, length);
}

} // namespace

QV_JOURNAL::QV_JOURNAL(TPX_journal_file* file_, const char* tag_, const void* object_, bool comment_)
    : file(file_), tag(tag_), object(object_), number(0), line_state(0), is_comment(comment_), elapsed(0.0),
      have_elapsed(false), timing(false)
{
    if (file)
        change_nesting(file, 1);
}

QV_JOURNAL::~QV_JOURNAL()
{
    if (file)
        change_nesting(file, -1);
}

QV_JOURNAL& QV_JOURNAL::operator=(const QV_JOURNAL& other)
{
    file = other.file;
    tag = other.tag;
    object = other.object;
    number = other.number;
    line_state = other.line_state;
    is_comment = other.is_comment;
    elapsed = other.elapsed;
    have_elapsed = other.have_elapsed;
    timing = other.timing;
    return *this;
}

QV_JOURNAL& QV_JOURNAL::write(const char* text)
{
    return write(text, static_cast<int>(std::strlen(text)));
}

QV_JOURNAL& QV_JOURNAL::write(const char* text, int length)
{
    if (!file)
        return *this;
    if (line_state < 2) {
        file->entry_lock->lock();
        const int blank = file->need_blank;
        begin_entry();
        file->need_blank = blank;
    }
    if (file->need_blank)
        file->writer->append(' ');
    file->need_blank = 1;
    if (length == 1)
        file->writer->append(*text);
    else
        file->writer->append(text, length);
    return *this;
}

void QV_JOURNAL::glue()
{
    if (file)
        file->need_blank = 0;
}

void QV_JOURNAL::stop_timing()
{
    if (timing && !have_elapsed) {
        elapsed = TPX_perf_time() - elapsed;
        have_elapsed = true;
        timing = false;
    }
}

QV_JOURNAL& QV_JOURNAL::operator<<(manipulator apply)
{
    stop_timing();
    return apply(*this);
}

void QV_JOURNAL::begin_entry()
{
    file->current_entry = this;
    if (line_state == 0)
        number = next_command_number(file->counter);
    line_state = 2;
    if (!tag) {
        line_state = 4;
        return;
    }
    if (is_comment)
        write("#", 1);
    stop_timing();
    glue();
    if (const char* indent = indentation(file->nesting)) {
        write(indent);
        glue();
    }
    *this << number;
    if (object)
        *this << object << "->";
    if (outer_task) {
        *this << static_cast<const void*>(outer_task) << "->";
        if (inner_task)
            *this << static_cast<const void*>(inner_task) << "->";
    }
    *this << tag << "(";
    line_state = 3;
}

QV_JOURNAL& jendl(QV_JOURNAL& entry)
{
    if (entry.line_state != 4)
        entry.write(")", 1);
    if (entry.have_elapsed) {
        entry.have_elapsed = false;
        entry << "(" << entry.elapsed << ")";
    }
    entry.stop_timing();
    entry.glue();
    entry.write("\n", 1);
    if (TPX_journal_file* file = entry.file) {
        entry.line_state = 1;
        file->writer->flush();
        file->current_entry = nullptr;
        file->need_blank = 1;
        file->entry_lock->unlock();
        entry.elapsed = TPX_perf_time();
        entry.timing = true;
    }
    return entry;
}

QV_JOURNAL& returning(QV_JOURNAL& entry)
{
    entry.write(") :");
    entry.line_state = 4;
    return entry;
}

QV_JOURNAL& address(QV_JOURNAL& entry)
{
    entry.write("&", 1);
    entry.glue();
    return entry;
}

QV_JOURNAL& glue(QV_JOURNAL& entry)
{
    entry.glue();
    return entry;
}

void QV_JOURNAL::message(TPX_journal_file* jfile, const char* text, int calls, const char* one, const char* many,
                         const char* none)
{
    if (!jfile || line_state >= 2)
        return;
    TPX_line_writer& writer = *jfile->writer;
    jfile->entry_lock->lock();
    const int last = *jfile->counter;
    if (calls == 1) {
        writer.append(one, static_cast<int>(std::strlen(one)));
        write_decimal(writer, last);
    } else if (calls > 1) {
        writer.append(many, static_cast<int>(std::strlen(many)));
        write_decimal(writer, last - calls + 1);
        writer.append(" to ", 4);
        write_decimal(writer, last);
    }
    if (calls >= 1) {
        writer.append("): \n### ", 8);
    } else {
        writer.append('\n');
        writer.append(none, static_cast<int>(std::strlen(none)));
    }
    writer.append(text, static_cast<int>(std::strlen(text)));
    writer.append('\n');
    jfile->entry_lock->unlock();
}

QV_JOURNAL& QV_JOURNAL::application_error_message(TPX_journal_file* jfile, const char* text, int calls)
{
    message(jfile, text, calls, "### WARNING (call ", "### WARNING (calls ", "### WARNING: ");
    if (jfile && line_state < 2)
        jfile->writer->flush();
    return *this;
}

QV_JOURNAL& QV_JOURNAL::application_info_message(TPX_journal_file* jfile, const char* text, int calls)
{
    message(jfile, text, calls, "### INFO (call ", "### INFO (calls ", "### INFO: ");
    return *this;
}

bool QV_JOURNAL::comment(const char* text, const char* more)
{
    if (!file)
        return true;
    TPX_line_writer& writer = *file->writer;
    file->entry_lock->lock();
    writer.append("# ", 2);
    writer.append(text, static_cast<int>(std::strlen(text)));
    if (more) {
        writer.append(' ');
        writer.append(more, static_cast<int>(std::strlen(more)));
    }
    writer.append('\n');
    writer.flush();
    file->entry_lock->unlock();
    return true;
}

void QV_JOURNAL::set_thread_task(const TPX_TASK* task)
{
    if (outer_task && (inner_task || task))
        inner_task = task;
    else
        outer_task = task;
}

void QV_JOURNAL::set_current_task(const TPX_TASK* task)
{
    if (file)
        set_thread_task(task);
}
