// Convexity of an edge: how the faces of its two fins meet along it.

#include <cmath>

#include "kernel/foundation/resolution.h"
#include "kernel/foundation/view.h"
#include "kernel/geometry/curve.h"
#include "kernel/geometry/surface.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"

namespace {

// The unit surface normal of the face at the position, and the normal
// curvature in the direction; only a plane's curvature (0) is known here.
bool face_normal_and_curvature(const TPX_face* face, const QV_vec3& position, QV_vec3& normal, double& curvature)
{
    const QV_surface* surface = face->surface();
    double u = 0.0, v = 0.0;
    QV_vec3 out[3];
    if (!surface || !surface->parameters_of_point(position, u, v) || !surface->evaluate(u, v, 1, out))
        return false;
    normal = out[1] * out[2];
    if (normal.length() < 1e-20 || !normal.normalise())
        return false;
    if (surface->identify() != QV_PLANE)
        return false;
    curvature = 0.0;
    return true;
}

using convexity_t = TPX_edge::QV_convexity;

// The answer at one sample, from the two signed normals, their signed
// curvatures and the tangent.
convexity_t sample_convexity(const QV_vec3& n1, const QV_vec3& n2, double k1, double k2, const QV_vec3& t,
                             const QV_resolution& res)
{
    const double sn = res.surface_normal_res();
    const double crossing = std::max(0.001, std::min(0.01, 1e6 * sn));
    const double parallel = sn;
    const double k0 = 0.001 * res.resnor() / res.resabs();
    const QV_vec3 w = n1 * n2;
    const double b = w.length();
    if (b >= crossing) {
        const double lean = w % t;
        if (lean > res.resnor())
            return TPX_edge::QV_CONVEXITY_CONVEX;
        if (lean < -res.resnor())
            return TPX_edge::QV_CONVEXITY_CONCAVE;
        return TPX_edge::QV_CONVEXITY_UNKNOWN;
    }
    if (b > parallel)
        return TPX_edge::QV_CONVEXITY_UNKNOWN;
    if (k1 == 0.0 && k2 == 0.0)
        return TPX_edge::QV_CONVEXITY_UNKNOWN;
    if ((k1 != 0.0 && std::fabs(k1) <= k0) || (k2 != 0.0 && std::fabs(k2) <= k0))
        return TPX_edge::QV_CONVEXITY_UNKNOWN;
    const double d = n1 % n2;
    if (k1 >= 0.0 && k2 >= 0.0)
        return d > 0.0 ? TPX_edge::QV_CONVEXITY_CONCAVE : TPX_edge::QV_CONVEXITY_CONVEX;
    if (k1 <= 0.0 && k2 <= 0.0)
        return d <= 0.0 ? TPX_edge::QV_CONVEXITY_CONCAVE : TPX_edge::QV_CONVEXITY_CONVEX;
    return TPX_edge::QV_CONVEXITY_MIXED;
}

} // namespace

int TPX_edge::get_fins(QV_typed_stack<TPX_fin>* fins) const
{
    fins->clear();
    TPX_fin* first = first_fin();
    for (TPX_fin* fin = first; fin;) {
        fins->push(fin);
        fin = fin->next();
        if (fin == first)
            break;
    }
    return fins->size();
}

