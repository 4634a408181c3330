#include "solid/geometry/g3_globals.h"

#include "solid/geometry/geometry_tolerances.h"

void KSV3_g3_globals::set_linear_accuracy_from_resolutions()
{
    const double model_size = resabs() / resnor();
    m_g3_partition_globals->set_linear_accuracy(model_size * KSV3_float_limit * 0.2);
}
