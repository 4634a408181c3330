#include "solid/geometry/base_frustum.h"

#include "solid/geometry/transform_3d.h"

void KSV3_base_frustum::relative_transform_transform(KSV3_transform_3d* transform, void*)
{
    transform->set_identity();
}

void KSV3_base_frustum::pattern_data(double*, KSV3_ray_3d*, void*) {}

void KSV3_base_frustum::pattern_multipliers(void*, int, double*) {}
