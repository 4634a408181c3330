#pragma once
// The records that carry contact, clearance and collision questions and
// answers between the kernel and the assembly manager: a contact point on a
// primitive, a pair of them, colliding primitives and pairs of instance sets
// found colliding. None of their pointers is owned unless stated.

#include "kernel/foundation/mutex.h"
#include "kernel/foundation/typed_stacks.h"
#include "kernel/foundation/vec_and_parameters.h"
#include "kernel/foundation/vertex_site.h"

#include <cstdint>

class TPX_edge;
class TPX_face;
class TPX_instance_set;
class TPX_primitive;
class QV_cvec;
class QV_stack_iter;
class QV_world;
struct TPX_NODE;

class TPX_LNK_clap_builder;

// One contact or clearance point on a primitive.
class TPX_LNK_clap_data {
public:
    // Whether the point lies on a tolerant edge or vertex, and that tolerance.
    struct Tolerance {
        Tolerance(bool tolerant_, double value_) : tolerant(tolerant_), value(value_) {}
        bool operator==(const Tolerance&) const = default;
        static const Tolerance not_tolerant;
        bool tolerant;
        double value;
    };

    std::int32_t dim() const { return m_dimension; }
    QV_vec_and_parameters pos() const { return m_position; }
    QV_vec3 p() const { return m_position.p(); }
    TPX_primitive* prim() const { return m_support; }
    // The support seen as a face or as an edge.
    TPX_face* face() const;
    TPX_edge* edge() const;
    TPX_primitive* face_or_edge() const { return m_face_or_edge; }
    TPX_vertex_site site() const { return m_site; }
    TPX_vertex_site implied_site() const { return m_implied_site; }
    TPX_primitive* prim_at_site() const { return m_prim_at_site; }
    TPX_primitive* vertex() const { return m_prim_at_site; }
    // The handle of the primitive at the site; null without one.
    TPX_NODE* tpx_node() const;
    bool is_a_free_point() const { return m_free_point; }
    bool is_tolerant() const { return m_tolerance.tolerant; }
    Tolerance tolerance() const { return m_tolerance; }
    TPX_instance_set* inst() const { return m_instance_set; }
    // A point at an edge's end is a vertex; any other asks its support.
    bool am_i_a(int type) const;

private:
    friend class TPX_LNK_clap_builder;
    friend class TPX_LNK_clap_pair;

    TPX_LNK_clap_data() = default;

    std::int32_t m_dimension = 0;
    QV_vec_and_parameters m_position;
    TPX_primitive* m_support = nullptr;
    TPX_primitive* m_face_or_edge = nullptr;
    TPX_vertex_site m_site = TPX_VERTEX_SITE_INSIDE;
    TPX_vertex_site m_implied_site = TPX_VERTEX_SITE_INSIDE;
    TPX_primitive* m_prim_at_site = nullptr;
    bool m_free_point = false;
    Tolerance m_tolerance = Tolerance::not_tolerant;
    TPX_instance_set* m_instance_set = nullptr;
};

// Fills the fields of a clap record step by step and makes the record.
class TPX_LNK_clap_builder {
public:
    TPX_LNK_clap_builder() = default;

    // Takes every field of the record, so that further building can follow.
    TPX_LNK_clap_builder& copy_of(const TPX_LNK_clap_data& record)
    {
        m_data = record;
        return *this;
    }
    // The record with its derived fields settled, once it has a support:
    // the implied site and the free-point flag follow the site; the
    // primitive at the site and the face or edge are the support (a vertex
    // support decides no face or edge); no point lies on a tolerant edge
    // while none is tolerant.
    TPX_LNK_clap_data build() const;

    // The fields, as the assembly interface fills them.
    TPX_LNK_clap_builder& support(TPX_primitive* primitive, TPX_instance_set* instance_set);
    TPX_LNK_clap_builder& contact_point(const QV_vec_and_parameters& position);
    // The edge as support at the curve point: the site is the end the
    // point lies within resabs of (the start first), else inside.
    TPX_LNK_clap_builder& edge_support(TPX_edge* edge, TPX_instance_set* instance_set, const QV_cvec& point);
    TPX_LNK_clap_builder& contact_site(TPX_vertex_site site);
    TPX_LNK_clap_builder& dimension(std::int32_t code);

private:
    TPX_LNK_clap_data m_data;
};

