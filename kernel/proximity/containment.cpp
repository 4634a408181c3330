// Point containment against a face and against a set of faces. A point
// inside a closed set of faces is crossed an odd number of times by a ray
// from it; a ray that grazes a face's boundary is ambiguous, so another
// direction is tried.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/timer.h"
#include "kernel/geometry/surface.h"
#include "kernel/geometry/svec.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"

#include <cmath>

namespace {

// Where a point lies against one face.
enum class face_place { off, inside, boundary, unknown };

face_place place_on_face(const TPX_face& face, const QV_vec3& point)
{
    QV_surface* surface = face.surface();
    double u = 0.0, v = 0.0;
    QV_vec3 foot[3];
    if (!surface || !surface->parameters_of_point(point, u, v) || !surface->evaluate(u, v, 0, foot))
        return face_place::unknown;
    if ((foot[0] - point).length() >= face.get_res()->resabs())
        return face_place::off;
    bool on = false;
    bool inside = false;
    if (!face.point_on_face_boundary(point, on) || (!on && !face.point_in_face(QV_svec(surface, point), inside)))
        return face_place::unknown;
    return on ? face_place::boundary : inside ? face_place::inside : face_place::off;
}

// Test directions, none parallel to a coordinate plane, so that the rays
// seldom graze the edges of axis-aligned models.
constexpr double test_directions[][3] = {
    {0.2718, 0.5772, 0.7706}, {-0.6180, 0.3141, 0.7204}, {0.4142, -0.7320, 0.5403}, {-0.3010, -0.4771, -0.8257}};

// The set that holds a primitive; null for one that belongs to none.
TPX_set* set_of(TPX_primitive* primitive)
{
    if (!primitive)
        return nullptr;
    if (primitive->am_i_a(TPX_INSTANCE_SET))
        return static_cast<TPX_instance_set*>(primitive)->set();
    if (primitive->am_i_a(TPX_FACE))
        return static_cast<TPX_face*>(primitive)->set();
    if (primitive->am_i_a(TPX_EDGE))
        return static_cast<TPX_edge*>(primitive)->set();
    return nullptr;
}

} // namespace

int TPX_set::point_in_set(const QV_vec3& point)
{
    QV_typed_stack<TPX_face>& all = faces();
    for (std::int32_t i = 0; i < all.size(); ++i) {
        TPX_face* face = nullptr;
        all.examine(&face, i);
        const face_place place = place_on_face(*face, point);
        if (place == face_place::unknown)
            return 4;
        if (place != face_place::off)
            return 2;
    }
    for (const auto& values : test_directions) {
        QV_vec3 direction;
        direction.array_in(values);
        direction.normalise();
        int crossings = 0;
        bool clean = true;
        for (std::int32_t i = 0; clean && i < all.size(); ++i) {
            TPX_face* face = nullptr;
            all.examine(&face, i);
            bool hit = false, on = false;
            QV_vec3 at;
            double u = 0.0, v = 0.0;
            if (!face->ray_through_face(point, direction, hit, at, u, v) || !face->point_on_face_boundary(at, on))
                return 4;
            if (hit && (at - point) % direction > 0.0) {
                clean = !on;
                ++crossings;
            }
        }
        if (clean)
            return crossings % 2 ? 1 : 0;
    }
    return 3;
}

TPX_OUTCOME QV_world::deb_point_in_face(TPX_NODE* face, const double* point, TPX_DEB_CONTAINMENT_STATUS* status)
{
    *status = TPX_DEB_CONTAINMENT_STATUS_UNKNOWN;
    QV_vec3 p;
    p.array_in(point);
    switch (place_on_face(*cast_TPX_face(face), p)) {
    case face_place::off:
        *status = TPX_DEB_CONTAINMENT_STATUS_OUTSIDE;
        return TPX_OUTCOME_OK;
    case face_place::inside:
        *status = TPX_DEB_CONTAINMENT_STATUS_INSIDE;
        return TPX_OUTCOME_OK;
    case face_place::boundary:
        *status = TPX_DEB_CONTAINMENT_STATUS_ON_BOUNDARY;
        return TPX_OUTCOME_OK;
    case face_place::unknown:
        break;
    }
    return TPX_OUTCOME_ERROR;
}

TPX_OUTCOME QV_world::deb_point_in_set(TPX_NODE* set, const double* point, TPX_DEB_CONTAINMENT_STATUS* status)
{
    TPX_experiment timing(current_timer, "QV_world::deb_point_in_set", 1);
    *status = TPX_DEB_CONTAINMENT_STATUS_UNKNOWN;
    TPX_set* reference = set_of(TPX_cast_TPX_primitive(set));
    if (!reference)
        return TPX_OUTCOME_ERROR;
    QV_vec3 p;
    p.array_in(point);
    static constexpr TPX_DEB_CONTAINMENT_STATUS by_answer[] = {
        TPX_DEB_CONTAINMENT_STATUS_OUTSIDE, TPX_DEB_CONTAINMENT_STATUS_INSIDE, TPX_DEB_CONTAINMENT_STATUS_ON_BOUNDARY};
    const int answer = reference->point_in_set(p);
    if (answer < 0 || answer > 2)
        return TPX_OUTCOME_ERROR;
    *status = by_answer[answer];
    return TPX_OUTCOME_OK;
}
