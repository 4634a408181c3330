#include "solid/geometry/pattern_geom.h"

#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry.h"

bool KSV3_pattern_geom::update_cache(bool, bool)
{
    KSV3_base_frustum* frustum = geometry()->frustum();
    double value = 0.0;
    if (m_gref) {
        m_frustum_value_valid = frustum->pattern_start_value(&value, external()) != 0;
    } else {
        KSV3_ray_3d line;
        frustum->pattern_data(&value, &line, external());
        set_ray(line);
        m_frustum_value_valid = true;
    }
    m_initial_value = value;
    return true;
}

void KSV3_pattern_geom::set_ray(const KSV3_ray_3d& ray)
{
    KSV3_dir_3d direction = *m_ray.dir();
    direction = *ray.dir();
    m_ray = KSV3_ray_3d(ray.point(), direction);
}
