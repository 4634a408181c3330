// The world's enquiries of its collision findings. Each answers in two
// calls: with no array (or no room) the count, then with an array of at
// least that many the entries. Contacts are answered only while the world
// is asked to find them.

#include "kernel/proximity/collision_info.h"

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/proximity/clap_result.h"
#include "kernel/proximity/colliding_primitives.h"
#include "kernel/proximity/lnk_interface.h"
#include "kernel/topology/face.h"
#include "kernel/topology/instance_set.h"

#include <utility>
#include <vector>

namespace {

// OK to write count entries into arrays of the capacity: none given, or
// room for all; ERROR when some room is given but too little.
TPX_OUTCOME room_for(int capacity, int count, bool arrays)
{
    if (arrays && capacity >= 1 && capacity < count)
        return TPX_OUTCOME_ERROR;
    return TPX_OUTCOME_OK;
}

} // namespace

void TPX_collision_info::clear()
{
    TPX_lock_guard guard(&m_mutex);
    face_contacts.clear();
    set_contacts.clear();
    colliding_data.clear();
    clear_pairs();
    changed = false;
}

void TPX_collision_info::clear_pairs()
{
    colliding_pairs.first_sets().clear();
    colliding_pairs.second_sets().clear();
}

void TPX_collision_info::record_pair(TPX_instance_set* first, TPX_instance_set* second)
{
    TPX_lock_guard guard(&m_mutex);
    colliding_pairs.first_sets().push(first);
    colliding_pairs.second_sets().push(second);
}

bool TPX_collision_info::contains_pair(const TPX_instance_set* first, const TPX_instance_set* second) const
{
    const TPX_instance_set_stack& a = colliding_pairs.first_sets();
    const TPX_instance_set_stack& b = colliding_pairs.second_sets();
    for (std::int32_t i = 0; i < a.size(); ++i) {
        TPX_instance_set* x = nullptr;
        TPX_instance_set* y = nullptr;
        a.examine(&x, i);
        b.examine(&y, i);
        if ((x == first && y == second) || (x == second && y == first))
            return true;
    }
    return false;
}

void TPX_collision_info::copy_pairs_from(const TPX_collision_info& other)
{
    if (&other == this)
        return;
    clear_pairs();
    const TPX_instance_set_stack& a = other.colliding_pairs.first_sets();
    const TPX_instance_set_stack& b = other.colliding_pairs.second_sets();
    for (std::int32_t i = a.size() - 1; i >= 0; --i) {
        TPX_instance_set* x = nullptr;
        TPX_instance_set* y = nullptr;
        a.examine(&x, i);
        b.examine(&y, i);
        record_pair(x, y);
    }
}

void TPX_collision_info::forget(const TPX_instance_set* instance)
{
    TPX_lock_guard guard(&m_mutex);
    std::erase_if(face_contacts, [instance](const face_contact& c) { return c.instance == instance; });
    std::erase(set_contacts, instance);
    // Pairs of the instance set go; the others keep their order.
    TPX_vector<std::pair<TPX_instance_set*, TPX_instance_set*>> kept;
    TPX_instance_set_stack& a = colliding_pairs.first_sets();
    TPX_instance_set_stack& b = colliding_pairs.second_sets();
    // Index 0 is the latest pair: walk from the first.
    for (std::int32_t i = a.size() - 1; i >= 0; --i) {
        TPX_instance_set* x = nullptr;
        TPX_instance_set* y = nullptr;
        a.examine(&x, i);
        b.examine(&y, i);
        if (x != instance && y != instance)
            kept.emplace_back(x, y);
    }
    clear_pairs();
    for (const auto& [x, y] : kept) {
        a.push(x);
        b.push(y);
    }
    incremental_transforms.forget(const_cast<TPX_instance_set*>(instance));
}

TPX_collision_info* QV_world::get_collision_info()
{
    TPX_lock_guard guard(&collision_mutex);
    if (!collision_info)
        collision_info = TPX_new<TPX_collision_info>();
    return collision_info;
}

TPX_collision_info* QV_world::get_clap_collision_info()
{
    TPX_lock_guard guard(&collision_mutex);
    if (!clap_collision_info)
        clap_collision_info = TPX_new<TPX_collision_info>();
    return clap_collision_info;
}

void QV_world::notify_transform_caches(TPX_instance_set* instance, const QV_transform3* transform)
{
    for (TPX_collision_info* record : {get_collision_info(), get_clap_collision_info()})
        if (record)
            record->incremental_transforms.set_transform(instance, transform);
    if (incremental_transforms)
        incremental_transforms->set_transform(instance, transform);
}

void QV_world::forget_transform_caches(TPX_instance_set* instance)
{
    // The findings about an erased instance set go with its moves.
    if (moving_collision_info)
        moving_collision_info->forget(instance);
    if (colliding_primitives_table)
        colliding_primitives_table->forget(instance);
    if (clap_result && clap_result->involves(instance)) {
        clap_result->reset();
        clap_record_valid = false;
    }
    if (lnk_interface)
        lnk_interface->forget(instance);
    for (TPX_collision_info* record : {collision_info, clap_collision_info})
        if (record)
            record->incremental_transforms.forget(instance);
    if (incremental_transforms)
        incremental_transforms->forget(instance);
}

TPX_OUTCOME QV_world::get_all_face_contacts(int capacity, TPX_NODE** faces, TPX_NODE** instances, int* count)
{
    if (!count)
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    *count = 0;
    if (!collision_options[1] || !collision_info)
        return TPX_OUTCOME_NOT_COMPUTED;
    const auto& found = collision_info->face_contacts;
    *count = static_cast<int>(found.size());
    const TPX_OUTCOME outcome = room_for(capacity, *count, faces && instances);
    if (outcome != TPX_OUTCOME_OK || !faces || !instances || capacity < *count)
        return outcome;
    for (int i = 0; i < *count; ++i) {
        faces[i] = cast_tpx_node(found[static_cast<std::size_t>(i)].face);
        instances[i] = cast_tpx_node(found[static_cast<std::size_t>(i)].instance);
    }
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::get_all_set_contacts(int capacity, TPX_NODE** sets, int* count)
{
    if (!count)
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    *count = 0;
    if (!collision_options[1] || !collision_info)
        return TPX_OUTCOME_NOT_COMPUTED;
    const auto& found = collision_info->set_contacts;
    *count = static_cast<int>(found.size());
    const TPX_OUTCOME outcome = room_for(capacity, *count, sets);
    if (outcome != TPX_OUTCOME_OK || !sets || capacity < *count)
        return outcome;
    for (int i = 0; i < *count; ++i)
        sets[i] = cast_tpx_node(found[static_cast<std::size_t>(i)]);
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::get_all_colliding_data(int capacity, TPX_IFR_collision_info* records, int* count)
{
    if (!count)
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    *count = 0;
    if (!collision_info)
        return TPX_OUTCOME_NOT_COMPUTED;
    const auto& found = collision_info->colliding_data;
    *count = static_cast<int>(found.size());
    const TPX_OUTCOME outcome = room_for(capacity, *count, records);
    if (outcome != TPX_OUTCOME_OK || !records || capacity < *count)
        return outcome;
    for (int i = 0; i < *count; ++i)
        records[i] = found[static_cast<std::size_t>(i)];
    return TPX_OUTCOME_OK;
}
