#include "solid/solve/solving_mode_scope.h"

#include "solid/api/backdoor_settings.h"
#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_graph_globals.h"

KSV3_solving_mode_scope::KSV3_solving_mode_scope(KSV3_idimension_system* system) : m_system(system)
{
    if (m_system == nullptr || KSV3_solving_for_vkt_classic_setting() == 0)
        return;
    const KSV3_ksv3_graph_globals* graph_globals = m_system->globals()->ksv3_graph_globals();
    if (graph_globals != nullptr && graph_globals->solving_for_lnk()) {
        m_inactive = true;
        return;
    }
    m_was_vkt_classic = m_system->solving_for_vkt_classic();
    m_system->set_solving_for_vkt(KSV3_SOLVING_FOR_VKT_CLASSIC);
    m_changed_vkt_mode = true;
}

KSV3_solving_mode_scope::~KSV3_solving_mode_scope()
{
    if (m_changed_vkt_mode)
        m_system->set_solving_for_vkt(m_was_vkt_classic ? KSV3_SOLVING_FOR_VKT_CLASSIC : KSV3_SOLVING_FOR_VKT_NONE);
}
