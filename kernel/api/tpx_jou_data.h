#pragma once
// The world's journal switch: journalling off, to a file the kernel opens by
// name (and closes), or to a file that the host or another component supplies
// (never closed here). It owns the open journal file.

#include "kernel/api/tpx_safe_file.h"

struct TPX_FILE;
class TPX_WORLD;
class TPX_journal_file;

// Kinds of journal output, as bits of the level.
enum : int {
    TPX_JOURNAL_KIND_CALLS = 1,     // public calls
    TPX_JOURNAL_KIND_CALLBACKS = 2, // calls into the host
};

class TPX_JOU_DATA_impl {
public:
    explicit TPX_JOU_DATA_impl(TPX_WORLD* world);
    // Stops journalling; an open journal gets no footer.
    ~TPX_JOU_DATA_impl();
    TPX_JOU_DATA_impl(const TPX_JOU_DATA_impl&) = delete;
    TPX_JOU_DATA_impl& operator=(const TPX_JOU_DATA_impl&) = delete;

    // The journal file for output of this kind, or null.
    TPX_journal_file* jfile(const int& kind, bool force) const;

    bool start_journalling(const char* name, int level);
    bool journal_by_ptr(const TPX_FILE* file, unsigned int options, int level);
    bool stop_journalling();

    // Another component shares its own journal file and command counter.
    bool start_journalling_for_other_component(const TPX_safe_file& file, int* counter);
    bool start_journalling_for_vkt(const TPX_safe_file& file, int* counter);
    bool start_journalling_for_lnk(const TPX_safe_file& file, int* counter);
    bool already_journalling_for_other_component(const TPX_safe_file& file) const;
    bool already_journalling_for_vkt(const TPX_safe_file& file) const;
    bool already_journalling_for_lnk(const TPX_safe_file& file) const;
    bool stop_journalling_for_other_component();
    bool stop_journalling_for_vkt();
    bool stop_journalling_for_lnk();

    void journal_header();
    void journal_footer();

    bool info_journal() const { return info; }
    bool is_journalling_on() const { return state != 0; }

private:
    void stop();
    void flush();
    void raw_write(const char* text);
    void raw_write(const char* text, int length);
    // Makes the journal file on the current file; state becomes new_state.
    void open(int* counter, int new_level, int new_state);
    void journal_dummy_section();

    int state;
    TPX_safe_file file;
    TPX_journal_file* journal;
    int level;
    TPX_WORLD* world;
    bool info;
};

class TPX_JOU_DATA {
public:
    explicit TPX_JOU_DATA(TPX_WORLD* world);
    ~TPX_JOU_DATA();
    TPX_JOU_DATA(const TPX_JOU_DATA&) = delete;
    TPX_JOU_DATA& operator=(const TPX_JOU_DATA& other);

    int is_journalling_on() const;
    TPX_journal_file* jfile(const int& kind, int force) const;
    int start_journalling(const char* name, int level);
    int journal_by_ptr(const TPX_FILE* file, unsigned int options, int level);
    int stop_journalling();

    TPX_JOU_DATA_impl* implementation() const { return impl; }

private:
    TPX_JOU_DATA_impl* impl;
};
