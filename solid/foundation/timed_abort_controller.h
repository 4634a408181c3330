#pragma once
// Timed decorators of abort controllers, used when a partition's solve is
// event-timed. Every operation first appends a record named after the
// interface and the operation to the partition's event timer, then does
// exactly what the wrapped controller does and returns its answer. Phases
// created through a timed controller are timed too. A decorator owns the
// controller it wraps; the event timer is the partition's.

#include "solid/foundation/abort_controller.h"

#include <memory>

class KSV3_event_timer;

class KSV3_timed_idimsys_abort_controller final : public KSV3_i_idimsys_abort_controller {
public:
    KSV3_timed_idimsys_abort_controller(std::unique_ptr<KSV3_i_idimsys_abort_controller> controller,
                                        KSV3_event_timer& timer);

    bool generic_user_query() override;
    bool aborted() override;
    bool intensive_aborted() override;
    bool overdefined_any_user_query() override;
    bool overdefined_regions_user_query() override;
    void abort() override;
    void reset() override;
    void reset_for_computation() override;
    void reset_for_jiggled_computation() override;
    void set_last_chance_threshold_multiplier(int multiplier) override;
    const KSV3_backdoor_user_aborted_call_log& get_aborted_call_log() override;

private:
    void record(const char* operation);

    std::unique_ptr<KSV3_i_idimsys_abort_controller> controller_;
    KSV3_event_timer& timer_;
};

// The operations the subdiagram and last-chance interfaces share; records
// carry the name of the interface the decorator implements.
template <class Interface> class KSV3_timed_subdiagram_operations : public Interface {
public:
    bool generic_user_query() override;
    bool aborted() override;
    bool intensive_aborted() override;
    bool numeric_user_query() override;
    bool solve_or_status_calc_user_query() override;
    void try_harder() override;
    void biasing_pass() override;
    void inequalities() override;
    std::unique_ptr<KSV3_i_abort_phase> create_abort_phase(const KSV3_abort_phase_request& request) override;
    void abort_intensive() override;
    void reset_for_resolve() override;

protected:
    KSV3_timed_subdiagram_operations(std::unique_ptr<Interface> controller, KSV3_event_timer& timer,
                                     const char* interface_name);
    void record(const char* operation);

    std::unique_ptr<Interface> controller_;

private:
    KSV3_event_timer& timer_;
    const char* interface_name_;
};

extern template class KSV3_timed_subdiagram_operations<KSV3_i_subdiagram_abort_controller>;
extern template class KSV3_timed_subdiagram_operations<KSV3_i_last_chance_abort_controller>;

class KSV3_timed_subdiagram_abort_controller final
    : public KSV3_timed_subdiagram_operations<KSV3_i_subdiagram_abort_controller> {
public:
    KSV3_timed_subdiagram_abort_controller(std::unique_ptr<KSV3_i_subdiagram_abort_controller> controller,
                                           KSV3_event_timer& timer);
};

class KSV3_timed_last_chance_abort_controller final
    : public KSV3_timed_subdiagram_operations<KSV3_i_last_chance_abort_controller> {
public:
    KSV3_timed_last_chance_abort_controller(std::unique_ptr<KSV3_i_last_chance_abort_controller> controller,
                                            KSV3_event_timer& timer);
    bool last_chance_aborted() override;
    void update_after_solve() override;
};
