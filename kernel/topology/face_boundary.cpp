#include "kernel/foundation/resolution.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"

#include <vector>

bool TPX_face::boundary_closed() const
{
    // Every end of a fin's edge must meet an even number of ends in all,
    // itself included: the loops then close.
    std::vector<QV_vec3> ends;
    for (std::int32_t i = 0; i < m_fins.size(); ++i) {
        TPX_fin* fin = nullptr;
        if (!m_fins.examine(&fin, i) || !fin->edge())
            return false;
        ends.push_back(fin->edge()->local_start_cvec().pvec());
        ends.push_back(fin->edge()->local_end_cvec().pvec());
    }
    const double tolerance = get_res()->resabs();
    for (const QV_vec3& end : ends) {
        int meeting = 0;
        for (const QV_vec3& other : ends)
            meeting += (other - end).length() < tolerance ? 1 : 0;
        if (meeting % 2 != 0)
            return false;
    }
    return true;
}