TPX_edge::QV_convexity TPX_edge::convexity(const QV_vec3* point, QV_vec3* normal1, QV_vec3* normal2, QV_vec3* tangent,
                                           const QV_view* view) const
{
    QV_typed_stack<TPX_fin> fins;
    if (get_fins(&fins) != 2)
        return QV_CONVEXITY_UNKNOWN;
    TPX_fin* a = nullptr;
    TPX_fin* b = nullptr;
    fins.pop(&a);
    fins.pop(&b);
    if (a->face()->am_i_a(TPX_FACETTED_FACE) || b->face()->am_i_a(TPX_FACETTED_FACE))
        return QV_CONVEXITY_UNKNOWN;
    const int sa = a->sense() * a->face()->sense();
    const int sb = b->sense() * b->face()->sense();
    if (sa * sb != -1)
        return QV_CONVEXITY_UNKNOWN;
    const TPX_fin* f1 = sa == 1 ? a : b;
    const TPX_fin* f2 = sa == 1 ? b : a;
    const int g1 = f1->face()->sense();
    const int g2 = f2->face()->sense();
    const QV_resolution& res = *get_res();

    // The samples are taken on the stored curve, where the faces' surfaces
    // lie too; a given point comes back from the world into that frame.
    const QV_transform3* placement = my_transform();
    double parameters[3];
    int samples = 0;
    if (point) {
        QV_vec3 local = *point;
        if (placement)
            placement->apply_inverse(local);
        QV_cvec on_curve(curve(), local);
        if (!curve()->parameterise_cvec(on_curve))
            return QV_CONVEXITY_UNKNOWN;
        parameters[samples++] = on_curve.t();
    } else {
        TPX_edge* self = const_cast<TPX_edge*>(this);
        const double t0 = self->start_t();
        const double t1 = self->end_t();
        for (double fraction : {0.25, 0.5, 0.75})
            parameters[samples++] = t0 + fraction * (t1 - t0);
    }

    QV_convexity answer = QV_CONVEXITY_UNKNOWN;
    for (int i = 0; i < samples; ++i) {
        QV_vec3 along[2];
        if (!curve()->evaluate(parameters[i], 1, along))
            return QV_CONVEXITY_UNKNOWN;
        QV_vec3 t = along[1];
        if (!t.normalise())
            return QV_CONVEXITY_UNKNOWN;
        if (view) {
            // The line of sight is read in the world, the tangent in the
            // stored frame, so the direction is brought into that frame.
            QV_vec3 placed = along[0];
            if (placement)
                placement->apply(placed);
            QV_vec3 sight = view->direction;
            if (!view->perspective || view->direction_to_eye(placed, sight)) {
                if (placement)
                    placement->apply_inverse_rotation(sight);
                if (!sight.normalise())
                    return QV_CONVEXITY_UNKNOWN;
                const QV_vec3 across = sight * t;
                if (across % across >= res.resnor_squared()) {
                    t = t - (t % sight) * sight;
                    t.normalise();
                }
            }
        }
        QV_vec3 n1, n2;
        double k1 = 0.0, k2 = 0.0;
        if (!face_normal_and_curvature(f1->face(), along[0], n1, k1) ||
            !face_normal_and_curvature(f2->face(), along[0], n2, k2))
            return QV_CONVEXITY_UNKNOWN;
        n1 = static_cast<double>(g1) * n1;
        n2 = static_cast<double>(g2) * n2;
        k1 *= g1;
        k2 *= g2;
        if (tangent)
            *tangent = t;
        if (normal1)
            *normal1 = n1;
        if (normal2)
            *normal2 = n2;
        const QV_convexity here = sample_convexity(n1, n2, std::fabs(k1) < 1e-15 ? 0.0 : k1,
                                                   std::fabs(k2) < 1e-15 ? 0.0 : k2, t, res);
        if (i == 0)
            answer = here;
        else if (here != answer)
            return QV_CONVEXITY_MIXED;
    }
    return answer;
}

TPX_edge::QV_convexity TPX_edge::get_convexity(const QV_vec3* point)
{
    return convexity(point);
}

TPX_edge::QV_convexity TPX_linear_edge::get_convexity(const QV_vec3*)
{
    if (is_convexity_cached())
        return get_cached_convexity();
    QV_typed_stack<TPX_fin> fins;
    if (get_fins(&fins) != 2)
        return QV_CONVEXITY_UNKNOWN;
    TPX_fin* a = nullptr;
    TPX_fin* b = nullptr;
    fins.pop(&a);
    fins.pop(&b);
    const QV_surface* sa = a->face()->surface();
    const QV_surface* sb = b->face()->surface();
    if (!sa || !sb || !sa->analytic() || !sb->analytic())
        return convexity();
    QV_vec3 middle = 0.5 * (local_start_cvec().pvec() + local_end_cvec().pvec());
    if (const QV_transform3* placement = my_transform())
        placement->apply(middle);
    const QV_convexity answer = convexity(&middle);
    cache_convexity(answer);
    return answer;
}
