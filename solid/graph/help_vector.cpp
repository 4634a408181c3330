#include "solid/graph/help_vector.h"

#include "solid/geometry/vec_3d_operations.h"

bool KSV3_help_vector::equal(const KSV3_help_point& other, bool tight, KSV3_which_params) const
{
    return other.has_vector() && length(other.vector() - m_vector) < linear_tolerance(tight);
}

void KSV3_set_help_vector(KSV3_help_point& handle, const KSV3_vec_3d& p)
{
    auto* kind = new KSV3_help_vector(handle.globals());
    kind->set_value(p);
    handle.set_help(kind);
}
