#pragma once
// KSV3_preproc: the preprocessing pass over one partition. Least form: the
// number of graphs the pass split the partition into, which only the pass
// itself sets, and the step that ties generated surfaces to their generators.

#include <cstdint>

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

private:
    void set_num_graphs(std::int32_t count) noexcept { m_num_graphs = count; }

    std::int32_t m_num_graphs = 0;
};
