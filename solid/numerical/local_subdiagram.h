#pragma once
// KSV3_local_subdiagram: the numerical placement of one geometry node from
// its bonds and value-node links, used where no analytic placement serves.
// Least form: numerical solving is not built yet, so a run never converges
// and answers status 1 (failed) without computing.

#include "solid/foundation/zq_stl_stack.h"

#include <cstdint>

class KSV3_g_node;
class KSV3_h_node;
class KSV3_r_node;

class KSV3_local_subdiagram {
public:
    // Mode 0 measures a singularity index, mode 2 places the node.
    KSV3_local_subdiagram(KSV3_g_node& node, std::int32_t mode,
                          const Tarvo::ksv3::zq_stl::stack<KSV3_h_node*, 4>& bonds,
                          const Tarvo::ksv3::zq_stl::stack<KSV3_r_node*, 4>& links) noexcept;

    // Runs the subdiagram: 1 and 2 fail, 4 converged to the resolution, 5
    // converged tightly.
    std::int32_t compute();

    std::int32_t mode() const noexcept { return m_mode; }
    std::int32_t n_bonds() const noexcept { return m_n_bonds; }

private:
    std::int32_t m_mode;
    std::int32_t m_n_bonds;
};
