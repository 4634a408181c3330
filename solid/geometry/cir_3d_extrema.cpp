// Distance extrema of two circles: the pairs of points, one on each circle,
// at which the distance between a point of one and a point of the other is
// stationary (minima, maxima and saddles). Parallel planes, a centre on the
// other circle's axis and axes in one plane have closed forms; in general
// the stationary condition is a trigonometric quartic in the angle on the
// second circle, whose roots give points of that circle and, by the
// partner rule, their partners on the first.
//
// A flag of 1 marks a point that is only a representative: its partner
// lies on its circle's axis, so every point of its circle is as good.

#include "solid/geometry/cir_3d.h"

#include "solid/foundation/polynomial_roots.h"
#include "solid/geometry/extremum_pairs.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/vec_3d_unit.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr int max_pairs = 8;

// The pairs found so far, in the roles of a construction: "first" and
// "second" are the two circles as the construction takes them, which may
// be this circle and the other or the other way round.
struct pair_sink {
    KSV3_vec_3d* first;
    KSV3_vec_3d* second;
    int* first_flags;
    int* second_flags;
    int count = 0;

    void add(const KSV3_vec_3d& on_first, const KSV3_vec_3d& on_second, int flag = 0)
    {
        if (count == max_pairs)
            return;
        first[count] = on_first;
        second[count] = on_second;
        first_flags[count] = flag;
        second_flags[count] = flag;
        ++count;
    }
};

// One circle seen by a construction: centre, unit normal, radius.
struct circle_data {
    KSV3_vec_3d centre;
    KSV3_vec_3d normal;
    double radius;
};

// The component of v perpendicular to the unit n.
KSV3_vec_3d perpendicular_part(const KSV3_vec_3d& v, const KSV3_vec_3d& n)
{
    return v - n * dot(v, n);
}

// The partner on the first circle of the point p of the second, whose
// tangent is dp: the nearer point of the first circle where the distance is
// least along it, the farther where it is greatest.
KSV3_vec_3d partner(const circle_data& first, const circle_data& second, const KSV3_vec_3d& p, const KSV3_vec_3d& dp)
{
    const KSV3_vec_3d u = KSV3_unit(perpendicular_part(p - first.centre, first.normal)) * first.radius;
    const bool nearer = dot(second.centre - first.centre, dp) * dot(u, dp) > 0.0;
    return nearer ? first.centre + u : first.centre - u;
}

// The point of the second circle at angle theta from T towards W, and its
// derivative.
void second_point(const circle_data& second, const KSV3_vec_3d& t, const KSV3_vec_3d& w, double cosine, double sine,
                  KSV3_vec_3d* p, KSV3_vec_3d* dp)
{
    *p = second.centre + (t * cosine + w * sine) * second.radius;
    *dp = (w * cosine - t * sine) * second.radius;
}

void parallel_planes(KSV3_g3_globals* g, pair_sink* out, const circle_data& one, const circle_data& two)
{
    const KSV3_vec_3d d = one.centre - two.centre;
    const KSV3_vec_3d across = cross(d, one.normal);
    const double u = length(across);
    if (u < g->resnor()) {
        // Coaxial: every pair at the same angle is equally good.
        KSV3_dir_3d n;
        normal(one.normal, &n);
        const KSV3_vec_3d x = orthogonal(g, n).vec_3d();
        out->add(one.centre + x * one.radius, two.centre + x * two.radius, 1);
        return;
    }
    const KSV3_vec_3d h = cross(one.normal, across) / u; // from axis two towards axis one
    const double r1 = one.radius;
    const double r2 = two.radius;
    if (g->resabs() + std::fabs(r1 - r2) < u && u < r1 + r2 - g->resabs()) {
        // The circles cross when seen along the axes: the pairs there lie on
        // one line parallel to the axes.
        const double hh = r1 / u;
        const double k = r2 / u;
        const double lambda = (1.0 - hh * hh + k * k) / 2.0;
        const double j = 0.5 * std::sqrt(-(hh + 1.0 + k) * (1.0 - hh + k) * (1.0 - k + hh) * (1.0 - hh - k));
        const KSV3_vec_3d base_one = one.centre - h * ((1.0 - lambda) * u);
        const KSV3_vec_3d base_two = two.centre + h * (lambda * u);
        out->add(base_one + across * j, base_two + across * j);
        out->add(base_one - across * j, base_two - across * j);
    }
    out->add(one.centre + h * r1, two.centre + h * r2);
    out->add(one.centre + h * r1, two.centre - h * r2);
    out->add(one.centre - h * r1, two.centre + h * r2);
    out->add(one.centre - h * r1, two.centre - h * r2);
}

