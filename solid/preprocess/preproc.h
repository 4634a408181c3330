#pragma once
// KSV3_preproc: the preprocessing pass over one partition. Least form: the
// number of graphs the pass split the partition into, which only the pass
// itself sets, and the tests that say whether a bond may move onto the
// representative of an identity or same-centre class.

#include <cstdint>

class KSV3_g_node;
class KSV3_h_node;

class KSV3_preproc {
public:
    // Whether link's dimension may move onto g within an identity class:
    // neither an equal-relative-transform nor a pattern dimension.
    static bool can_reassign_id(const KSV3_h_node* link, const KSV3_g_node* g);
    // Whether link may move onto g within a same-centre class: not when its
    // other end (not a star) already shares g's centre, not for the
    // dimensions an identity may not move, not when the end is a circle,
    // ellipse, torus or cone the dimension does not meet at its centre, not
    // for a spline control-point coincidence; a dimension replaced by an
    // equal radius moves only onto radial geometry.
    static bool can_reassign_sc(const KSV3_h_node* link, const KSV3_g_node* g);

private:
    void set_num_graphs(std::int32_t count) noexcept { m_num_graphs = count; }

    std::int32_t m_num_graphs = 0;
};
