// The world's collision computation: every pair of the collision sets that
// the host lets through is classified by the placed pair test, one pair
// after the other in the calling thread. A pair whose geometry cannot be
// measured fails the run.

#include "kernel/api/demand_unload.h"
#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/timer.h"
#include "kernel/proximity/clap_result.h"
#include "kernel/proximity/colliding_primitives.h"
#include "kernel/proximity/collision_info.h"
#include "kernel/proximity/lnk_interface.h"
#include "kernel/proximity/set_pair_test.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"

#include <cstring>
#include <vector>

namespace {

// The host's word on examining the pair: only an OK answer of 0 skips it.
bool host_considers(QV_world& world, TPX_instance_set* a, TPX_instance_set* b)
{
    int flag = 1;
    return world.callback_manager->QV_FQV_consider_pair(world.application_pointer, a->get_ap(), b->get_ap(), &flag) !=
               TPX_F_OUTCOME_OK ||
           flag != 0;
}

// The instance a face is seen through; none for a set placed as itself.
TPX_instance_set* placing_instance(TPX_instance_set* instance)
{
    return static_cast<TPX_instance_set*>(instance->set()) == instance ? nullptr : instance;
}

TPX_IFR_collision_info colliding_record(const TPX_set_pair_test& test, TPX_instance_set* a, TPX_instance_set* b)
{
    TPX_IFR_collision_info record;
    std::memset(&record, 0, sizeof record);
    record.first = test.first.primitive->my_tpx_node();
    record.first_instance = a->my_tpx_node();
    record.first_ap = reinterpret_cast<TPX_AP*>(test.first.primitive->get_ap());
    record.first_instance_ap = reinterpret_cast<TPX_AP*>(a->get_ap());
    record.second = test.second.primitive->my_tpx_node();
    record.second_instance = b->my_tpx_node();
    record.second_ap = reinterpret_cast<TPX_AP*>(test.second.primitive->get_ap());
    record.second_instance_ap = reinterpret_cast<TPX_AP*>(b->get_ap());
    test.first.point.array_out(record.point);
    return record;
}

} // namespace

QV_typed_stack<TPX_instance_set>& QV_world::collision_sets()
{
    return active_collision_sets.empty() ? instance_sets : active_collision_sets;
}

