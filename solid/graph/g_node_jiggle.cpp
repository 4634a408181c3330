// Jiggling a geometry node: the small reproducible move of its jiggled
// transform copy from which a second solve tells well-defined geometry from
// under-defined geometry.

#include "solid/foundation/user_settings.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/jiggle.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"

namespace {

// Why the jiggled copy changed.
constexpr KSV3_transform_reason jiggle_reason = 16;
// The second internal freedom moves by this much more than the first.
constexpr double second_freedom_ratio = 1.345;

} // namespace

bool KSV3_g_node::jiggles_about_value() const
{
    // Ordinary geometry, from point to spin spline, and the two patterns.
    const bool ordinary = type() <= KSV3_GT_SPIN_SPLINE_SURFACE || a_pattern_node();
    return ordinary && globals()->user_settings()->use_local_jiggle();
}

void KSV3_g_node::jiggle(double scale, bool internal, bool identity_rotation, const KSV3_dir_3d* preferred,
                         bool negate_angle, bool reverse)
{
    KSV3_vec_3d centre(0);
    const bool about_value = jiggles_about_value();
    if (about_value)
        centre = m_geometry->value();
    KSV3_transform_3d t;
    double offset = 0.0;
    jiggle_transform(globals(), about_value ? &centre : nullptr, scale, internal, identity_rotation, &t, &offset,
                     preferred, negate_angle, reverse);
    m_geometry->concatenate_transform(t, jiggle_reason);
    if (!internal)
        return;
    const std::int32_t n = internal_dof();
    if (n >= 1)
        m_geometry->concatenate_offset(offset, 0);
    if (n >= 2)
        m_geometry->concatenate_offset(second_freedom_ratio * offset, 1);
}

bool KSV3_g_node::jiggle_g_node(const KSV3_jiggle_iterator& jiggler)
{
    const KSV3_fixed_type kind = fixed_type(false);
    if ((KSV3_counts_fixed(kind) && kind != KSV3_FT_SPLINE_FIXED) || set() != nullptr)
        return false;
    set_jiggle_factor(jiggler);
    const double scale = (jiggler.factor() + 10) / 10.0;
    jiggle(scale, internal_dof() > 0, false, nullptr, false, false);
    return true;
}
