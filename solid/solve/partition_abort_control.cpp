#include "solid/api/ksv3_globals.h"
#include "solid/foundation/abort_controller.h"
#include "solid/geometry/abort_controller_factory.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/solve/event_timer.h"
#include "solid/solve/partition.h"

void KSV3_partition::allocate_abort_controller_factory()
{
    const KSV3_g3_graph_globals* graph_globals = m_globals->g3_graph_globals();
    if (graph_globals == nullptr || graph_globals->application_frustum() == nullptr)
        return;
    // The controller in use may be the old one's: drop it before its factory.
    if (m_abort_controller == m_own_abort_controller.get())
        m_abort_controller = nullptr;
    m_own_abort_controller.reset();
    m_abort_controller_factory = std::make_unique<KSV3_abort_controller_factory>(
        graph_globals->application_pointer_address(), graph_globals->application_frustum(), &m_current_solver_stage,
        this, m_event_timer.get());
    update_abort_controller();
}

void KSV3_partition::update_abort_controller()
{
    if (!m_abort_controller_factory)
        return;
    m_own_abort_controller = m_abort_controller_factory->make_idimsys_controller();
    m_abort_controller = m_own_abort_controller.get();
}

void KSV3_partition::set_abort_behaviour(std::int32_t behaviour)
{
    if (m_abort_controller_factory)
        m_abort_controller_factory->set_last_chance_mode(static_cast<std::uint32_t>(behaviour));
}
