#include "solid/geometry/transform_3d.h"

#include "solid/freedom/residual.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/pla_3d.h"

#include <cmath>

void KSV3_transform_3d::set_identity() noexcept
{
    *this = KSV3_transform_3d();
}

void KSV3_transform_3d::set_anti_aligning_identity() noexcept
{
    m_rot.set_anti_aligning_identity_rotation();
    set_identity_translation();
}

void KSV3_transform_3d::set_translation_only(const KSV3_vec_3d& v) noexcept
{
    m_rot.set_identity_rotation();
    m_t = v;
}

void KSV3_transform_3d::set_rotation(KSV3_g3_globals* g, const KSV3_vec_3d& p, const KSV3_dir_3d& from,
                                     const KSV3_dir_3d& to, const KSV3_dir_3d* hint)
{
    m_rot.set_rotation(g, from, to, hint);
    set_stationary_point(p);
}

void KSV3_transform_3d::set_rotation(const KSV3_resolutions* resolutions, const KSV3_vec_3d& p, const KSV3_dir_3d& axis,
                                     double s, double c) noexcept
{
    m_rot.set_rotation(resolutions, axis, s, c);
    set_stationary_point(p);
}

void KSV3_transform_3d::set_transform(const KSV3_rotation_3d& r, const KSV3_vec_3d& v) noexcept
{
    m_rot = r;
    m_t = v;
}

void KSV3_transform_3d::set_transform(const double rows[4][4]) noexcept
{
    double rotation_rows[3][4];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            rotation_rows[i][j] = rows[i][j];
    m_rot.set_rotation(rotation_rows);
    m_t = KSV3_vec_3d(rows[0][3], rows[1][3], rows[2][3]);
}

void KSV3_transform_3d::get_transform(double rows[4][4]) const noexcept
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            rows[i][j] = m_rot(i, j);
        rows[i][3] = component(m_t, i);
        rows[3][i] = 0.0;
    }
    rows[3][3] = 1.0;
}

void KSV3_transform_3d::set_reflection_plane(const KSV3_pla_3d& plane) noexcept
{
    m_rot.set_reflection_axis(*plane.dir());
    set_stationary_point(plane.point());
}

void KSV3_transform_3d::then_rotate(KSV3_g3_globals* g, const KSV3_vec_3d& p, const KSV3_dir_3d& from,
                                    const KSV3_dir_3d& to, const KSV3_dir_3d* hint)
{
    KSV3_transform_3d turn;
    turn.set_rotation(g, p, from, to, hint);
    *this = turn * *this;
}

void KSV3_transform_3d::then_rotate(KSV3_g3_globals* g, const KSV3_vec_3d& p, const KSV3_dir_3d& axis, double s,
                                    double c)
{
    KSV3_transform_3d turn;
    turn.set_rotation(&g->resolutions(), p, axis, s, c);
    *this = turn * *this;
}

KSV3_transform_3d KSV3_transform_3d::inverse() const noexcept
{
    KSV3_transform_3d r(KSV3_UNINITIALISE);
    r.m_rot = m_rot.inverse_rotation();
    r.m_t = -(r.m_rot * m_t);
    return r;
}

void KSV3_transform_3d::apply(KSV3_transform_3d& x) const noexcept
{
    x = *this * x;
}

bool KSV3_transform_3d::am_i_identity(KSV3_g3_globals* g, bool strict, KSV3_current_accuracy accuracy,
                                      KSV3_residual* residual) const
{
    return m_rot.am_i_identity_rotation(g, strict, accuracy, residual) &&
           am_i_identity_translation(g, strict, accuracy, residual);
}

bool KSV3_transform_3d::am_i_identity_translation(KSV3_g3_globals* g, bool strict, KSV3_current_accuracy accuracy,
                                                  KSV3_residual* residual) const
{
    const double tolerance = strict ? g->linear_accuracy() : g->resabs();
    const double l = length_squared(m_t);
    if (residual)
        residual->add_linear(std::sqrt(l));
    if (!(l < tolerance * tolerance))
        return false;
    accuracy.limit_level(!strict && l > g->linear_accuracy());
    return true;
}

bool KSV3_transform_3d::am_i_translation_only(KSV3_g3_globals* g, KSV3_vec_3d* translation, bool strict,
                                              KSV3_current_accuracy accuracy, KSV3_residual* residual) const
{
    const bool rotation_free = m_rot.am_i_identity_rotation(g, strict, accuracy, residual);
    if (rotation_free && translation)
        *translation = m_t;
    return rotation_free;
}

bool KSV3_transform_3d::am_i_identical(KSV3_g3_globals* g, const KSV3_transform_3d& other, bool strict) const
{
    const KSV3_transform_3d x = other * inverse();
    if (!x.m_rot.am_i_identity_rotation(g, strict, KSV3_current_accuracy(), nullptr))
        return false;
    const double tolerance = strict ? g->linear_accuracy() : g->resabs();
    return length_squared(x.m_t) < tolerance * tolerance;
}

bool KSV3_transform_3d::equal(KSV3_g3_globals* g, const KSV3_transform_3d& other, double linear, double angular) const
{
    if (!m_rot.equal(g, other.m_rot, angular))
        return false;
    return length((inverse() * other).m_t) < linear;
}

