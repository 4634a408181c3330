#include "solid/api/distance_classes.h"

#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"

KSV3_distanced_node::KSV3_distanced_node(KSV3_dist_node_list* list, KSV3_g_node* geometry, double distance)
    : KSV3_node(list), m_geometry(geometry), m_distance(distance)
{
    geometry->set_distanced_node(this);
}

KSV3_distanced_node::~KSV3_distanced_node()
{
    // A geometry never points at a member that is gone.
    if (m_geometry->distanced_node() == this)
        m_geometry->set_distanced_node(nullptr);
}

KSV3_distanced_class* KSV3_distanced_node::distance_class() const noexcept
{
    return static_cast<const KSV3_dist_node_list*>(owner())->owner_class();
}

KSV3_distanceds_table::~KSV3_distanceds_table()
{
    erase_list_members();
}

void KSV3_distanceds_table::empty_table()
{
    erase_list_members();
    m_class_count = 0;
}

KSV3_distanced_class::KSV3_distanced_class(KSV3_distanceds_table* table)
    : KSV3_node(table), m_members(this), m_number(table->next_class_number())
{
    move_to_tail();
}

KSV3_distanced_class::~KSV3_distanced_class()
{
    m_members.erase_list_members();
}

KSV3_default_dist_class_builder::KSV3_default_dist_class_builder(KSV3_partition* partition,
                                                                 KSV3_distanceds_table* table)
    : KSV3_dist_class_builder_base(partition), m_table(table)
{
}

void KSV3_default_dist_class_builder::prepare()
{
    m_by_number.clear();
    m_table->empty_table();
}

bool KSV3_default_dist_class_builder::already_classed(KSV3_g_node* geometry, std::int32_t, double)
{
    return geometry->distanced_node() != nullptr;
}

std::int32_t KSV3_default_dist_class_builder::class_number(KSV3_g_node* geometry)
{
    const KSV3_distanced_node* member = geometry->distanced_node();
    return member != nullptr ? member->distance_class()->number() : 0;
}

std::int32_t KSV3_default_dist_class_builder::new_class_number()
{
    auto* added = new KSV3_distanced_class(m_table);
    m_by_number.insert(added->number(), added);
    return added->number();
}

bool KSV3_default_dist_class_builder::classed_in_set(KSV3_g_node* geometry, std::int32_t number)
{
    return class_number(geometry) == number;
}

void KSV3_default_dist_class_builder::add(KSV3_g_node* geometry, std::int32_t number, double distance)
{
    KSV3_distanced_class* target = nullptr;
    if (!m_by_number.look(number, &target))
        return;
    auto* member = new KSV3_distanced_node(target->members(), geometry, distance);
    member->move_to_tail();
}

bool KSV3_default_dist_class_builder::follow(KSV3_d_node* dimension)
{
    return dimension->distance();
}
