#include "solid/freedom/align.h"

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/transform_finders.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>
#include <vector>

KSV3_align_feature KSV3_align_feature::of_point(const KSV3_vec_3d& p)
{
    KSV3_align_feature f;
    f.kind = KSV3_align_kind::point;
    f.point = p;
    return f;
}

KSV3_align_feature KSV3_align_feature::of_line(const KSV3_vec_3d& p, const KSV3_dir_3d& d)
{
    KSV3_align_feature f;
    f.kind = KSV3_align_kind::line;
    f.point = p;
    f.direction = d;
    return f;
}

KSV3_align_feature KSV3_align_feature::of_plane(const KSV3_vec_3d& p, const KSV3_dir_3d& normal)
{
    KSV3_align_feature f = of_line(p, normal);
    f.kind = KSV3_align_kind::plane;
    return f;
}

KSV3_align_feature KSV3_align_feature::of_circle(const KSV3_vec_3d& centre, const KSV3_dir_3d& axis, double radius)
{
    KSV3_align_feature f = of_line(centre, axis);
    f.kind = KSV3_align_kind::circle;
    f.radius = radius;
    return f;
}

KSV3_align_feature KSV3_align_feature::of_direction(const KSV3_dir_3d& d)
{
    KSV3_align_feature f;
    f.kind = KSV3_align_kind::direction;
    f.direction = d;
    return f;
}

namespace {

using kind = KSV3_align_kind;

bool has_position(kind k)
{
    return k != kind::direction;
}

bool has_direction(kind k)
{
    return k != kind::point;
}

bool fixes_position(kind k)
{
    return k == kind::point || k == kind::circle;
}

KSV3_vec_3d unit(const KSV3_vec_3d& v)
{
    return v / length(v);
}

// Positions and directions the features imply, paired source to target. The
// configuration of the sources decides what is derived; a target that does
// not share it fails the final check.
struct implied {
    std::vector<KSV3_vec_3d> fixed[2];
    std::vector<KSV3_vec_3d> directions[2];

