#pragma once
// KSV3_abort_controller_factory: makes a partition's abort controllers. The
// class of each is chosen from the assembly information (classic assembly
// solves get their own idimsys controller), the solve stage (last-chance
// solving during a compute may drop the subdiagram numerics' queries) and the
// event timer (once it holds a record every controller is wrapped in its
// timed form). Subdiagram controllers are made on a holder that always
// points at the latest idimsys controller, so they reach whichever is
// current.

#include <cstdint>
#include <memory>

class KSV3_event_timer;
class KSV3_i_abort_frustum;
class KSV3_i_current_solver_stage;
class KSV3_i_idimsys_abort_controller;
class KSV3_i_last_chance_abort_controller;
class KSV3_i_subdiagram_abort_controller;
class KSV3_i_vkt_information;
class KSV3_idimsys_abort_controller;

class KSV3_abort_controller_factory {
public:
    // The context pointers go to every idimsys controller; nothing is owned.
    KSV3_abort_controller_factory(void* const* system_context, KSV3_i_abort_frustum* system_data,
                                  const KSV3_i_current_solver_stage* stage, KSV3_i_vkt_information* information,
                                  KSV3_event_timer* event_timer);
    KSV3_abort_controller_factory(const KSV3_abort_controller_factory&) = delete;
    KSV3_abort_controller_factory& operator=(const KSV3_abort_controller_factory&) = delete;
    virtual ~KSV3_abort_controller_factory();

    // A new idimsys controller, which becomes the current one; the caller
    // owns it (with timing on, the timed wrapper round it).
    virtual std::unique_ptr<KSV3_i_idimsys_abort_controller> make_idimsys_controller();
    // A new subdiagram controller on the holder; null before the first
    // idimsys controller.
    virtual std::unique_ptr<KSV3_i_subdiagram_abort_controller> make_subdiagram_controller();
    // A new last-chance controller on the current idimsys controller; null
    // when none has been made yet. The argument is not used.
    virtual std::unique_ptr<KSV3_i_last_chance_abort_controller>
    make_last_chance_controller(KSV3_i_idimsys_abort_controller* unused);

    KSV3_idimsys_abort_controller* current_idimsys_controller() const noexcept { return m_current; }
    // Which last-chance controller class the factory makes (see the source).
    void set_last_chance_mode(std::uint32_t mode) noexcept { m_last_chance_mode = mode; }

private:
    bool timing() const;

    std::unique_ptr<KSV3_idimsys_abort_controller*> m_holder; // points at the current controller
    KSV3_idimsys_abort_controller* m_current = nullptr;       // the last made; not owned
    std::uint32_t m_last_chance_mode = 0;
    void* const* m_system_context;              // not owned
    KSV3_i_abort_frustum* m_system_data;        // not owned
    const KSV3_i_current_solver_stage* m_stage; // not owned
    KSV3_i_vkt_information* m_information;      // not owned
    KSV3_event_timer* m_event_timer;            // not owned
};