TPX_OUTCOME QV_world::compute_collisions(bool* colliding, int mode, TPX_collision_info* caller)
{
    TPX_experiment timing(current_timer, "QV_world::compute_collisions", 1);
    if (mode < 0 || mode > 8)
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    TPX_collision_info* info = get_collision_info();
    TPX_colliding_primitives_combined* table = colliding_primitives();
    if (!info || !table)
        return TPX_OUTCOME_ERROR;
    if (collision_state != QV_RESULT_NEVER_COMPUTED && mode != last_collision_mode)
        collision_state = QV_RESULT_SETTING_CHANGED;
    last_collision_mode = current_collision_mode = mode;
    if (mode == 2) {
        collision_state = QV_RESULT_SETTING_CHANGED;
    } else if (collision_state == QV_RESULT_VALID) {
        if (colliding)
            *colliding = !info->no_colliding_pairs();
        return TPX_OUTCOME_OK;
    }
    bool found = false;
    const bool manual = demand_unload_mode == TPX_DEMAND_UNLOAD_MANUAL;
    if (manual)
        if (QV_unload_state* state = unload_candidates())
            state->reset();
    info->clear();
    table->clear();
    if (caller && mode < 2)
        caller->clear_pairs();
    collision_source = 3;
    collision_state = QV_RESULT_RUNNING;

    QV_typed_stack<TPX_instance_set>& sets = collision_sets();
    const double resabs = res->resabs();
    const bool contact_is_collision = collision_options[0];
    const bool find_contacts = collision_options[1];
    bool failed = false;
    bool stop = false;
    // Index 0 is the latest set: walk from the first.
    for (std::int32_t i = sets.size() - 1; i >= 0 && !failed && !stop; --i) {
        TPX_instance_set* a = nullptr;
        sets.examine(&a, i);
        for (std::int32_t j = i - 1; j >= 0 && !failed && !stop; --j) {
            TPX_instance_set* b = nullptr;
            sets.examine(&b, j);
            if (!host_considers(*this, a, b))
                continue;
            TPX_set_pair_test test;
            if (!test.run(a, b, resabs)) {
                failed = true;
                break;
            }
            const bool touching = test.relation == TPX_set_pair_test::touching;
            if (touching && find_contacts) {
                std::vector<TPX_set_contact> contacts;
                if (!TPX_set_contacts(a, b, resabs, contacts)) {
                    failed = true;
                    break;
                }
                info->set_contacts.push_back(a);
                info->set_contacts.push_back(b);
                // Faces that lie on each other.
                for (const TPX_set_contact& c : contacts)
                    if (c.kind == 2) {
                        info->face_contacts.push_back({static_cast<TPX_face*>(c.first.primitive), placing_instance(a)});
                        info->face_contacts.push_back(
                            {static_cast<TPX_face*>(c.second.primitive), placing_instance(b)});
                    }
            }
            if (test.relation != TPX_set_pair_test::penetrating && !(touching && contact_is_collision))
                continue;
            found = true;
            info->record_pair(a, b);
            if (caller && mode < 2)
                caller->record_pair(a, b);
            info->colliding_data.push_back(colliding_record(test, a, b));
            table->add({test.first.primitive, a, test.second.primitive, b});
            if (manual)
                for (TPX_instance_set* s : {a, b})
                    if (TPX_Demand_unload_manager* manager = s->get_unload_manager())
                        manager->need_a = TPX_NEEDED;
            stop = table->enough_collisions(mode);
        }
    }
    if (failed) {
        info->clear();
        table->clear();
        collision_state = QV_RESULT_SETTING_CHANGED;
        return TPX_OUTCOME_ERROR;
    }
    if (manual)
        for (std::int32_t i = 0; i < sets.size(); ++i) {
            TPX_instance_set* s = nullptr;
            sets.examine(&s, i);
            if (TPX_Demand_unload_manager* manager = s->get_unload_manager())
                manager->update_need_a();
        }
    info->incremental_transforms.clear();
    change_log->collisions_current = true;
    collision_source = 0;
    collision_state = QV_RESULT_VALID;
    if (colliding)
        *colliding = found;
    return TPX_OUTCOME_OK;
}

void QV_world::set_collision_options(unsigned int bits)
{
    // The flags in their order in collision_options.
    static constexpr unsigned int option_bits[5] = {TPX_COLL_OPT_CONTACT_IS_COLLISION, TPX_COLL_OPT_FIND_CONTACTS,
                                                    TPX_COLL_OPT_IDENTITY_AS_MOVEMENT, TPX_COLL_OPT_CONSIDER_WIRE_WIRE,
                                                    TPX_COLL_OPT_CONTACT_IS_COLLISION_COP};
    bool changed = false;
    for (int i = 0; i < 5; ++i) {
        const bool on = (bits & option_bits[i]) != 0;
        changed = changed || on != collision_options[i];
        collision_options[i] = on;
    }
    if (changed)
        invalidate_collisions();
}

void QV_world::set_use_only_facets(bool on)
{
    if (on == use_only_facets)
        return;
    use_only_facets = on;
    invalidate_collisions();
}

void QV_world::forget_collision_results()
{
    for (TPX_collision_info* record : {collision_info, moving_collision_info})
        if (record)
            record->clear();
    if (colliding_primitives_table)
        colliding_primitives_table->clear();
    if (clap_result)
        clap_result->reset();
    clap_record_valid = false;
    if (lnk_interface)
        lnk_interface->forget_initial_collisions();
}