void centre_on_axis(KSV3_g3_globals* g, pair_sink* out, const KSV3_cir_3d& first_circle,
                    const KSV3_cir_3d& second_circle, const circle_data& first, const circle_data& second,
                    const KSV3_vec_3d& t)
{
    KSV3_ray_3d meet;
    if (first_circle.plane().intersect_pla(g, &meet, second_circle.plane(), KSV3_current_accuracy()) == 1) {
        KSV3_vec_3d s1;
        KSV3_vec_3d s2;
        if (second_circle.intersect_coplanar_ray(g, &s1, &s2, meet, KSV3_current_accuracy()) == 1) {
            for (const KSV3_vec_3d& s : {s1, s2}) {
                const KSV3_vec_3d u = KSV3_unit(s - first.centre) * first.radius;
                out->add(first.centre + u, s);
                out->add(first.centre - u, s);
            }
        }
    }
    const KSV3_vec_3d wf = cross(first.normal, t) * first.radius;
    const KSV3_vec_3d ws = cross(second.normal, t) * second.radius;
    out->add(first.centre + wf, second.centre + ws);
    out->add(first.centre + wf, second.centre - ws);
    out->add(first.centre - wf, second.centre + ws);
    out->add(first.centre - wf, second.centre - ws);
}

// Adds the pair of every root (cosine, sine) of the second circle.
void add_roots(pair_sink* out, const circle_data& first, const circle_data& second, const KSV3_vec_3d& t,
               const KSV3_vec_3d& w, const double* cosines, const double* sines, int n)
{
    for (int i = 0; i < n; ++i) {
        KSV3_vec_3d p;
        KSV3_vec_3d dp;
        second_point(second, t, w, cosines[i], sines[i], &p, &dp);
        out->add(partner(first, second, p, dp), p);
    }
}

void symmetric_axes(KSV3_g3_globals* g, pair_sink* out, double x, const circle_data& first, const circle_data& second,
                    const KSV3_vec_3d& t)
{
    const double resabs = g->resabs();
    const KSV3_vec_3d delta = first.centre - second.centre;
    const KSV3_vec_3d w = cross(second.normal, t);
    const KSV3_vec_3d nf_t = cross(first.normal, t);
    const KSV3_vec_3d nf_w = cross(first.normal, w);
    const KSV3_vec_3d nf_delta = cross(first.normal, delta);
    const double rf = first.radius;
    const double rs = second.radius;
    const double alpha = dot(nf_t, nf_t);
    const double beta = dot(nf_w, nf_w);
    const double gamma = dot(w, delta) * dot(w, delta) / (rf * rf);
    const double delta_term = dot(nf_delta, nf_w) / rs;
    const double epsilon = dot(nf_delta, nf_delta) / (rs * rs);
    const double gg = alpha - beta;

    double cosines[4];
    double sines[4];
    int n = 0;
    const double ax = std::fabs(x);
    if (ax > resabs && std::fabs(dot(delta, delta) / ax - rf) < resabs) {
        // No roots: the second circle's centre sees the first circle at one
        // distance; equal radii leave one representative pair.
        if (std::fabs(rf - rs) < resabs) {
            KSV3_vec_3d p;
            KSV3_vec_3d dp;
            second_point(second, t, w, 1.0, 0.0, &p, &dp);
            out->add(partner(first, second, p, dp), p, 1);
        }
    } else {
        // (g + gamma) g k^2 + 2 (g + gamma) delta k + (delta^2 - gamma (epsilon + alpha)) = 0, k = sin theta,
        // solved in the forms that do not cancel.
        const double a = (gg + gamma) * gg;
        const double b = (gg + gamma) * delta_term;
        const double c = delta_term * delta_term - gamma * (epsilon + alpha);
        const double discriminant = b * b - a * c;
        if (discriminant > 0.0) {
            const double s = std::sqrt(discriminant);
            for (const double denominator : {s - b, -b - s}) {
                if (denominator == 0.0)
                    continue;
                const double k = c / denominator;
                if (!(std::fabs(k) < 1.0))
                    continue;
                const double cosine = std::sqrt(1.0 - k * k);
                cosines[n] = cosine;
                sines[n++] = k;
                cosines[n] = -cosine;
                sines[n++] = k;
            }
        }
    }
    add_roots(out, first, second, t, w, cosines, sines, n);

    // The two points of the second circle in the plane of the axes.
    for (const double side : {1.0, -1.0}) {
        const KSV3_vec_3d p = second.centre + w * (side * rs);
        const KSV3_vec_3d q = perpendicular_part(p - first.centre, first.normal);
        const double size = length(q);
        if (size < resabs) {
            KSV3_dir_3d n_first;
            normal(first.normal, &n_first);
            out->add(first.centre + orthogonal(g, n_first).vec_3d() * rf, p, 1);
        } else {
            const KSV3_vec_3d u = q * (rf / size);
            out->add(first.centre + u, p);
            out->add(first.centre - u, p);
        }
    }
}

