#include "kernel/api/tpx_jou_data.h"

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_journal_file.h"
#include "kernel/api/tpx_records.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/core_blocks.h"

#include <cstdio>
#include <cstring>

namespace {

const void* world_base(const TPX_WORLD* world)
{
    return world ? static_cast<const void*>(world->tpx_owner()) : nullptr;
}

const void* world_misc(const TPX_WORLD* world)
{
    return world ? static_cast<const void*>(world->misc()) : nullptr;
}

} // namespace

TPX_JOU_DATA_impl::TPX_JOU_DATA_impl(TPX_WORLD* world_)
    : state(0), file(), journal(nullptr), level(0), world(world_), info(false)
{
}

TPX_JOU_DATA_impl::~TPX_JOU_DATA_impl()
{
    stop();
}

TPX_journal_file* TPX_JOU_DATA_impl::jfile(const int& kind, bool force) const
{
    if (!file.handle)
        return nullptr;
    return (level & kind) != 0 || force ? journal : nullptr;
}

void TPX_JOU_DATA_impl::open(int* counter, int new_level, int new_state)
{
    level = new_level;
    journal = TPX_journal_file::create(file, counter);
    state = new_state;
}

void TPX_JOU_DATA_impl::stop()
{
    if (journal) {
        TPX_journal_file::destroy(journal);
        journal = nullptr;
    }
    if (state == 1 && file.handle)
        std::fclose(static_cast<std::FILE*>(file.handle));
    file.handle = nullptr;
    level = 0;
    state = 0;
}

void TPX_JOU_DATA_impl::flush()
{
    file.flush(file.handle);
}

void TPX_JOU_DATA_impl::raw_write(const char* text)
{
    raw_write(text, static_cast<int>(std::strlen(text)));
}

void TPX_JOU_DATA_impl::raw_write(const char* text, int length)
{
    file.write(text, 1, static_cast<std::size_t>(length), file.handle);
}

bool TPX_JOU_DATA_impl::start_journalling(const char* name, int new_level)
{
    stop();
    // The host names the file; it is opened as named, never through a shell.
    std::FILE* opened = name ? std::fopen(name, "w") : nullptr;
    if (!opened)
        return false;
    file = TPX_safe_file();
    file.handle = opened;
    open(nullptr, new_level, 1);
    journal_header();

    QV_JOURNAL entry(jfile(TPX_JOURNAL_KIND_CALLS, false), "TPX_MISC__start_journalling", world_base(world));
    quote(entry, name) << new_level << jendl;
    quote(entry, name) << new_level << returning << TPX_OUTCOME_OK << jendl;
    return true;
}

bool TPX_JOU_DATA_impl::journal_by_ptr(const TPX_FILE* host_file, unsigned int options, int new_level)
{
    if (world && world->qvworld())
        world->qvworld()->show_unregistered_functions = (options & TPX_JOU_OPT_SHOW_UNREGISTERED_FUNCTIONS) != 0;
    const bool on = (options & TPX_JOU_OPT_ON) != 0 && host_file && host_file->handle;
    if (on) {
        stop();
        file = TPX_safe_file(*host_file);
        open(nullptr, new_level, 2);
        journal_header();
    }
    {
        QV_JOURNAL entry(jfile(TPX_JOURNAL_KIND_CALLS, false), "TPX_MISC__journal_by_ptr", world_base(world));
        for (int line = 0; line < 2; ++line) {
            contents(entry, host_file);
            journal_options(entry, options) << new_level;
            if (line == 1)
                entry << returning << TPX_OUTCOME_OK;
            entry << jendl;
        }
    }
    if (!on) {
        journal_footer();
        stop();
    }
    return true;
}

bool TPX_JOU_DATA_impl::stop_journalling()
{
    if (state == 0)
        return true;
    {
        QV_JOURNAL entry(jfile(TPX_JOURNAL_KIND_CALLS, false), "TPX_MISC__stop_journalling", world_misc(world));
        entry << jendl;
        entry << returning << TPX_OUTCOME_OK << jendl;
    }
    journal_footer();
    stop();
    return true;
}

bool TPX_JOU_DATA_impl::start_journalling_for_other_component(const TPX_safe_file& shared, int* counter)
{
    stop();
    file = shared;
    open(counter, TPX_JOURNAL_KIND_CALLS | TPX_JOURNAL_KIND_CALLBACKS, 2);
    return true;
}

bool TPX_JOU_DATA_impl::start_journalling_for_vkt(const TPX_safe_file& shared, int* counter)
{
    return start_journalling_for_other_component(shared, counter);
}

bool TPX_JOU_DATA_impl::start_journalling_for_lnk(const TPX_safe_file& shared, int* counter)
{
    return start_journalling_for_other_component(shared, counter);
}

bool TPX_JOU_DATA_impl::already_journalling_for_other_component(const TPX_safe_file& shared) const
{
    return state != 0 && file.handle == shared.handle;
}

bool TPX_JOU_DATA_impl::already_journalling_for_vkt(const TPX_safe_file& shared) const
{
    return already_journalling_for_other_component(shared);
}

bool TPX_JOU_DATA_impl::already_journalling_for_lnk(const TPX_safe_file& shared) const
{
    return already_journalling_for_other_component(shared);
}

bool TPX_JOU_DATA_impl::stop_journalling_for_other_component()
{
    journal_footer();
    info = false;
    stop();
    return true;
}

bool TPX_JOU_DATA_impl::stop_journalling_for_vkt()
{
    return stop_journalling_for_other_component();
}

bool TPX_JOU_DATA_impl::stop_journalling_for_lnk()
{
    return stop_journalling_for_other_component();
}

void TPX_JOU_DATA_impl::journal_footer()
{
    if (state == 0 || !file.handle)
        return;
    raw_write("# TPX: end of journal file.\n\n");
    flush();
}

TPX_JOU_DATA::TPX_JOU_DATA(TPX_WORLD* world) : impl(TPX_new<TPX_JOU_DATA_impl>(world)) {}

TPX_JOU_DATA::~TPX_JOU_DATA()
{
    TPX_delete(impl);
}

TPX_JOU_DATA& TPX_JOU_DATA::operator=(const TPX_JOU_DATA& other)
{
    impl = other.impl;
    return *this;
}

int TPX_JOU_DATA::is_journalling_on() const
{
    return impl && impl->is_journalling_on() ? 1 : 0;
}

TPX_journal_file* TPX_JOU_DATA::jfile(const int& kind, int force) const
{
    return impl ? impl->jfile(kind, force != 0) : nullptr;
}

int TPX_JOU_DATA::start_journalling(const char* name, int level)
{
    return impl && impl->start_journalling(name, level) ? 1 : 0;
}

int TPX_JOU_DATA::journal_by_ptr(const TPX_FILE* file, unsigned int options, int level)
{
    return impl && impl->journal_by_ptr(file, options, level) ? 1 : 0;
}

int TPX_JOU_DATA::stop_journalling()
{
    return impl && impl->stop_journalling() ? 1 : 0;
}
