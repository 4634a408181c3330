#include "kernel/api/tpx_base.h"

#include "kernel/api/qv_journal.h"
#include "kernel/api/tpx_facades.h"
#include "kernel/api/tpx_jou_data.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/core_blocks.h"

namespace {

// An entry with a call line and a result line and nothing in them.
void journal_destruction(TPX_journal_file* jfile, const char* tag, const void* object)
{
    QV_JOURNAL entry(jfile, tag, object);
    entry << jendl;
    entry << jendl;
}

} // namespace

TPX_BASE::TPX_BASE(TPX_AP* application_pointer) : world(nullptr)
{
    TPX_core_memory::singleton().use_default_memory_functions();
    world = TPX_new<TPX_WORLD>(application_pointer, this);
}

TPX_BASE::TPX_BASE(const TPX_MEMORY_FUNCTIONS& functions, TPX_AP* application_pointer) : world(nullptr)
{
    TPX_core_memory::singleton().set_memory_functions(functions);
    world = TPX_new<TPX_WORLD>(application_pointer, this);
}

TPX_BASE::~TPX_BASE()
{
    if (world) {
        TPX_journal_file* jfile = world->jfile(TPX_JOURNAL_KIND_CALLS);
        if (world->deb())
            journal_destruction(jfile, "TPX_DEB__destructor", world->deb());
        if (world->gu())
            journal_destruction(jfile, "TPX_GU__destructor", world->gu());
        if (world->misc())
            journal_destruction(jfile, "TPX_MISC__destructor", world->misc());
        if (world->md())
            journal_destruction(jfile, "TPX_MD__destructor", world->md());
        journal_destruction(jfile, "TPX_BASE__destructor", this);
    }
    TPX_delete(world);
    world = nullptr;
    TPX_core_memory::singleton().reset_memory_functions();
}

TPX_MD* TPX_BASE::md() const
{
    return world ? world->md() : nullptr;
}

TPX_DEB* TPX_BASE::deb() const
{
    return world ? world->deb() : nullptr;
}

TPX_GU* TPX_BASE::gu() const
{
    return world ? world->gu() : nullptr;
}

TPX_MISC* TPX_BASE::misc() const
{
    return world ? world->misc() : nullptr;
}

namespace {

// Allocates the handle with the functions current before it installs its own;
// a handle whose world is incomplete is not handed out.
template <class... Args> TPX_OUTCOME new_base(TPX_BASE** out, Args&&... args)
{
    TPX_BASE* base = TPX_new<TPX_BASE>(static_cast<Args&&>(args)...);
    if (base && !(base->api_world() && base->api_world()->complete())) {
        // Freed with the functions current after the handle released its own.
        TPX_delete(base);
        base = nullptr;
    }
    *out = base;
    return base ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

} // namespace

extern "C" TPX_OUTCOME TPX_BASE_new(TPX_BASE** base, TPX_AP* application_pointer)
{
    return new_base(base, application_pointer);
}

extern "C" TPX_OUTCOME TPX_BASE_new_mem(TPX_BASE** base, TPX_MEMORY_FUNCTIONS* functions, TPX_AP* application_pointer)
{
    return new_base(base, *functions, application_pointer);
}

extern "C" TPX_OUTCOME TPX_BASE_delete(TPX_BASE* base)
{
    TPX_delete(base);
    return TPX_OUTCOME_OK;
}