    void add_fixed(const KSV3_vec_3d& s, const KSV3_vec_3d& t)
    {
        fixed[0].push_back(s);
        fixed[1].push_back(t);
    }
    void add_direction(const KSV3_vec_3d& s, const KSV3_vec_3d& t)
    {
        directions[0].push_back(unit(s));
        directions[1].push_back(unit(t));
    }
};

KSV3_vec_3d foot_on(const KSV3_align_feature& f, const KSV3_vec_3d& p)
{
    const KSV3_vec_3d& d = f.direction.vec_3d();
    const double along = dot(p - f.point, d);
    return f.kind == kind::plane ? p - along * d : f.point + along * d;
}

// The feet on lines a and b of their common perpendicular; the lines are
// not parallel.
void common_perpendicular_feet(const KSV3_align_feature& a, const KSV3_align_feature& b, KSV3_vec_3d* fa,
                               KSV3_vec_3d* fb)
{
    const KSV3_vec_3d& d = a.direction.vec_3d();
    const KSV3_vec_3d& e = b.direction.vec_3d();
    const KSV3_vec_3d w = b.point - a.point;
    const double de = dot(d, e);
    const double denominator = 1.0 - de * de;
    *fa = a.point + d * ((dot(w, d) - de * dot(w, e)) / denominator);
    *fb = b.point + e * ((de * dot(w, d) - dot(w, e)) / denominator);
}

KSV3_vec_3d line_meets_plane(const KSV3_align_feature& line, const KSV3_align_feature& plane)
{
    const KSV3_vec_3d& d = line.direction.vec_3d();
    const KSV3_vec_3d& n = plane.direction.vec_3d();
    return line.point + d * (dot(plane.point - line.point, n) / dot(d, n));
}

implied derive(KSV3_g3_globals* g, const KSV3_align_feature* sources, const KSV3_align_feature* targets, int count)
{
    const double resabs = g->resabs();
    const double resnor = g->resnor();
    implied result;
    for (int i = 0; i < count; ++i) {
        if (fixes_position(sources[i].kind))
            result.add_fixed(sources[i].point, targets[i].point);
        if (has_direction(sources[i].kind))
            result.add_direction(sources[i].direction.vec_3d(), targets[i].direction.vec_3d());
    }
    // A fixed position fixes its feet on every line and plane.
    const std::size_t given = result.fixed[0].size();
    for (int i = 0; i < count; ++i) {
        if (sources[i].kind != kind::line && sources[i].kind != kind::plane)
            continue;
        for (std::size_t k = 0; k < given; ++k)
            result.add_fixed(foot_on(sources[i], result.fixed[0][k]), foot_on(targets[i], result.fixed[1][k]));
    }
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const kind ki = sources[i].kind;
            const kind kj = sources[j].kind;
            if (ki == kind::line && kj == kind::line) {
                const KSV3_vec_3d& d = sources[i].direction.vec_3d();
                if (length(cross(d, sources[j].direction.vec_3d())) > resnor) {
                    KSV3_vec_3d s1, s2, t1, t2;
                    common_perpendicular_feet(sources[i], sources[j], &s1, &s2);
                    common_perpendicular_feet(targets[i], targets[j], &t1, &t2);
                    result.add_fixed(s1, t1);
                    result.add_fixed(s2, t2);
                } else {
                    // Parallel lines: the way across from one to the other.
                    const KSV3_vec_3d s = sources[j].point - foot_on(sources[i], sources[j].point);
                    const KSV3_vec_3d t = targets[j].point - foot_on(targets[i], targets[j].point);
                    if (length(s) > resabs)
                        result.add_direction(s, t);
                }
            } else if ((ki == kind::line && kj == kind::plane) || (ki == kind::plane && kj == kind::line)) {
                const int l = ki == kind::line ? i : j;
                const int p = ki == kind::line ? j : i;
                if (std::fabs(dot(sources[l].direction.vec_3d(), sources[p].direction.vec_3d())) > resnor)
                    result.add_fixed(line_meets_plane(sources[l], sources[p]), line_meets_plane(targets[l], targets[p]));
            }
        }
    }
    const std::size_t fixed = result.fixed[0].size();
    for (std::size_t k = 0; k < fixed; ++k) {
        for (std::size_t l = k + 1; l < fixed; ++l) {
            const KSV3_vec_3d s = result.fixed[0][l] - result.fixed[0][k];
            if (length(s) > resabs)
                result.add_direction(s, result.fixed[1][l] - result.fixed[1][k]);
        }
    }
    return result;
}

// Minimum-norm solution of the equations n . x = v, taken in order; an
// equation that depends on those before is left to the final check.
class orthogonal_system {
public:
    void add(const KSV3_vec_3d& n, double v)
    {
        KSV3_vec_3d r = n;
        for (int k = 0; k < m_size; ++k) {
            const double c = dot(n, m_basis[k]);
            r -= c * m_basis[k];
            v -= c * m_values[k];
        }
        const double l = length(r);
        if (m_size == 3 || l < 1e-9)
            return;
        m_basis[m_size] = r / l;
        m_values[m_size] = v / l;
        ++m_size;
    }
    KSV3_vec_3d solution() const
    {
        KSV3_vec_3d x(0.0, 0.0, 0.0);
        for (int k = 0; k < m_size; ++k)
            x += m_values[k] * m_basis[k];
        return x;
    }

private:
    KSV3_vec_3d m_basis[3];
    double m_values[3] = {};
    int m_size = 0;
};

bool carried_direction(KSV3_g3_globals* g, const KSV3_transform_3d& t, const KSV3_dir_3d& source,
                       const KSV3_dir_3d& target)
{
    const KSV3_vec_3d d = t.rot() * source.vec_3d();
    return length(cross(d, target.vec_3d())) <= g->resnor() && dot(d, target.vec_3d()) > 0.0;
}

