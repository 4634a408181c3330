#pragma once
// KSV3_cached_data: a partition's cache of reference lists, one per geometry
// type and one container per dimension type (and for equations,
// inequalities, radii, equal values, variables and parameters), so the
// solver can visit all nodes of one kind without walking the graph. Lists
// are made on first request and live as long as the cache.

#include "solid/graph/dimension_type.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class KSV3_node_list;
class KSV3_partition;
class KSV3_ksv3_globals;
class KSV3_ref_bg_node_list;
class KSV3_ref_v_node_container;
class KSV3_ref_v_node_list;
class KSV3_v_node;

class KSV3_cached_data {
public:
    static constexpr int n_geometry_slots = 30;
    static constexpr int n_dimension_slots = 53;

    KSV3_cached_data(KSV3_ksv3_globals* globals, KSV3_partition* owner) noexcept;
    KSV3_cached_data(const KSV3_cached_data&) = delete;
    KSV3_cached_data& operator=(const KSV3_cached_data&) = delete;
    ~KSV3_cached_data();

    KSV3_partition* owner() const noexcept { return m_owner; }
    KSV3_ksv3_globals* globals() const noexcept { return m_globals; }

    // The list of a geometry type (the active list of a dimension type's
    // container), made on first request; null for a type without one.
    KSV3_ref_bg_node_list* g_node_ref_list(std::int32_t geometry_type);
    KSV3_ref_v_node_list* d_node_ref_list(dimension_type type);
    KSV3_ref_v_node_list* equation_ref_list();
    KSV3_ref_v_node_list* inequality_ref_list();
    KSV3_ref_v_node_list* r_node_ref_list();
    KSV3_ref_bg_node_list* equal_value_node_ref_list();
    KSV3_ref_bg_node_list* variable_g_node_ref_list();
    KSV3_ref_bg_node_list* p_node_ref_list();
    // The per-type lists of types 31, 26 and 20; made here, they are not
    // numbered by cache_list_orders.
    KSV3_ref_bg_node_list* array_pattern_bg_ref_list() { return named_list(31); }
    KSV3_ref_bg_node_list* ladder_class_bg_ref_list() { return named_list(26); }
    KSV3_ref_bg_node_list* relative_trans_ref_list() { return named_list(20); }

    // Member counts (each may make an empty list); 0 for a type without one.
    std::int32_t number_of_g_nodes(std::int32_t geometry_type);
    std::int32_t number_of_d_nodes(dimension_type type);
    std::int32_t number_of_equations();
    std::int32_t number_of_inequalities();
    std::int32_t number_of_e_nodes() { return number_of_equations() + number_of_inequalities(); }
    std::int32_t number_of_r_nodes();
    std::int32_t number_of_p_nodes();
    std::int32_t number_of_variable_g_nodes();
    bool any_g_nodes_exist(std::int32_t geometry_type) { return number_of_g_nodes(geometry_type) > 0; }
    bool any_d_nodes_exist(dimension_type type) { return number_of_d_nodes(type) > 0; }
    bool any_e_nodes_exist() { return number_of_e_nodes() > 0; }
    bool any_p_nodes_exist() { return number_of_p_nodes() > 0; }
    bool any_r_nodes_exist() { return number_of_r_nodes() > 0; }
    bool any_variable_g_nodes_exist() { return number_of_variable_g_nodes() > 0; }
    // Planes, cylinders, spheres, cones, tori, sweep, spin, parametric and
    // spline surfaces, asked in that order.
    bool any_surfaces();
    // Whether an active member of the distance, angle or planar-angle lists
    // has no fixed value; makes no list.
    bool any_non_rigid_dimensions() const;

    // Bounded and inequality dimensions, counted apart when rigid.
    void add(KSV3_v_node* node);
    void remove(KSV3_v_node* node);
    std::int32_t number_of_rigid_bounded_dimensions() const noexcept { return m_rigid_bounded; }
    std::int32_t number_of_non_rigid_bounded_dimensions() const noexcept { return m_non_rigid_bounded; }

    // Numbers the members of every list made through a per-type request, and
    // puts them back in that order after they moved between partitions.
    void cache_list_orders();
    void restore_cached_list_orders();

    // Slot of a type's list or container; -1 for a type without one.
    static int geometry_slot(std::int32_t geometry_type) noexcept;
    static int dimension_slot(dimension_type type) noexcept;

private:
    KSV3_ref_bg_node_list* named_list(std::int32_t geometry_type);
    // How a v node counts: +1 rigid, -1 non-rigid, 0 not counted.
    static int bounded_kind(KSV3_v_node* node);
    KSV3_ref_bg_node_list* verify(std::unique_ptr<KSV3_ref_bg_node_list>& slot);
    KSV3_ref_v_node_list* verify(std::unique_ptr<KSV3_ref_v_node_container>& slot);

    KSV3_ksv3_globals* m_globals; // not owned
    KSV3_partition* m_owner;      // the owning partition; not owned
    std::array<std::unique_ptr<KSV3_ref_bg_node_list>, n_geometry_slots> m_geometry_lists;
    std::array<std::unique_ptr<KSV3_ref_v_node_container>, n_dimension_slots> m_dimension_containers;
    std::unique_ptr<KSV3_ref_v_node_container> m_equations;
    std::unique_ptr<KSV3_ref_v_node_container> m_inequalities;
    std::unique_ptr<KSV3_ref_v_node_container> m_radii;
    // Lists made through per-type requests, in the order they were made.
    std::vector<KSV3_node_list*> m_recorded;
    std::int32_t m_rigid_bounded = 0;
    std::int32_t m_non_rigid_bounded = 0;
};
