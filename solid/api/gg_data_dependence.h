#pragma once
// Data dependences between geometries: one geometry's existence depends on
// another's (a pattern on its reference geometry, a generated geometry on
// its generator). A dependence is a pair of records: a forward record in
// the dependent's list naming the geometry it depends on, and a back
// record in that geometry's list naming the dependent. Erasing either
// record erases its partner; destroying a geometry's list, when the
// geometry is erased, erases every geometry that depends on it.

#include "solid/foundation/node.h"
#include "solid/foundation/node_list.h"

class KSV3_basic_g_node;

class KSV3_gg_data_dependence_node : public KSV3_node {
public:
    // Joins list. A forward record (back false) also makes sure geometry has
    // a dependence list and puts its back record there, naming list's owner.
    KSV3_gg_data_dependence_node(KSV3_basic_g_node* geometry, KSV3_node_list* list, bool back);

    // Forward record: the geometry depended on; back record: the dependent.
    KSV3_basic_g_node* geometry() const noexcept { return m_geometry; }
    KSV3_gg_data_dependence_node* partner() const noexcept { return m_partner; }
    bool back() const noexcept { return m_back; }
    // Erases the partner record, then this one.
    void erase() override;

private:
    KSV3_basic_g_node* m_geometry;                     // not owned
    KSV3_gg_data_dependence_node* m_partner = nullptr; // the other record of the pair
    bool m_back;
};

class KSV3_gg_data_dependence_node_list : public KSV3_node_list {
public:
    explicit KSV3_gg_data_dependence_node_list(KSV3_basic_g_node* owner) noexcept;
    KSV3_gg_data_dependence_node_list(const KSV3_gg_data_dependence_node_list&) = delete;
    KSV3_gg_data_dependence_node_list& operator=(const KSV3_gg_data_dependence_node_list&) = delete;
    // The owner is being erased: its own dependences go, then every
    // geometry that depends on it is erased with its record pair.
    ~KSV3_gg_data_dependence_node_list();

    KSV3_basic_g_node* owner_node() const noexcept { return m_owner; }

private:
    KSV3_basic_g_node* m_owner; // the geometry whose dependences these are; not owned
};
