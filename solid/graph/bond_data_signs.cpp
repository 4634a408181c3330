// The signs a bond takes from its dimension's roots, and its value measured
// from the far value's surface.

#include "solid/graph/bond_data.h"

#include "solid/foundation/geo_3d.h"
#include "solid/graph/dimension_data.h"

std::int32_t KSV3_bond_data::half_space_sign() const noexcept
{
    const KSV3_sroot& root = m_s.dim_data->surf_root();
    return (m_s.ord ? root.active_hs_positive() : root.other_hs_positive()) ? 1 : -1;
}

std::int32_t KSV3_bond_data::half_space_f_sign() const noexcept
{
    const KSV3_sroot& root = m_s.dim_data->surf_root();
    return (m_s.ord ? root.other_hs_positive() : root.active_hs_positive()) ? 1 : -1;
}

std::int32_t KSV3_bond_data::circle_root_sign() const noexcept
{
    int s1 = 0;
    int s2 = 0;
    int s3 = 0;
    m_s.circle_root.signs(&s1, &s2, &s3);
    return m_s.ord ? s1 : s2;
}

std::int32_t KSV3_bond_data::circle_root_sign_f() const noexcept
{
    int s1 = 0;
    int s2 = 0;
    int s3 = 0;
    m_s.circle_root.signs(&s1, &s2, &s3);
    return m_s.ord ? s2 : s1;
}

double KSV3_bond_data::effective_value_f() const noexcept
{
    const double v = m_s.application_value;
    if (m_pgeo_f == nullptr)
        return v;
    switch (m_pgeo_f->type()) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
        break;
    default:
        return v;
    }
    // The first radius: the circle's, cylinder's and sphere's own, the
    // ellipse's major and the torus's major radius.
    const double r = *m_pgeo_f->if1();
    int s1 = 0;
    int s2 = 0;
    int s3 = 0;
    m_s.circle_root.signs(&s1, &s2, &s3);
    return m_s.ord ? (s2 * r + v) * s3 : (v - s1 * r) * s3;
}