void general_axes(pair_sink* out, const circle_data& first, const circle_data& second, const KSV3_vec_3d& t)
{
    const KSV3_vec_3d delta = first.centre - second.centre;
    const KSV3_vec_3d w = cross(second.normal, t);
    const KSV3_vec_3d nf_t = cross(first.normal, t);
    const KSV3_vec_3d nf_w = cross(first.normal, w);
    const KSV3_vec_3d nf_delta = cross(first.normal, delta);
    const double rf = first.radius;
    const double rs = second.radius;
    const double alpha = dot(nf_t, nf_t);
    const double beta = dot(nf_w, nf_w);
    const double g = alpha - beta;
    const double gamma = dot(w, delta) * dot(w, delta) / (rf * rf);
    const double epsilon = dot(nf_delta, nf_delta) / (rs * rs);
    const double j = dot(nf_w, nf_t);
    const double e = dot(nf_delta, nf_t) / rs;
    const double f = dot(nf_delta, nf_w) / rs;

    const double c[5] = {-j * j - e * e, 2.0 * g * e - 2.0 * j * f,
                         (epsilon + beta) * gamma + 4.0 * j * j - g * g + e * e - f * f,
                         4.0 * j * f - 2.0 * (gamma + g) * e, g * g - 4.0 * j * j + g * gamma};
    const double s[4] = {2.0 * j * e, 2.0 * e * f - 2.0 * g * j, -2.0 * (gamma + g) * f - 4.0 * j * e,
                         2.0 * gamma * j + 4.0 * g * j};
    double sines[8];
    double cosines[8];
    const int n = KSV3_solve_trig_quartic(sines, cosines, c, s);
    add_roots(out, first, second, t, w, cosines, sines, n);
}

} // namespace

int KSV3_cir_3d::extrema_cir(KSV3_g3_globals* g, KSV3_vec_3d a[8], KSV3_vec_3d b[8], int fa[8], int fb[8],
                             const KSV3_cir_3d& other) const
{
    const double resabs = g->resabs();
    const double resnor = g->resnor();
    const circle_data one{centre(), direction().vec_3d(), m_radius};
    const circle_data two{other.centre(), other.direction().vec_3d(), other.m_radius};
    const KSV3_vec_3d n1_n2 = cross(one.normal, two.normal);
    const double sine = length(n1_n2);

    pair_sink in_order{a, b, fa, fb};
    pair_sink swapped{b, a, fb, fa};
    pair_sink* used = &in_order;
    if (sine < resnor) {
        parallel_planes(g, &in_order, one, two);
    } else {
        const KSV3_vec_3d delta = one.centre - two.centre;
        const double q = length(cross(one.normal, two.centre - one.centre)); // O2 from axis 1
        const double r = length(cross(two.normal, delta));                   // O1 from axis 2
        const double x = dot(delta, n1_n2);
        const double u = std::fabs(dot(delta, one.normal));
        const double v = std::fabs(dot(delta, two.normal));
        const bool perpendicular_normals = std::fabs(dot(one.normal, two.normal)) < resnor;
        const bool one_first = q * one.radius > r * two.radius;
        const circle_data& first = one_first ? one : two;
        const circle_data& second = one_first ? two : one;
        const KSV3_cir_3d& first_circle = one_first ? *this : other;
        const KSV3_cir_3d& second_circle = one_first ? other : *this;
        used = one_first ? &in_order : &swapped;
        const double first_off_axis = one_first ? r : q;
        const double u_first = one_first ? u : v;
        const double u_second = one_first ? v : u;
        if (first_off_axis < resnor) {
            centre_on_axis(g, used, first_circle, second_circle, first, second, n1_n2 / sine);
        } else {
            const KSV3_vec_3d t = KSV3_unit(cross(second.normal, first.centre - second.centre));
            if (std::fabs(x) < resnor || (u_first < resnor && (u_second < resnor || perpendicular_normals)))
                symmetric_axes(g, used, x, first, second, t);
            else
                general_axes(used, first, second, t);
        }
    }
    const int n = used->count;
    for (int i = 0; i < n; ++i) {
        const KSV3_vec_3d from_one = b[i] - one.centre;
        if (length(from_one) < resabs || length(cross(from_one, one.normal)) < resnor)
            fa[i] = 1;
        const KSV3_vec_3d from_two = a[i] - two.centre;
        if (length(from_two) < resabs || length(cross(from_two, two.normal)) < resnor)
            fb[i] = 1;
    }
    order_by_distance(a, b, fa, fb, n);
    return n;
}

int KSV3_cir_3d::extrema_ray(KSV3_g3_globals* g, KSV3_vec_3d* a, KSV3_vec_3d* b, int* fa, int* fb,
                             const KSV3_ray_3d& line) const
{
    return line.extrema_cir(g, b, a, fb, fa, *this);
}
