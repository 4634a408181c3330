#include "solid/api/graph_scope.h"

#include "solid/api/ksv3_graph_globals.h"

KSV3_graph_scope::KSV3_graph_scope(KSV3_ksv3_graph_globals& globals) noexcept
    : m_globals(globals), m_remembered(globals.scope_marker())
{
    m_globals.set_scope_marker(true);
}

KSV3_graph_scope::~KSV3_graph_scope()
{
    m_globals.set_scope_marker(m_remembered);
}
