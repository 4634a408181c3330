#include "kernel/topology/set.h"

#include "kernel/api/demand_unload.h"
#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_notifications.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/topology/face_box_tree.h"

TPX_set::TPX_set(TPX_AG* ag, std::int32_t tag, QV_world* world, TPX_primitive* parent)
    : TPX_instance_set(ag, tag, this, nullptr, world, parent)
{
}

TPX_set::~TPX_set()
{
    erase_replica_sets();
    TPX_delete(m_face_boxes_tree);
}

void TPX_set::set_face_boxes_tree(TPX_face_box_tree* tree)
{
    if (tree != m_face_boxes_tree)
        TPX_delete(m_face_boxes_tree);
    m_face_boxes_tree = tree;
}

QVL_set_type TPX_set::type() const
{
    if (!m_copy_set)
        return QVL_SET_ORDINARY;
    return m_copy_set == this ? QVL_SET_REFERENCE : QVL_SET_REPLICA_REFERENCE;
}

int TPX_set::what_type_of_set() const
{
    if (m_group_flag)
        return 3;
    return type() == QVL_SET_ORDINARY ? 1 : 0;
}

bool TPX_set::add_set(TPX_instance_set* instance)
{
    m_sets.push(instance);
    instance->set_my_group(this);
    return true;
}

void TPX_set::sequester_copy(TPX_set* set)
{
    TPX_lock_guard guard(&m_mutex);
    if (m_instance_count <= 1)
        return;
    m_replicas.push(set);
    m_sequestered = true;
}

TPX_Demand_unload_manager* TPX_set::get_unload_manager()
{
    if (!m_unload_manager)
        m_unload_manager = TPX_new<TPX_Set_demand_unload_manager>(this);
    return m_unload_manager;
}

bool TPX_set::load()
{
    if (m_group_flag)
        return false;
    TPX_lock_guard guard(&m_mutex);
    if (holds_data())
        return true;
    QV_world* world = get_world();
    if (world->callback_manager->QV_FQV_set_load(world->application_pointer, get_ap()) == TPX_F_OUTCOME_ERROR)
        return false;
    if (world->lnk_notifications)
        notify_component_load(world->lnk_notifications, world->lnk_data, cast_tpx_node(this));
    if (world->vkt_notifications)
        notify_component_load(world->vkt_notifications, world->vkt_data, cast_tpx_node(this));
    return true;
}

bool TPX_set::changed_by_qv_compute() const
{
    return m_carrier ? m_carrier->changed_by_qv_compute() : TPX_instance_set::changed_by_qv_compute();
}

bool TPX_set::hidden_changed() const
{
    return m_carrier ? m_carrier->hidden_changed() : TPX_instance_set::hidden_changed();
}

void TPX_set::set_hidden_changed(bool on)
{
    if (m_carrier)
        m_carrier->set_hidden_changed(on);
    else
        TPX_instance_set::set_hidden_changed(on);
}

void TPX_set::cache_boxes_on_instance_set()
{
    if (m_carrier)
        m_carrier->cache_boxes(view_box(), depth_box(), tangent_range());
}

QV_typed_stack<TPX_set>& TPX_set::replica_sets()
{
    TPX_set* reached = this;
    while (reached->m_copy_set && reached->m_copy_set != reached)
        reached = reached->m_copy_set;
    return reached->m_replicas;
}

void TPX_set::blowup_vertex_cache()
{
    m_vertex_cache.clear();
    for (std::int32_t i = 0; i < m_replicas.size(); ++i) {
        TPX_set* replica = nullptr;
        m_replicas.examine(&replica, i);
        if (replica != this)
            replica->m_vertex_cache.clear();
    }
}

void TPX_set::added_instance()
{
    if (++m_instance_count == 2 && m_replicas.empty())
        sequester_copy(this);
}

void TPX_set::erased_instance()
{
    if (m_instance_count > 0)
        --m_instance_count;
}
