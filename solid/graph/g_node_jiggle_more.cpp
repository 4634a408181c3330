// What a jiggle did to a geometry node: whether its bounded angles moved,
// and the direction its jiggle shifts it in.

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/jiggle.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/g_node.h"

bool KSV3_g_node::bounded_jiggled(std::int32_t count, const std::int32_t* before, const std::int32_t* after)
{
    if (count <= 0)
        return true;
    bool all_zero = true;
    for (std::int32_t i = 0; i < count; ++i) {
        if (before[i] != after[i])
            return true;
        all_zero = all_zero && after[i] == 0;
    }
    return all_zero;
}

KSV3_dir_3d KSV3_g_node::last_jiggle_translation_dir() const
{
    KSV3_vec_3d centre(0);
    const bool about_value = jiggles_about_value() && m_geometry != nullptr;
    if (about_value)
        centre = m_geometry->value();
    KSV3_transform_3d t;
    jiggle_transform(globals(), about_value ? &centre : nullptr, jiggle_factor(), false, true, &t, nullptr, nullptr,
                     false, false);
    const double n = length(t.translation());
    const KSV3_vec_3d unit = n > 0.0 ? t.translation() / n : t.translation();
    return KSV3_dir_3d(&unit);
}
