// The plain entry functions: each forwards to the same-named member of the
// handle's facade and adds nothing.

#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_facades.h"
#include "kernel/tpxcore.h"

extern "C" TPX_OUTCOME TPX_MD_register_frustum_functions(TPX_BASE* base, TPX_MDF_register* table)
{
    return base->md()->register_frustum_functions(table);
}

extern "C" TPX_OUTCOME TPX_MD_enquire_frustum_functions(TPX_BASE* base, TPX_MDF_register* table)
{
    return base->md()->enquire_frustum_functions(table);
}

extern "C" TPX_OUTCOME TPX_MD_set_resolution(TPX_BASE* base, double linear, double size)
{
    return base->md()->set_resolution(linear, size);
}

extern "C" TPX_OUTCOME TPX_MD_get_resolution(TPX_BASE* base, double* linear, double* size)
{
    return base->md()->get_resolution(linear, size);
}

extern "C" void TPX_MDF_INITIALIZE_REGISTER(TPX_MDF_register* table)
{
    *table = TPX_MDF_register{};
}

extern "C" TPX_OUTCOME TPX_MISC_start_journalling(TPX_BASE* base, const char* name, int level)
{
    return base->misc()->start_journalling(name, level);
}

extern "C" TPX_OUTCOME TPX_MISC_journal_by_ptr(TPX_BASE* base, TPX_FILE* file, unsigned int options, int level)
{
    return base->misc()->journal_by_ptr(file, options, level);
}

extern "C" TPX_OUTCOME TPX_MISC_stop_journalling(TPX_BASE* base)
{
    return base->misc()->stop_journalling();
}

extern "C" TPX_OUTCOME TPX_MISC_register_frustum_functions(TPX_BASE* base, TPX_MISCF_register* table)
{
    return base->misc()->register_frustum_functions(table);
}

extern "C" TPX_OUTCOME TPX_MISC_enquire_frustum_functions(TPX_BASE* base, TPX_MISCF_register* table)
{
    return base->misc()->enquire_frustum_functions(table);
}

extern "C" TPX_OUTCOME TPX_MISC_set_application_data_checking(TPX_BASE* base, int level)
{
    return base->misc()->set_application_data_checking(level);
}

extern "C" TPX_OUTCOME TPX_MISC_set_progress_report_frequency(TPX_BASE* base, int frequency)
{
    return base->misc()->set_progress_report_frequency(frequency);
}

extern "C" void TPX_MISCF_INITIALIZE_REGISTER(TPX_MISCF_register* table)
{
    *table = TPX_MISCF_register{};
}

extern "C" TPX_OUTCOME TPX_GU_register_frustum_functions(TPX_BASE* base, TPX_GUF_register* table)
{
    return base->gu()->register_frustum_functions(table);
}

extern "C" TPX_OUTCOME TPX_GU_enquire_frustum_functions(TPX_BASE* base, TPX_GUF_register* table)
{
    return base->gu()->enquire_frustum_functions(table);
}

extern "C" void TPX_GUF_INITIALIZE_REGISTER(TPX_GUF_register* table)
{
    *table = TPX_GUF_register{};
}
