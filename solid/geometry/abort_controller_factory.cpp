#include "solid/geometry/abort_controller_factory.h"

#include "solid/foundation/idimsys_abort_controller.h"
#include "solid/foundation/last_chance_abort_controller.h"
#include "solid/foundation/subdiagram_abort_controller.h"
#include "solid/foundation/timed_abort_controller.h"
#include "solid/foundation/vkt_information.h"
#include "solid/geometry/current_solver_stage.h"
#include "solid/solve/event_timer.h"

KSV3_abort_controller_factory::KSV3_abort_controller_factory(void* const* system_context,
                                                             KSV3_i_abort_frustum* system_data,
                                                             const KSV3_i_current_solver_stage* stage,
                                                             KSV3_i_vkt_information* information,
                                                             KSV3_event_timer* event_timer)
    : m_system_context(system_context), m_system_data(system_data), m_stage(stage), m_information(information),
      m_event_timer(event_timer)
{
}

KSV3_abort_controller_factory::~KSV3_abort_controller_factory() = default;

bool KSV3_abort_controller_factory::timing() const
{
    return m_event_timer != nullptr && m_event_timer->received_record();
}

std::unique_ptr<KSV3_i_idimsys_abort_controller> KSV3_abort_controller_factory::make_idimsys_controller()
{
    std::unique_ptr<KSV3_idimsys_abort_controller> made;
    if (m_information != nullptr && m_information->solving_for_vkt_classic())
        made =
            std::make_unique<KSV3_vkt_classic_idimsys_abort_controller>(m_system_context, m_system_data, m_information);
    else
        made = std::make_unique<KSV3_idimsys_abort_controller>(m_system_context, m_system_data);
    m_current = made.get();
    if (m_holder)
        *m_holder = m_current;
    else
        m_holder = std::make_unique<KSV3_idimsys_abort_controller*>(m_current);
    if (timing())
        return std::make_unique<KSV3_timed_idimsys_abort_controller>(std::move(made), *m_event_timer);
    return made;
}

std::unique_ptr<KSV3_i_subdiagram_abort_controller> KSV3_abort_controller_factory::make_subdiagram_controller()
{
    if (!m_holder)
        return nullptr;
    auto made = std::make_unique<KSV3_subdiagram_abort_controller>(m_holder.get());
    if (timing())
        return std::make_unique<KSV3_timed_subdiagram_abort_controller>(std::move(made), *m_event_timer);
    return made;
}

// Mode 3 always, mode 1 during a compute and mode 2 during a status compute
// make the controller that leaves the subdiagram numerics uninterrupted;
// every other case the plain one.
std::unique_ptr<KSV3_i_last_chance_abort_controller>
KSV3_abort_controller_factory::make_last_chance_controller(KSV3_i_idimsys_abort_controller*)
{
    if (m_current == nullptr)
        return nullptr;
    const KSV3_i_current_solver_stage::stage now = m_stage->current();
    const bool no_subdiagram = m_last_chance_mode == 3 ||
                               (m_last_chance_mode == 1 && now == KSV3_i_current_solver_stage::compute) ||
                               (m_last_chance_mode == 2 && now == KSV3_i_current_solver_stage::status_compute);
    std::unique_ptr<KSV3_last_chance_abort_controller> made;
    if (no_subdiagram)
        made = std::make_unique<KSV3_no_subdiagram_nr_last_chance_abort_controller>(*m_current, *m_stage);
    else
        made = std::make_unique<KSV3_last_chance_abort_controller>(*m_current, *m_stage);
    if (timing())
        return std::make_unique<KSV3_timed_last_chance_abort_controller>(std::move(made), *m_event_timer);
    return made;
}