// Written so that NaN fails.
bool carried(KSV3_g3_globals* g, const KSV3_transform_3d& t, const KSV3_align_feature& source,
             const KSV3_align_feature& target)
{
    const double resabs = g->resabs();
    if (has_direction(source.kind) && !carried_direction(g, t, source.direction, target.direction))
        return false;
    if (!has_position(source.kind))
        return true;
    KSV3_vec_3d p = source.point;
    t.apply(p);
    const KSV3_vec_3d off = p - target.point;
    const KSV3_vec_3d& e = target.direction.vec_3d();
    switch (source.kind) {
    case kind::line:
        return length(off - dot(off, e) * e) <= resabs;
    case kind::plane:
        return std::fabs(dot(off, e)) <= resabs;
    case kind::circle:
        return length(off) <= resabs && std::fabs(source.radius - target.radius) <= resabs;
    default:
        return length(off) <= resabs;
    }
}

} // namespace

bool KSV3_align(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_align_feature* sources,
                const KSV3_align_feature* targets, int count, const KSV3_transform_3d* reference,
                KSV3_rotation* rotation)
{
    const implied derived = derive(g, sources, targets, count);
    const std::vector<KSV3_vec_3d>& from = derived.directions[0];
    const std::vector<KSV3_vec_3d>& to = derived.directions[1];
    const KSV3_vec_3d origin(0.0, 0.0, 0.0);
    KSV3_transform_3d t;
    int freedom = 0; // 0 none, 1 about an axis, 2 about a point
    KSV3_dir_3d axis;
    if (from.empty()) {
        if (reference != nullptr)
            t.rot() = reference->rot();
        freedom = 2;
    } else {
        const KSV3_dir_3d a(&from[0]);
        const KSV3_dir_3d b(&to[0]);
        std::size_t best = 0;
        double longest = g->resnor();
        for (std::size_t k = 1; k < from.size(); ++k) {
            const double l = length(cross(from[0], from[k]));
            if (l > longest) {
                longest = l;
                best = k;
            }
        }
        if (best > 0) {
            if (!KSV3_rotation_about_point_from_directions(g, &t, origin, a, b, KSV3_dir_3d(&from[best]),
                                                           KSV3_dir_3d(&to[best])))
                return false;
        } else {
            t.set_rotation(g, origin, a, b);
            freedom = 1;
            axis = b;
            if (reference != nullptr) {
                // Spin about b towards the reference's turn of a direction
                // across a.
                const KSV3_dir_3d across = orthogonal(g, a);
                const KSV3_vec_3d v = t.rot() * across.vec_3d();
                KSV3_vec_3d w = reference->rot() * across.vec_3d();
                w -= dot(w, b.vec_3d()) * b.vec_3d();
                if (length(w) > g->resnor()) {
                    const KSV3_vec_3d wu = unit(w);
                    t.then_rotate(g, origin, KSV3_dir_3d(&v), KSV3_dir_3d(&wu), &b);
                }
            }
        }
    }

    // The translation: from the reference, or carrying the first position
    // onto its target, then corrected to meet every position.
    KSV3_vec_3d start(0.0, 0.0, 0.0);
    const KSV3_vec_3d* anchor = nullptr;
    for (int i = 0; i < count && anchor == nullptr; ++i) {
        if (has_position(sources[i].kind)) {
            anchor = &targets[i].point;
            start = targets[i].point - t.rot() * sources[i].point;
        }
    }
    if (reference != nullptr)
        start = reference->translation();
    orthogonal_system system;
    for (int i = 0; i < count; ++i) {
        if (!has_position(sources[i].kind))
            continue;
        const KSV3_vec_3d r = targets[i].point - (t.rot() * sources[i].point + start);
        const KSV3_dir_3d& e = targets[i].direction;
        if (sources[i].kind == kind::plane) {
            system.add(e.vec_3d(), dot(e.vec_3d(), r));
        } else if (sources[i].kind == kind::line) {
            const KSV3_vec_3d u = orthogonal(g, e).vec_3d();
            const KSV3_vec_3d w = cross(e.vec_3d(), u);
            system.add(u, dot(u, r));
            system.add(w, dot(w, r));
        } else {
            for (int c = 0; c < 3; ++c) {
                KSV3_vec_3d n(0.0, 0.0, 0.0);
                (c == 0 ? n.x : c == 1 ? n.y : n.z) = 1.0;
                system.add(n, dot(n, r));
            }
        }
    }
    t.set_translation(start + system.solution());

    for (int i = 0; i < count; ++i) {
        if (!carried(g, t, sources[i], targets[i]))
            return false;
    }
    *transform = t;
    if (rotation != nullptr) {
        const KSV3_vec_3d point = !derived.fixed[1].empty() ? derived.fixed[1][0] : anchor ? *anchor : origin;
        if (freedom == 1)
            rotation->set_axis(axis, point);
        else if (freedom == 2)
            rotation->set_point(point);
        else
            rotation->state = 0;
    }
    return true;
}

