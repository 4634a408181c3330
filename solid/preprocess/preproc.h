#pragma once
// KSV3_preproc: the preprocessing pass over one partition. Least form: the
// number of graphs the pass split the partition into, which only the pass
// itself sets, the step that ties generated surfaces to their generators,
// and the tests that say whether a bond may move onto the representative of
// an identity or same-centre class.

#include <cstdint>

class KSV3_g_node;
class KSV3_h_node;
class KSV3_partition;

class KSV3_preproc {
public:
    // Ties every sweep and spin spline surface of the partition that is not
    // ignored to its generator: a rigid generator shares a set with its
    // surface (a new solver-made set when the surface is in none), and a
    // dependence of the surface on the generator is added, a resolving
    // dependence in place of it inside a set; the surface's biases pass to
    // the generator. False, doing nothing, when the partition has no such
    // surface.
    bool process_generated_surfaces(KSV3_partition& partition);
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
