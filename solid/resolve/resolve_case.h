#pragma once
// KSV3_resolve_case: one way a node can be placed analytically, with the
// level of resolution it asks for and what the resolvable node sorter
// compares: its biases, singularity index and depths. The free functions
// give a node its cases and place it by one of them.

#include "solid/index/s_index_data.h"
#include "solid/resolve/res_bias_comp.h"

#include <cstdint>
#include <vector>

class KSV3_basic_g_node;
class KSV3_g_node_list;
class KSV3_v_node_list;

// The level a resolve case asks for.
enum KSV3_resolve_level : std::int32_t {
    KSV3_RESOLVE_LEVEL_0 = 0,
    KSV3_RESOLVE_LEVEL_1 = 1,
    KSV3_RESOLVE_LEVEL_2 = 2,
    KSV3_RESOLVE_LEVEL_UNDESIRABLE = 3,
    KSV3_RESOLVE_LEVEL_SINGULAR = 4,
    KSV3_RESOLVE_LEVEL_BIASED = 5
};

class KSV3_resolve_case {
public:
    KSV3_resolve_case() noexcept = default;
    KSV3_resolve_case(KSV3_basic_g_node* node, KSV3_resolve_level level) noexcept : m_node(node), m_level(level) {}

    KSV3_basic_g_node* node() const noexcept { return m_node; }
    KSV3_resolve_level resolve_level() const noexcept { return m_level; }
    void set_resolve_level(KSV3_resolve_level level) noexcept { m_level = level; }
    std::int32_t kind() const noexcept { return m_kind; }
    void set_kind(std::int32_t kind) noexcept { m_kind = kind; }
    std::int32_t resolve_method() const noexcept { return m_resolve_method; }
    void set_resolve_method(std::int32_t method) noexcept { m_resolve_method = method; }
    bool flag() const noexcept { return m_flag; }
    void set_flag(bool on) noexcept { m_flag = on; }
    // Whether the relaxation step has already looked at the case.
    bool marked() const noexcept { return m_marked; }
    void set_marked(bool on) noexcept { m_marked = on; }

    // The case's bias of a kind; 0 when none.
    double bias(KSV3_res_bias_type type) const noexcept { return m_bias[type]; }
    void set_bias(KSV3_res_bias_type type, double value) noexcept { m_bias[type] = value; }
    bool any_strong_resolve_bias() const noexcept { return m_bias[KSV3_RES_BIAS_STRONG] != 0.0; }

    const KSV3_s_index_data& s_index() const noexcept { return m_s_index; }
    void set_s_index(const KSV3_s_index_data& index) noexcept { m_s_index = index; }
    double depth_distance() const noexcept { return m_depth_distance; }
    void set_depth_distance(double distance) noexcept { m_depth_distance = distance; }
    // -1 when unset.
    std::int32_t tree_depth() const noexcept { return m_tree_depth; }
    void set_tree_depth(std::int32_t depth) noexcept { m_tree_depth = depth; }
    // The tree component of the case's resolvable type.
    std::int32_t tree_component() const noexcept { return m_tree_component; }
    void set_tree_component(std::int32_t component) noexcept { m_tree_component = component; }

    // The level the case asks for once biases are weighed. No bias moves a
    // case to another level yet: the case's own level is answered.
    KSV3_resolve_level adjust_rl_for_bias(bool bias_flag, KSV3_resolve_level level) const noexcept;
    // The case that places node on its own, whatever its bonds.
    void complete_single_resolve(KSV3_basic_g_node* node) noexcept;

private:
    KSV3_basic_g_node* m_node = nullptr; // not owned
    KSV3_resolve_level m_level = KSV3_RESOLVE_LEVEL_0;
    std::int32_t m_kind = 0;
    std::int32_t m_resolve_method = 0;
    bool m_flag = false;
    bool m_marked = false;
    double m_bias[2] = {0.0, 0.0};
    KSV3_s_index_data m_s_index;
    double m_depth_distance = 0.0;
    std::int32_t m_tree_depth = -1;
    std::int32_t m_tree_component = 0;
};

// The ways node can be placed now, appended to cases. Analytic placement
// from bonds is not built yet: fixed geometry that is not dragged has its
// one case, to stay where it is, at level 0; other nodes have none.
void KSV3_resolve_cases(KSV3_basic_g_node& node, std::vector<KSV3_resolve_case>& cases);
// Places the case's node by the case: on success the node is on resolved
// and n_equations counts the equations it used; false when it cannot be
// placed. Only the staying case places a node yet.
bool KSV3_resolve_by_case(const KSV3_resolve_case& c, KSV3_g_node_list* resolved, KSV3_g_node_list* unknown,
                          KSV3_v_node_list* dimensions, std::int32_t* n_equations);
