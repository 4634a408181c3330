#include "kernel/api/demand_unload.h"

#include "kernel/api/qv_world.h"
#include "kernel/topology/set.h"

void QV_unload_state::refresh()
{
    if (!current)
        reset();
}

namespace {

void reset_managers(QV_typed_stack<TPX_instance_set>& instances, QV_typed_stack<TPX_set>& reference_sets)
{
    for (std::int32_t i = 0; i < instances.size(); ++i) {
        TPX_instance_set* instance = nullptr;
        instances.examine(&instance, i);
        if (TPX_Demand_unload_manager* manager = instance->get_unload_manager())
            manager->reset();
    }
    for (std::int32_t i = 0; i < reference_sets.size(); ++i) {
        TPX_set* set = nullptr;
        reference_sets.examine(&set, i);
        if (TPX_Demand_unload_manager* manager = set->get_unload_manager())
            manager->reset();
    }
}

} // namespace

void QV_unload_state::reset()
{
    m_sets.clear();
    m_instances.clear();
    reset_managers(m_world->active_collision_sets.empty() ? m_world->instance_sets : m_world->active_collision_sets,
                   m_world->reference_sets);
    current = true;
}

void QV_unload_state::reset_for_active_sets()
{
    m_sets.clear();
    m_instances.clear();
    reset_managers(m_world->instance_sets, m_world->reference_sets);
}

struct TPX_Demand_unload_manager::need_fields {
    int& need;
    int other_need;
    int& reported;
    int TPX_Set_demand_unload_manager::*reported_count;
    int TPX_Set_demand_unload_manager::*needed_count;
    void (TPX_Set_demand_unload_manager::*update)();
};

void TPX_Demand_unload_manager::add_to_candidates()
{
    QV_unload_state* state = m_owner->get_world()->unload_candidates();
    state->current = false;
    state->instance_candidates().push(m_owner);
}

void TPX_Demand_unload_manager::remove_from_candidates()
{
    m_owner->get_world()->unload_candidates()->instance_candidates().remove(m_owner);
}

void TPX_Demand_unload_manager::reset()
{
    need_a = need_b = m_reported_a = m_reported_b = TPX_NEED_UNKNOWN;
    candidate = false;
}

void TPX_Demand_unload_manager::update_need_a()
{
    update_need({need_a, need_b, m_reported_a, &TPX_Set_demand_unload_manager::reported_count_a,
                 &TPX_Set_demand_unload_manager::needed_count_a, &TPX_Set_demand_unload_manager::update_need_a});
}

void TPX_Demand_unload_manager::update_need_b()
{
    update_need({need_b, need_a, m_reported_b, &TPX_Set_demand_unload_manager::reported_count_b,
                 &TPX_Set_demand_unload_manager::needed_count_b, &TPX_Set_demand_unload_manager::update_need_b});
}

void TPX_Demand_unload_manager::update_need(need_fields f)
{
    const int d = f.need;
    if (candidate && d == TPX_NEEDED) {
        remove_from_candidates();
        candidate = false;
    } else if (!candidate && d != TPX_NEEDED && f.other_need != TPX_NEEDED) {
        add_to_candidates();
        candidate = true;
    }
    TPX_set* set = m_owner->set();
    auto* manager = static_cast<TPX_Set_demand_unload_manager*>(set ? set->get_unload_manager() : nullptr);
    if (manager) {
        if (f.reported == TPX_NEED_UNKNOWN) {
            ++(manager->*f.reported_count);
            if (d == TPX_NEEDED)
                ++(manager->*f.needed_count);
            if (manager->*f.reported_count == set->instance_count())
                (manager->*f.update)();
        } else if ((f.reported != 0) != (d != 0)) {
            manager->*f.needed_count += d != 0 ? -1 : 1;
        }
    }
    f.need = f.reported = d != TPX_NEEDED ? TPX_NOT_NEEDED : TPX_NEEDED;
}

TPX_Set_demand_unload_manager::TPX_Set_demand_unload_manager(TPX_set* owner) : TPX_Demand_unload_manager(owner) {}

TPX_set* TPX_Set_demand_unload_manager::set() const
{
    return static_cast<TPX_set*>(m_owner);
}

void TPX_Set_demand_unload_manager::add_to_candidates()
{
    QV_unload_state* state = m_owner->get_world()->unload_candidates();
    state->current = false;
    state->set_candidates().push(set());
}

void TPX_Set_demand_unload_manager::remove_from_candidates()
{
    m_owner->get_world()->unload_candidates()->set_candidates().remove(set());
}

void TPX_Set_demand_unload_manager::reset()
{
    need_a = need_b = TPX_NEED_UNKNOWN;
    reported_count_a = reported_count_b = needed_count_a = needed_count_b = 0;
    candidate = false;
}

void TPX_Set_demand_unload_manager::update_need_a()
{
    update_set_need(need_a, need_b, reported_count_a, needed_count_a);
}

void TPX_Set_demand_unload_manager::update_need_b()
{
    update_set_need(need_b, need_a, reported_count_b, needed_count_b);
}

void TPX_Set_demand_unload_manager::update_set_need(int& need, int other_need, int reported_count, int needed_count)
{
    if (!candidate) {
        if (need == TPX_NEEDED)
            return;
        if (other_need != TPX_NEEDED) {
            const int n = set()->instance_count();
            if (n != 0 && reported_count != n) {
                need = needed_count == 0 ? TPX_NOT_NEEDED : TPX_NEEDED;
                return;
            }
            if (n != 0 && needed_count != 0) {
                need = TPX_NEEDED;
                return;
            }
            if (set()->holds_data()) {
                add_to_candidates();
                candidate = true;
            }
        }
    } else if (need == TPX_NEEDED || needed_count != 0 || !set()->holds_data()) {
        remove_from_candidates();
        candidate = false;
        if (need == TPX_NEEDED)
            return;
    }
    need = needed_count == 0 ? TPX_NOT_NEEDED : TPX_NEEDED;
}