bool KSV3_align_po(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_vec_3d& source,
                   const KSV3_vec_3d& target, const KSV3_transform_3d* reference, KSV3_rotation* rotation)
{
    const KSV3_align_feature s = KSV3_align_feature::of_point(source);
    const KSV3_align_feature t = KSV3_align_feature::of_point(target);
    return KSV3_align(g, transform, &s, &t, 1, reference, rotation);
}

bool KSV3_align_l(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_ray_3d& source,
                  const KSV3_ray_3d& target, const KSV3_transform_3d* reference, KSV3_rotation* rotation)
{
    const KSV3_align_feature s = KSV3_align_feature::of_line(source.point(), *source.dir());
    const KSV3_align_feature t = KSV3_align_feature::of_line(target.point(), *target.dir());
    return KSV3_align(g, transform, &s, &t, 1, reference, rotation);
}

bool KSV3_align_pl(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_pla_3d& source,
                   const KSV3_pla_3d& target, const KSV3_transform_3d* reference, KSV3_rotation* rotation)
{
    const KSV3_align_feature s = KSV3_align_feature::of_plane(source.point(), *source.dir());
    const KSV3_align_feature t = KSV3_align_feature::of_plane(target.point(), *target.dir());
    return KSV3_align(g, transform, &s, &t, 1, reference, rotation);
}

bool KSV3_align_ci(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_cir_3d& source,
                   const KSV3_cir_3d& target, const KSV3_transform_3d* reference, KSV3_rotation* rotation)
{
    const KSV3_align_feature s = KSV3_align_feature::of_circle(source.centre(), source.direction(), source.radius());
    const KSV3_align_feature t = KSV3_align_feature::of_circle(target.centre(), target.direction(), target.radius());
    return KSV3_align(g, transform, &s, &t, 1, reference, rotation);
}

bool KSV3_align_ci_dr(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_cir_3d& source,
                      const KSV3_cir_3d& target, const KSV3_dir_3d& source_direction,
                      const KSV3_dir_3d& target_direction, const KSV3_transform_3d* reference,
                      KSV3_rotation* rotation)
{
    const KSV3_align_feature s[2] = {
        KSV3_align_feature::of_circle(source.centre(), source.direction(), source.radius()),
        KSV3_align_feature::of_direction(source_direction)};
    const KSV3_align_feature t[2] = {
        KSV3_align_feature::of_circle(target.centre(), target.direction(), target.radius()),
        KSV3_align_feature::of_direction(target_direction)};
    return KSV3_align(g, transform, s, t, 2, reference, rotation);
}

bool KSV3_align_l_l(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_ray_3d& source1,
                    const KSV3_ray_3d& target1, const KSV3_ray_3d& source2, const KSV3_ray_3d& target2,
                    const KSV3_transform_3d* reference, KSV3_rotation* rotation)
{
    const KSV3_align_feature s[2] = {KSV3_align_feature::of_line(source1.point(), *source1.dir()),
                                     KSV3_align_feature::of_line(source2.point(), *source2.dir())};
    const KSV3_align_feature t[2] = {KSV3_align_feature::of_line(target1.point(), *target1.dir()),
                                     KSV3_align_feature::of_line(target2.point(), *target2.dir())};
    return KSV3_align(g, transform, s, t, 2, reference, rotation);
}
