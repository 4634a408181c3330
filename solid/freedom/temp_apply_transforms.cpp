#include "solid/freedom/temp_apply_transforms.h"

void KSV3_temp_apply_transforms::change(KSV3_g3_globals* globals, KSV3_at_status status)
{
    m_globals.push(globals);
    m_saved.push(globals->apply_transforms());
    globals->set_last_apply_transforms(globals->apply_transforms());
    globals->set_apply_transforms(status);
}

KSV3_temp_apply_transforms::~KSV3_temp_apply_transforms()
{
    // The stacks hold the latest change on top: undo from there.
    for (std::int32_t i = 0; i < m_globals.size(); ++i)
        m_globals[i]->set_apply_transforms(static_cast<KSV3_at_status>(m_saved[i]));
}

void KSV3_restore_cache_check_allowed::change(KSV3_g3_partition_globals* globals, bool value)
{
    m_globals.push(globals);
    m_saved.push(globals->cache_check_allowed());
    globals->set_cache_check_allowed(value);
}

KSV3_restore_cache_check_allowed::~KSV3_restore_cache_check_allowed()
{
    for (std::int32_t i = 0; i < m_globals.size(); ++i)
        static_cast<KSV3_g3_partition_globals*>(m_globals[i])->set_cache_check_allowed(m_saved[i]);
}
