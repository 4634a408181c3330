#include "solid/graph/help_vector.h"

#include "solid/foundation/ksv_globals.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/vec_3d_operations.h"

void KSV3_help_vector::uv_parameters(double* u, double* v) const
{
    *u = 0.0;
    *v = 0.0;
}

bool KSV3_help_vector::equal(const KSV3_help_point& other, bool tight, KSV3_which_params) const
{
    KSV3_g3_globals* g = globals();
    const double tolerance = tight ? g->linear_accuracy() : g->resabs();
    return other.has_vector() && length(other.vector() - m_vector) < tolerance;
}

void KSV3_set_help_vector(KSV3_help_point& handle, const KSV3_vec_3d& p)
{
    auto* kind = new KSV3_help_vector(handle.globals());
    kind->set_value(p);
    handle.set_help(kind);
}