bool KSV3_transform_3d::invariant_position(KSV3_g3_globals* g, KSV3_vec_3d* point) const
{
    KSV3_dir_3d axis;
    double s = 0, c = 0;
    m_rot.rotation_components(g, &axis, &s, &c, false, nullptr);
    const double resnor = g->resnor();
    if (std::fabs(s) < resnor && c > resnor)
        return false;
    const KSV3_vec_3d& u = axis.vec_3d();
    const KSV3_vec_3d across = m_t - u * dot(u, m_t);
    // Fix the coordinate along which the axis runs most steeply at 0 and
    // solve (M - I) p = -across in the other two.
    int k = 2;
    if (std::fabs(u.x) > std::fabs(u.y) && std::fabs(u.x) > std::fabs(u.z))
        k = 0;
    else if (std::fabs(u.y) > std::fabs(u.z))
        k = 1;
    const int i = k == 0 ? 1 : 0;
    const int j = k == 2 ? 1 : 2;
    const double a = m_rot(i, i) - 1.0;
    const double b = m_rot(i, j);
    const double cc = m_rot(j, i);
    const double d = m_rot(j, j) - 1.0;
    const double det = a * d - b * cc;
    if (std::fabs(det) < resnor * resnor)
        return false;
    const double ri = -component(across, i);
    const double rj = -component(across, j);
    double p[3] = {0.0, 0.0, 0.0};
    p[i] = (ri * d - b * rj) / det;
    p[j] = (a * rj - cc * ri) / det;
    *point = KSV3_vec_3d(p[0], p[1], p[2]);
    return true;
}

bool KSV3_transform_3d::decompose_transform(KSV3_g3_globals* g, KSV3_vec_3d* point, KSV3_dir_3d* axis, double* angle,
                                            KSV3_vec_3d* translation) const
{
    double s = 0, c = 0;
    m_rot.rotation_components(g, axis, &s, &c, false, nullptr);
    *angle = std::atan2(s, c);
    const double slide = dot(axis->vec_3d(), m_t);
    KSV3_transform_3d across;
    across.set_transform(m_rot, m_t - axis->vec_3d() * slide);
    const bool found = across.invariant_position(g, point);
    *translation = found ? axis->vec_3d() * slide : m_t;
    return found;
}

bool KSV3_transform_3d::reflection_plane(KSV3_g3_globals* g, KSV3_pla_3d* plane) const
{
    KSV3_dir_3d n;
    if (!m_rot.reflection_axis(g, &n))
        return false;
    // The plane meets the coordinate axis whose diagonal element differs
    // most from 1, where t_k / (1 - m_kk) gives the crossing.
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(1.0 - m_rot(i, i)) > std::fabs(1.0 - m_rot(k, k)))
            k = i;
    double p[3] = {0.0, 0.0, 0.0};
    p[k] = component(m_t, k) / (1.0 - m_rot(k, k));
    *plane = KSV3_pla_3d(KSV3_vec_3d(p[0], p[1], p[2]), n);
    return true;
}

void KSV3_transform_3d::set_average(KSV3_g3_globals* g, const KSV3_transform_3d& a, const KSV3_transform_3d& b)
{
    m_rot.set_average_rotation(g, a.m_rot, b.m_rot);
    set_average_translation(a, b);
}

void KSV3_transform_3d::set_average_translation(const KSV3_transform_3d& a, const KSV3_transform_3d& b) noexcept
{
    m_t = (a.m_t + b.m_t) / 2.0;
}

KSV3_transform_3d operator*(const KSV3_transform_3d& a, const KSV3_transform_3d& b) noexcept
{
    KSV3_transform_3d r(KSV3_UNINITIALISE);
    r.set_transform(a.rot() * b.rot(), a.rot() * b.translation() + a.translation());
    return r;
}

void KSV3_transform_matrix_rows(const KSV3_transform_3d& transform, double (*rows)[4]) noexcept
{
    const KSV3_vec_3d axes[3] = {KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(0, 1, 0), KSV3_vec_3d(0, 0, 1)};
    for (int j = 0; j < 3; ++j) {
        const KSV3_vec_3d column = transform.rot() * axes[j];
        rows[0][j] = column.x;
        rows[1][j] = column.y;
        rows[2][j] = column.z;
    }
    rows[0][3] = transform.translation().x;
    rows[1][3] = transform.translation().y;
    rows[2][3] = transform.translation().z;
}

void KSV3_find_transform(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_vec_3d& p1, const KSV3_dir_3d& d1,
                         const KSV3_vec_3d& p2, const KSV3_dir_3d& d2, const KSV3_dir_3d* hint)
{
    transform->rot().set_rotation(g, d1, d2, hint);
    transform->set_translation(p1, p2);
}

void KSV3_find_transform(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_vec_3d& p1, const KSV3_dir_3d& a1,
                         const KSV3_dir_3d& a2, const KSV3_dir_3d& a3, const KSV3_vec_3d& p2, const KSV3_dir_3d& b1,
                         const KSV3_dir_3d& b2, const KSV3_dir_3d& b3)
{
    transform->rot().set_rotation(g, a1, b1, a2, b2, a3, b3);
    transform->set_translation(p1, p2);
}

void KSV3_find_transform(KSV3_transform_3d* transform, const KSV3_vec_3d& p1, const KSV3_vec_3d& p2) noexcept
{
    transform->set_translation_only(p2 - p1);
}

bool KSV3_transform_3d_with_globals::operator==(const KSV3_transform_3d_with_globals& other) const
{
    return m_transform.am_i_identical(m_globals, other.m_transform, true);
}
