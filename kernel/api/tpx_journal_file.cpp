#include "kernel/api/tpx_journal_file.h"

#include "kernel/api/qv_journal.h"
#include "kernel/api/tpx_line_writer.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/mutex.h"

int* TPX_journal_file::default_counter()
{
    static int counter = 0;
    return &counter;
}

TPX_journal_file* TPX_journal_file::create(const TPX_safe_file& file, int* counter)
{
    // A journal started on a thread that runs a task forgets that task.
    QV_JOURNAL::set_thread_task(nullptr);

    void* block = TPX_core_memory::singleton().allocate(sizeof(TPX_journal_file));
    if (!block)
        return nullptr;
    auto* jfile = new (block) TPX_journal_file;
    jfile->counter = counter ? counter : default_counter();
    jfile->nesting = 0;
    jfile->need_blank = 1;
    jfile->current_entry = nullptr;
    jfile->writer = TPX_new<TPX_line_writer>(file);
    jfile->entry_lock = TPX_new<TPX_mutex>();
    jfile->nesting_lock = TPX_new<TPX_mutex>();
    if (!jfile->writer || !jfile->writer->has_buffer() || !jfile->entry_lock || !jfile->nesting_lock) {
        destroy(jfile);
        return nullptr;
    }
    return jfile;
}

void TPX_journal_file::destroy(TPX_journal_file* jfile)
{
    if (!jfile)
        return;
    if (jfile->writer && jfile->writer->has_buffer() && jfile->writer->held() > 0)
        jfile->writer->flush();
    TPX_delete(jfile->writer);
    TPX_delete(jfile->entry_lock);
    TPX_delete(jfile->nesting_lock);
    jfile->~TPX_journal_file();
    TPX_core_memory::singleton().deallocate(jfile);
}

void TPX_journal_file::lock_nesting()
{
    nesting_lock->lock();
}

void TPX_journal_file::release_nesting()
{
    nesting_lock->unlock();
}