class TPX_LNK_clap_pair {
public:
    // Which instance-set pairs the collision checks for the pair cover.
    enum sets_to_check : std::int32_t { check_none = 0 };

    TPX_LNK_clap_pair() = default;
    // Copies both records; the points are not marked set.
    TPX_LNK_clap_pair(const TPX_LNK_clap_data& first, const TPX_LNK_clap_data& second);

    // Copies both records and marks the points set; the check type stays.
    void set_claps(const TPX_LNK_clap_data& first, const TPX_LNK_clap_data& second);
    std::int32_t check_type() const { return m_check_type; }
    void define_check_type(std::int32_t type) { m_check_type = type; }
    bool points_set() const { return m_points_set; }
    const TPX_LNK_clap_data& first() const { return m_first; }
    const TPX_LNK_clap_data& second() const { return m_second; }
    // Both points have a support primitive and an instance set.
    bool valid() const;
    double distance() const;
    bool has_primitive(const TPX_primitive* primitive) const;
    // The same instance set, and neither has a primitive at its site or
    // both have primitives with the same handle.
    static bool same_primitive(const TPX_LNK_clap_data& a, const TPX_LNK_clap_data& b);
    bool same(const TPX_LNK_clap_pair& other) const;
    bool swapped(const TPX_LNK_clap_pair& other) const;
    bool same_undirected(const TPX_LNK_clap_pair& other) const { return same(other) || swapped(other); }
    // Both points become the record of a new builder; check type and flag stay.
    void invalidate();

private:
    TPX_LNK_clap_data m_first;
    TPX_LNK_clap_data m_second;
    std::int32_t m_check_type = check_none;
    bool m_points_set = false;
};

// One colliding primitive.
struct TPX_LNK_collision_item {
    TPX_LNK_collision_item() = default;
    TPX_LNK_collision_item(TPX_primitive* primitive_, TPX_instance_set* instance_set_,
                           const QV_vec_and_parameters& position_)
        : primitive(primitive_), instance_set(instance_set_), position(position_)
    {
    }
    TPX_primitive* primitive = nullptr;
    TPX_instance_set* instance_set = nullptr;
    QV_vec_and_parameters position;
};

// A collision answer: its items in one counted array, owned.
class TPX_LNK_collision_results {
public:
    // Item i from element i, counted from the bottom, of each stack.
    TPX_LNK_collision_results(std::int32_t count, const TPX_primitive_stack& primitives,
                              const TPX_instance_set_stack& instance_sets,
                              const QV_vec_and_parameters_stack& positions);
    // A deep copy.
    explicit TPX_LNK_collision_results(const TPX_LNK_collision_results* other);
    ~TPX_LNK_collision_results();
    TPX_LNK_collision_results(const TPX_LNK_collision_results&) = delete;
    TPX_LNK_collision_results& operator=(const TPX_LNK_collision_results&) = delete;

    std::int32_t n_colliding() const { return m_count; }
    // The caller keeps i below the count.
    TPX_LNK_collision_item* item(std::int32_t i) const { return &m_items[i]; }
    // The number of distinct instance sets among the items; the flag sets
    // of the instance sets are left as they were.
    std::int32_t n_colliding_sets(QV_world* world) const;

private:
    void allocate(std::int32_t count);

    std::int32_t m_count = 0;
    TPX_LNK_collision_item* m_items = nullptr;
};

// Pairs of instance sets found colliding: the two sets of pair i at the same
// position of the two stacks.
class TPX_set_pair_record {
public:
    TPX_set_pair_record() = default;
    ~TPX_set_pair_record();
    TPX_set_pair_record(const TPX_set_pair_record&) = delete;
    TPX_set_pair_record& operator=(const TPX_set_pair_record&) = delete;

    bool is_empty() const { return m_first.empty(); }
    TPX_instance_set_stack& first_sets() { return m_first; }
    TPX_instance_set_stack& second_sets() { return m_second; }
    const TPX_instance_set_stack& first_sets() const { return m_first; }
    const TPX_instance_set_stack& second_sets() const { return m_second; }

private:
    TPX_instance_set_stack m_first;
    TPX_instance_set_stack m_second;
    QV_stack_iter* m_first_iter = nullptr;  // made on demand, owned
    QV_stack_iter* m_second_iter = nullptr; // made on demand, owned
    TPX_mutex m_mutex;
};
