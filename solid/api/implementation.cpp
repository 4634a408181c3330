#include "solid/api/implementation.h"

#include "solid/api/graph.h"
#include "solid/api/graph_api.h"
#include "solid/api/idimension_system.h"

KSV3_implementation::KSV3_implementation() : m_master_globals(*this) {}

KSV3_implementation::~KSV3_implementation()
{
    delete_graph();
}

void KSV3_implementation::create_graph()
{
    m_graph = new KSV3_graph(m_master_globals, "KSV");
    m_graph_api = new KSV3_graph_api();
    m_owns_graph_api = true;
}

void KSV3_implementation::delete_graph()
{
    if (m_owns_graph_api)
        delete m_graph_api;
    m_graph_api = nullptr;
    delete m_graph;
    m_graph = nullptr;
    if (KSV3_idimension_system* system = m_solver_graph_globals.idim_sys())
        system->set_globals(&m_master_globals.system_globals());
}

void KSV3_implementation::expunge_graph_contents()
{
    if (m_graph != nullptr)
        m_graph->erase_all(false);
}

void KSV3_implementation::replace_graph_api(KSV3_graph_api* api)
{
    if (m_owns_graph_api)
        delete m_graph_api;
    m_graph_api = api;
    m_owns_graph_api = false;
    if (m_graph_api != nullptr)
        m_graph_api->set_graph(m_graph);
}
