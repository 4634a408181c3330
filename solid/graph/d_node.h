#pragma once
// KSV3_d_node: the graph node of one dimension or constraint between two
// geometry nodes. It holds its two ends (end a, and end o as end a's other),
// the dimension type and whether the partition counts it as an active bond.

#include "solid/graph/dimension_type.h"
#include "solid/graph/v_node.h"

#include <cstdint>

class KSV3_basic_g_node;
class KSV3_graph_d_node;
class KSV3_h_node;
class KSV3_hx_node;

class KSV3_d_node : public KSV3_v_node {
public:
    // Bare: no ends, distance type, not counted as a bond.
    KSV3_d_node(KSV3_ksv3_globals* globals, KSV3_node_list* list);
    // Between two geometry nodes, without dimension data.
    KSV3_d_node(KSV3_ksv3_globals* globals, KSV3_basic_g_node* first, KSV3_basic_g_node* second, KSV3_node_list* list,
                dimension_type type);
    ~KSV3_d_node() override;

    KSV3_d_node* dnode() override { return this; }
    // Erases both ends and counts the node out of the active bonds, once.
    void erase() override;

    dimension_type type() const noexcept { return m_type; }
    dimension_type helpful_type() const noexcept { return m_type; }
    bool distance() const noexcept { return m_type == DISTANCE; }
    bool parallel() const noexcept { return m_type == PARALLEL; }
    bool perpendicular() const noexcept { return m_type == PERPENDICULAR; }
    bool tangent() const noexcept { return m_type == TANGENT; }
    bool midpoint() const noexcept { return m_type == MIDPOINT; }
    bool dependence() const noexcept { return m_type == DEPENDENCE; }
    bool equal_parameter() const noexcept { return m_type == EQUAL_PARAMETER; }
    bool equal_direction() const noexcept { return m_type == EQUAL_DIRECTION; }
    bool equal_curvature() const noexcept { return m_type == EQUAL_CURVATURE; }
    bool equal_first_derivative() const noexcept { return m_type == EQUAL_FIRST_DERIVATIVE; }
    bool equal_second_derivative() const noexcept { return m_type == EQUAL_SECOND_DERIVATIVE; }
    bool curve_length() const noexcept { return m_type == CURVE_LENGTH; }
    bool symmetric() const noexcept { return m_type == SYMMETRIC; }
    bool coincident_around_spine() const noexcept { return m_type == COINCIDENT_AROUND_SPINE; }
    bool coincident_with_spine() const noexcept { return m_type == COINCIDENT_WITH_SPINE; }
    bool an_equal_relative_transform() const noexcept { return m_type == EQUAL_RELATIVE_TRANSFORM; }
    bool equal_curvature_vector() const noexcept { return m_type == EQUAL_CURVATURE_VECTOR; }
    bool surface_normal() const noexcept { return m_type == SURFACE_NORMAL; }
    bool intersect() const noexcept { return m_type == INTERSECT; }
    bool symmetry() const noexcept { return m_type == SYMMETRY; }
    bool axis_symmetry() const noexcept { return m_type == AXIS_SYMMETRY; }
    bool midstar_end() const noexcept { return m_type == MIDSTAR_END; }
    bool midstar_cen() const noexcept { return m_type == MIDSTAR_CEN; }
    bool a_spline_cp_coi() const noexcept { return m_type == SPLINE_CP_COI; }
    bool clstar_end() const noexcept { return m_type == CLSTAR_END; }
    bool clstar_curve() const noexcept { return m_type == CLSTAR_CURVE; }
    bool equal_relative_transform_end() const noexcept { return m_type == EQUAL_RELATIVE_TRANSFORM_END; }
    bool defines_instance() const noexcept { return m_type == EQUAL_RELATIVE_TRANSFORM_END; }
    bool equal_relative_transform_cen() const noexcept { return m_type == EQUAL_RELATIVE_TRANSFORM_CEN; }
    bool pattern_end() const noexcept { return m_type == PATTERN_END; }
    bool pattern_cen() const noexcept { return m_type == PATTERN_CEN; }
    bool resolving_dependence() const noexcept { return m_type == RESOLVING_DEPENDENCE; }
    bool rigidity() const noexcept { return m_type == RIGIDITY; }
    bool equal_curvature_direction() const noexcept { return m_type == EQUAL_CURVATURE_DIRECTION; }
    bool array_pattern_cen() const noexcept { return m_type == ARRAY_PATTERN_CEN; }
    bool array_pattern_end() const noexcept { return m_type == ARRAY_PATTERN_END; }
    // Types 14, 16, 50, 57 and 62.
    bool a_provisional_bond() const noexcept;

    // The two ends: end a, and end o as its other.
    KSV3_h_node* end_a() const noexcept { return m_end; }
    KSV3_h_node* end_o() const noexcept;
    KSV3_basic_g_node* bgact() const noexcept;
    KSV3_basic_g_node* bgoth() const noexcept;
    KSV3_basic_g_node* bgorig_a() const noexcept;
    KSV3_basic_g_node* bgorig_o() const noexcept;
    // The end on the side away from geometry, matched through original
    // geometry nodes; null when neither end matches.
    KSV3_h_node* other_h(const KSV3_basic_g_node* geometry) const noexcept;
    bool active_active() const noexcept;
    bool active_redundant() const noexcept;
    // Both ends dormant; both ends passive.
    bool dormant() const noexcept;
    bool double_passive() const noexcept;
    // Links the node to a third geometry node, replacing any third end.
    void create_h3_node(KSV3_basic_g_node* geometry);
    void erase_h3_node();
    // The third geometry node, or null.
    KSV3_basic_g_node* third_node() const noexcept;
    // Activates both ends.
    void activate();

    // The dimension this node stands in for: itself here, the original for a copy.
    virtual KSV3_d_node* original() { return this; }
    virtual bool a_copy_d_node() const { return false; }

    // The dimension's node in the graph of dimensions, null when none.
    KSV3_graph_d_node* graph_node() const noexcept { return m_graph_node; }
    void set_graph_node(KSV3_graph_d_node* node) noexcept { m_graph_node = node; }

    // 0 while counted as an active bond of the partition, 1 once counted out.
    std::int32_t bond_activity() const noexcept { return m_bond_activity; }

private:
    // Both ends in the given state.
    bool both(std::int32_t state) const noexcept;
    // Makes the two ends and bonds them to first and second.
    void create_h_nodes(KSV3_basic_g_node* first, KSV3_basic_g_node* second);
    // Counts the node out of the partition's active bonds unless it already is.
    void count_out_bond();

    KSV3_h_node* m_end = nullptr;
    KSV3_hx_node* m_third = nullptr;  // owned; null without a third end     // end a; owns end o through it
    std::int32_t m_bond_activity = 1; // not counted until bonded
    dimension_type m_type = DISTANCE;
    KSV3_graph_d_node* m_graph_node = nullptr; // not owned
};
