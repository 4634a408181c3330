#pragma once
// Distance classes: the plane-carrying geometries of a partition grouped into
// classes of parallel planes, each member with its signed distance from the
// class's first member. A table holds the classes in creation order, each
// class holds its members, and a geometry belongs to at most one class at a
// time: its distanced node points back to the member that holds it.
//
// The default builder decides what counts as classed, numbers new classes
// and stores members; a class is found again by its number through a hash
// table, so adding a member costs no walk of the table.

#include "solid/api/hash_table.h"
#include "solid/foundation/node.h"
#include "solid/foundation/node_list.h"

#include <cstdint>

class KSV3_d_node;
class KSV3_distanced_class;
class KSV3_g_node;
class KSV3_h_node;
class KSV3_partition;

// The members of one distance class.
class KSV3_dist_node_list : public KSV3_node_list {
public:
    explicit KSV3_dist_node_list(KSV3_distanced_class* owner) noexcept : m_owner(owner) {}
    KSV3_distanced_class* owner_class() const noexcept { return m_owner; }

private:
    KSV3_distanced_class* m_owner; // the class the list belongs to
};

// One member of a class: a geometry and its signed distance from the class's
// first member.
class KSV3_distanced_node : public KSV3_node {
public:
    // Links the member at the head of list and makes it the geometry's
    // distanced node.
    KSV3_distanced_node(KSV3_dist_node_list* list, KSV3_g_node* geometry, double distance);
    // The geometry forgets the member when it still points to it.
    ~KSV3_distanced_node() override;

    KSV3_g_node* geometry() const noexcept { return m_geometry; }
    double distance() const noexcept { return m_distance; }
    // The class holding the member.
    KSV3_distanced_class* distance_class() const noexcept;

private:
    KSV3_g_node* m_geometry; // not owned
    double m_distance;
};

// The classes of a partition, in creation order, and how many were made.
class KSV3_distanceds_table : public KSV3_node_list {
public:
    explicit KSV3_distanceds_table(std::int64_t value) noexcept : m_value(value) {}
    // Erases every class and its members.
    ~KSV3_distanceds_table();
    KSV3_distanceds_table(const KSV3_distanceds_table&) = delete;
    KSV3_distanceds_table& operator=(const KSV3_distanceds_table&) = delete;

    // Erases every class and restarts the numbering at 0.
    void empty_table();
    std::int32_t class_count() const noexcept { return m_class_count; }
    std::int32_t next_class_number() noexcept { return ++m_class_count; }
    std::int64_t value() const noexcept { return m_value; }

private:
    std::int32_t m_class_count = 0; // classes created since the last emptying
    std::int64_t m_value;           // given at construction
};

// One class of parallel planes.
class KSV3_distanced_class : public KSV3_node {
public:
    // Appends a class to the table's tail, numbered by the table's count.
    explicit KSV3_distanced_class(KSV3_distanceds_table* table);
    // Erases the members with the class.
    ~KSV3_distanced_class() override;

    std::int32_t number() const noexcept { return m_number; }
    KSV3_dist_node_list* members() noexcept { return &m_members; }
    const KSV3_dist_node_list* members() const noexcept { return &m_members; }

private:
    KSV3_dist_node_list m_members;
    std::int32_t m_number;
};

// What a distance-class build asks of its builder, in slot order.
class KSV3_dist_class_builder_base {
public:
    explicit KSV3_dist_class_builder_base(KSV3_partition* partition) noexcept : m_partition(partition) {}
    KSV3_dist_class_builder_base(const KSV3_dist_class_builder_base&) = delete;
    KSV3_dist_class_builder_base& operator=(const KSV3_dist_class_builder_base&) = delete;
    virtual ~KSV3_dist_class_builder_base() = default;

    // Readies the builder for a build.
    virtual void prepare() = 0;
    // Whether the geometry is to be left alone when reached with the class
    // number and distance.
    virtual bool already_classed(KSV3_g_node* geometry, std::int32_t number, double distance) = 0;
    // The class number of a classed geometry; 0 for none.
    virtual std::int32_t class_number(KSV3_g_node* geometry) = 0;
    // Opens a new class and answers its number.
    virtual std::int32_t new_class_number() = 0;
    // Whether a member reached through a rigid set is classed for the class.
    virtual bool classed_in_set(KSV3_g_node* geometry, std::int32_t number) = 0;
    // Puts the geometry into the class at the distance.
    virtual void add(KSV3_g_node* geometry, std::int32_t number, double distance) = 0;
    // Whether the dimension carries the distance between two planes.
    virtual bool follow(KSV3_d_node* dimension) = 0;

    KSV3_partition* partition() const noexcept { return m_partition; }

    // Classes every plane-carrying geometry of the partition: fixed planes
    // first (a plane parallel to a fixed one joins its class), then the other
    // planes, then the members of rigid sets.
    void build();
    // Puts the geometry into the class at the distance and walks on through
    // its distance dimensions (but arriving) and its rigid set; sign is the
    // direction alignment sign the distances are measured with.
    void propagate(KSV3_g_node* geometry, std::int32_t number, double distance, int sign, KSV3_h_node* arriving);

private:
    KSV3_partition* m_partition; // not owned
};

// Fills the partition's distanceds table.
class KSV3_default_dist_class_builder : public KSV3_dist_class_builder_base {
public:
    KSV3_default_dist_class_builder(KSV3_partition* partition, KSV3_distanceds_table* table);

    // Empties the table and the number index.
    void prepare() override;
    // The geometry has a distanced node.
    bool already_classed(KSV3_g_node* geometry, std::int32_t number, double distance) override;
    std::int32_t class_number(KSV3_g_node* geometry) override;
    // A new class at the table's tail, entered in the number index.
    std::int32_t new_class_number() override;
    // The geometry's class number is the given one.
    bool classed_in_set(KSV3_g_node* geometry, std::int32_t number) override;
    // A member for the geometry at the tail of the numbered class; nothing
    // for a number no class has.
    void add(KSV3_g_node* geometry, std::int32_t number, double distance) override;
    // Distance dimensions carry the distance.
    bool follow(KSV3_d_node* dimension) override;

    KSV3_distanceds_table* table() const noexcept { return m_table; }

private:
    KSV3_distanceds_table* m_table;                                   // not owned
    KSV3_hash_table<std::int32_t, KSV3_distanced_class*> m_by_number; // classes by number
};
