#pragma once
// KSV3_equal_parameter_d_node: an EQUAL_PARAMETER constraint between two
// parameter nodes. The node itself is never solved: initialising puts each
// parameter of the two nodes in one equal-radius class and marks the node
// resolved; the classes carry the solving.

#include "solid/graph/d_node.h"

#include <cstdint>

class KSV3_base_frustum;
class KSV3_equal_r_node;
class KSV3_p_node;

class KSV3_equal_parameter_d_node : public KSV3_d_node {
public:
    // The host's constraint, read through frustum.
    KSV3_equal_parameter_d_node(KSV3_ksv3_globals* globals, void* host_dimension, KSV3_p_node* first,
                                KSV3_p_node* second, KSV3_node_list* list, KSV3_base_frustum* frustum);
    // The solver's own.
    KSV3_equal_parameter_d_node(KSV3_ksv3_globals* globals, const KSV3_internal_dimension& internal,
                                KSV3_p_node* first, KSV3_p_node* second, KSV3_node_list* list);

    KSV3_p_node* first() const noexcept { return m_first; }
    KSV3_p_node* second() const noexcept { return m_second; }
    // The link of the first (second) node into the class of parameter 0 or 1.
    KSV3_equal_r_node* first_link(std::int32_t parameter) const noexcept { return m_links[parameter == 1 ? 1 : 0]; }
    KSV3_equal_r_node* second_link(std::int32_t parameter) const noexcept { return m_links[parameter == 1 ? 3 : 2]; }

    // With one or two parameters on the first node's geometry: the second
    // parameter made equal first, then the first; then the dimension node's
    // initialise and pruned as resolved. Nothing for other counts.
    void initialise() override;
    // Forgets the links, which belong to the classes.
    void clean_up() override;
    // Both parameter nodes fixed.
    bool between_fixed() const override;
    bool was_between_fixed() const override { return between_fixed(); }
    // Both parameter nodes fixed, neither by the host's preference.
    bool ignorable(bool original) const override;
    // The node stays resolved: only its status is reset.
    void reset_for_compute() override { reset_status(); }
    // The distance between the help points the two parameter nodes stand for.
    double parameter_point_distance() const;
    // 2 when that distance is above resabs, 1 above a hundredth of it, else 0.
    KSV3_accuracy check_computation(const KSV3_g_node* first, const KSV3_g_node* second, int mode,
                                    int scale) override;
    // The distance is not above resabs; it goes to residual when one is given.
    bool satisfied(bool use_value, KSV3_residual* residual) override;
    // The two parameter nodes and their host pointers, as many as asked; answers 2.
    std::int32_t get_assoc_p_nodes(std::int32_t count, KSV3_p_node** nodes, void** application) const;

private:
    void make_parameter_equal(std::int32_t parameter);

    KSV3_p_node* m_first;  // not owned
    KSV3_p_node* m_second; // not owned
    // First node's links for parameters 0 and 1, then the second node's.
    KSV3_equal_r_node* m_links[4] = {nullptr, nullptr, nullptr, nullptr};
};
