// The world's side of demand unloading: the mode, the candidates reported
// to the host, and unloading and loading a set's data on the host's word.

#include "kernel/api/demand_unload.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/topology/set.h"

QV_unload_state* QV_world::unload_candidates()
{
    if (!unload_state)
        unload_state = TPX_new<QV_unload_state>(this);
    return unload_state;
}

TPX_OUTCOME QV_world::set_demand_unload_mode(TPX_DEMAND_UNLOAD_MODE mode)
{
    if (mode != demand_unload_mode && collision_state != QV_RESULT_NEVER_COMPUTED)
        collision_state = QV_RESULT_SETTING_CHANGED;
    demand_unload_mode = mode;
    if (mode == TPX_DEMAND_UNLOAD_MANUAL)
        unload_candidates();
    return TPX_OUTCOME_OK;
}

namespace {

// Reports one candidate list: its length into the count and, when the
// array is large enough, the handles in list order.
template <class T> void report(QV_typed_stack<T>& list, bool allowed, int capacity, TPX_NODE** array, int* count)
{
    const int c = allowed ? list.size() : 0;
    if (c > 0 && array) {
        if (capacity < c) {
            if (capacity >= 1)
                array[0] = nullptr;
        } else {
            // Index 0 is the top of the list: the latest pushed.
            for (int i = 0; i < c; ++i) {
                T* item = nullptr;
                list.examine(&item, c - 1 - i);
                array[i] = cast_tpx_node(item);
            }
        }
    }
    *count = c;
}

} // namespace

TPX_OUTCOME QV_world::get_unload_candidates(int set_capacity, TPX_NODE** sets, int* set_count, int instance_capacity,
                                            TPX_NODE** instances, int* instance_count)
{
    if (!set_count && !instance_count)
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    QV_unload_state* state = unload_candidates();
    if (!state)
        return TPX_OUTCOME_ERROR;
    if (set_count)
        for (std::int32_t i = 0; i < reference_sets.size(); ++i) {
            TPX_set* set = nullptr;
            reference_sets.examine(&set, i);
            if (TPX_Demand_unload_manager* manager = set->get_unload_manager()) {
                manager->update_need_a();
                manager->update_need_b();
            }
        }
    const bool allowed = !unload_blocked && hidden_line_state == QV_RESULT_NEVER_COMPUTED && !change_log->changed &&
                         !state->busy && change_log->collisions_current;
    if (set_count)
        report(state->set_candidates(), allowed, set_capacity, sets, set_count);
    if (instance_count)
        report(state->instance_candidates(), allowed, instance_capacity, instances, instance_count);
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::unload_set_data(TPX_NODE* node)
{
    const QV_unload_state* state = unload_candidates();
    if (!node || unload_blocked || hidden_line_state != QV_RESULT_NEVER_COMPUTED || change_log->changed ||
        (state && state->busy) || !change_log->collisions_current)
        return TPX_OUTCOME_ERROR;
    TPX_primitive* primitive = cast_TPX_primitive(node);
    if (!primitive->am_i_a(TPX_INSTANCE_SET))
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    if (!primitive->am_i_a(TPX_SET))
        return TPX_OUTCOME_OK;
    auto* set = static_cast<TPX_set*>(primitive);
    if (set->holds_data())
        unload_set(set);
    if (TPX_Demand_unload_manager* manager = set->get_unload_manager()) {
        manager->update_need_a();
        manager->update_need_b();
    }
    mark_model_changed();
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::load_set_data(TPX_NODE* node)
{
    return cast_TPX_set(node)->load() ? TPX_OUTCOME_OK : TPX_OUTCOME_FRUSTUM_ERROR;
}
