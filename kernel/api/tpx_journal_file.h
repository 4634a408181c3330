#pragma once
// One open journal: its command counter, the number of entries alive on it,
// the state of the line being written, the line writer and its two locks.

#include "kernel/api/tpx_safe_file.h"

class QV_JOURNAL;
class TPX_line_writer;
class TPX_mutex;

class TPX_journal_file {
public:
    // A journal file on file counting commands in *counter (the process-wide
    // counter when null); null when any part of it cannot be allocated.
    static TPX_journal_file* create(const TPX_safe_file& file, int* counter);
    // Flushes what the line writer holds and frees everything.
    static void destroy(TPX_journal_file* jfile);

    void lock_nesting();
    void release_nesting();

    // The counter that journals share unless a component brings its own.
    static int* default_counter();

    int* counter;
    int nesting;
    int need_blank;
    QV_JOURNAL* current_entry;
    TPX_line_writer* writer;
    TPX_mutex* entry_lock;
    TPX_mutex* nesting_lock;

private:
    TPX_journal_file() = default;
};
