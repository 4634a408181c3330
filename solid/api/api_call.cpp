#include "solid/api/api_call.h"

#include "solid/api/dimension_system.h"
#include "solid/api/implementation.h"
#include "solid/foundation/ksv_graph_globals.h"
#include "solid/journal/journaller.h"

KSV3_journal_file* KSV3_system_journal_file(const KSV3_dimension_system& system)
{
    KSV3_implementation& implementation = system.implementation();
    return implementation.settings_graph_globals().my_journaller()->my_jfile(
        implementation.solver_graph_globals().idim_sys());
}

std::uint32_t KSV3_next_call_number(const KSV3_dimension_system& system)
{
    return static_cast<std::uint32_t>(system.implementation().settings_graph_globals().my_journaller()->next_line());
}

bool KSV3_api_call::open_scope(const KSV3_dimension_system& system, const char* name)
{
    if (name == nullptr)
        return false;
    m_scope.emplace(true, system.implementation().master_globals().timer(), name, 0);
    return true;
}

KSV3_api_call::KSV3_api_call(const KSV3_dimension_system& system, const char* scope, const char* tag)
    : m_timed(open_scope(system, scope)),
      m_record(tag, &system, KSV3_next_call_number(system), KSV3_system_journal_file(system)),
      m_nesting(m_record.file())
{
}
