// Where internal points, lines and planes stand, computed from the current
// values of the geometries they were built from, and the circles internal
// geometry builds once from a cone.
#include "solid/foundation/user_settings.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geo_3d_dispatch.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_analytic.h"
#include "solid/geometry/internal_framed.h"
#include "solid/geometry/internal_point.h"
#include "solid/geometry/set_in_instance_position.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/value_help_point.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/bond_data.h"
#include "solid/graph/geo_data.h"
#include "solid/graph/rigid_freedoms.h"
#include "solid/index/symmetry_plane.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double float_limit = 2.220446049250313e-15;
constexpr double pi = 3.141592653589793;
constexpr KSV3_geometry_type own_type = static_cast<KSV3_geometry_type>(32);
constexpr KSV3_transform_reason reason_8 = 8;

// Kinds that carry a direction, and kinds that lie in a plane.
constexpr std::uint32_t has_direction = 0x2 | 0x4 | 0x8 | 0x10 | 0x40 | 0x100 | 0x2000 | 0x4000 | 0x8000 | 0x10000 |
                                        0x20000 | 0x80000 | 0x8000000 | 0x10000000;
constexpr std::uint32_t has_plane = 0x4 | 0x8 | 0x100 | 0x2000 | 0x10000 | 0x20000;

constexpr KSV3_internal_geometry_compute not_computed = 0;
constexpr KSV3_internal_geometry_compute located = 1;
constexpr KSV3_internal_geometry_compute degenerate = 2;

bool seen_as(const KSV3_geometry* g, KSV3_alias_type alias, KSV3_geometry_type type)
{
    return g != nullptr && g->alias_type(alias) == type;
}

bool of_type(const KSV3_geometry* g, KSV3_geometry_type type)
{
    return g != nullptr && g->type() == type;
}

bool any_bit(const KSV3_geometry* g, std::uint32_t mask)
{
    return g != nullptr && (static_cast<std::uint32_t>(g->type_bp()) & mask) != 0;
}

bool directed(const KSV3_geometry* g)
{
    return any_bit(g, has_direction);
}

KSV3_pla_3d plane_of(const KSV3_geometry* g)
{
    return KSV3_pla_3d(g->value(), g->direction());
}

KSV3_vec_3d midpoint(const KSV3_vec_3d& a, const KSV3_vec_3d& b)
{
    return 0.5 * (a + b);
}

// The unit vector along v, stored into d with its classes kept.
void orient(const KSV3_vec_3d& v, KSV3_dir_3d* d)
{
    KSV3_dir_3d unit;
    normal(v, &unit);
    *d = unit;
}

// Maps a located value into the frame that t carries into the world.
void into_frame(const KSV3_transform_3d* t, KSV3_vec_3d* position, KSV3_dir_3d* direction)
{
    if (t == nullptr)
        return;
    const KSV3_transform_3d inverse = t->inverse();
    inverse.apply(*position);
    if (direction != nullptr)
        inverse.apply_rotation(*direction);
}

// The stability of the freedoms two geometries leave, 0 when a distance
// between them is unstable.
double freedoms_quality(KSV3_g3_globals* g, double scale, const KSV3_geometry* a, const KSV3_geometry* b)
{
    KSV3_rigid_freedoms freedoms(g, scale);
    freedoms.add(a, false, own_type);
    freedoms.add(b, false, own_type);
    return freedoms.distance_unstable() ? 0.0 : freedoms.stability();
}

// Moves plane to where g1 and g2 are mirror images, on the root whose word
// is given; the quality is 0 when g1 is its own mirror image there (the plane
// may then turn about it), else 1. False when no such plane is found or g1
// is of a kind without a symmetry plane.
bool symmetry_plane_by_root(KSV3_g3_globals* g, KSV3_pla_3d* plane, KSV3_geometry* g1, KSV3_geometry* g2,
                            std::int32_t word, double* quality)
{
    if (g1 == nullptr || g2 == nullptr)
        return false;
    KSV3_bond_data bond(g2, g1, AXIS_SYMMETRY);
    bond.load_third(g2);
    bond.load_droot(KSV3_droot(word & 63, (word >> 6) & 63, static_cast<KSV3_droot_type>(word >> 12)));
    bond.load_geo(*plane);
    int answer = 0;
    switch (g1->type()) {
    case KSV3_GT_POINT:
    case KSV3_GT_SPHERE:
        answer = KSV3_symmetry_plane_of_points(g, plane, bond, KSV3_current_accuracy());
        break;
    case KSV3_GT_LINE:
    case KSV3_GT_CYLINDER:
        answer = KSV3_symmetry_plane_of_lines(g, plane, bond, KSV3_current_accuracy());
        break;
    case KSV3_GT_CIRCLE:
    case KSV3_GT_TORUS:
        answer = KSV3_symmetry_plane_of_circles(g, plane, bond, KSV3_current_accuracy());
        break;
    case KSV3_GT_PLANE:
        answer = KSV3_symmetry_plane_of_planes(g, plane, bond, KSV3_current_accuracy());
        break;
    case KSV3_GT_CONE:
        answer = KSV3_symmetry_plane_of_cones(g, plane, bond, KSV3_current_accuracy());
        break;
    default:
        return false;
    }
    if (answer <= 0)
        return false;
    const KSV3_geo_3d* far = bond.pgeo_f();
    *quality = far != nullptr && symmetric(*far, g, *plane, *far, nullptr) ? 0.0 : 1.0;
    return true;
}

} // namespace

// ---- points ----

KSV3_internal_geometry_compute KSV3_internal_point::set_location(double* quality, const KSV3_transform_3d* transform)
{
    const KSV3_set_in_instance_position scope(globals(), construct_in_instance_position(), true, false);
    *quality = 0.0;
    KSV3_g3_globals* g = globals();
    const KSV3_geometry* g1 = construct_geometry1();
    const KSV3_geometry* g2 = construct_geometry2();
    const KSV3_geometry* g3 = construct_geometry3();
    const KSV3_alias_type a1 = construct_alias(0);
    const KSV3_alias_type a2 = construct_alias(1);
    if (g1 == nullptr)
        return not_computed;
    KSV3_vec_3d position = g1->value();
    double q = 1.0;
    if (of_type(g1, KSV3_GT_CIRCLE)) {
        // The centre.
    } else if (seen_as(g1, a1, KSV3_GT_LINE) && seen_as(g2, a2, KSV3_GT_LINE)) {
        const KSV3_ray_3d first(g1);
        const KSV3_ray_3d second(g2);
        KSV3_vec_3d on_second;
        first.nearest_vec_to_ray(g, &position, &on_second, second, KSV3_current_accuracy());
        q = length(cross(first.dir()->vec_3d(), second.dir()->vec_3d()));
    } else if ((of_type(g1, KSV3_GT_PLANE) && seen_as(g2, a2, KSV3_GT_LINE)) ||
               (of_type(g2, KSV3_GT_PLANE) && seen_as(g1, a1, KSV3_GT_LINE))) {
        const bool first_plane = of_type(g1, KSV3_GT_PLANE) && seen_as(g2, a2, KSV3_GT_LINE);
        const KSV3_pla_3d plane = plane_of(first_plane ? g1 : g2);
        const KSV3_ray_3d line(first_plane ? g2 : g1);
        if (plane.intersect_ray(g, &position, line, KSV3_current_accuracy()) != 0)
            return degenerate;
        q = std::fabs(dot(plane.dir()->vec_3d(), line.dir()->vec_3d()));
    } else if (of_type(g1, KSV3_GT_PLANE) && of_type(g2, KSV3_GT_PLANE) && of_type(g3, KSV3_GT_PLANE)) {
        const KSV3_pla_3d p1 = plane_of(g1);
        const KSV3_pla_3d p2 = plane_of(g2);
        const KSV3_pla_3d p3 = plane_of(g3);
        KSV3_ray_3d line;
        if (p1.intersect_pla(g, &line, p2, KSV3_current_accuracy()) != 1)
            return degenerate;
        position = line.point();
        KSV3_vec_3d crossing;
        if (p3.intersect_ray(g, &crossing, line, KSV3_current_accuracy()) == 0)
            position = crossing;
        q = std::fabs(dot(p1.dir()->vec_3d(), cross(p2.dir()->vec_3d(), p3.dir()->vec_3d())));
    }
    into_frame(transform, &position, nullptr);
    set_point(position);
    *quality = q;
    return located;
}

double KSV3_internal_point::construct(KSV3_geometry* g1, KSV3_geometry* g2, KSV3_geometry* g3)
{
    set_construction(1, g1, KSV3_ALIAS_CENTRE, g2, KSV3_ALIAS_CENTRE, g3, KSV3_ALIAS_CENTRE);
    double quality = 0.0;
    set_location(&quality, nullptr);
    return quality;
}

double KSV3_internal_point::construct(KSV3_geo_data& data)
{
    const std::int32_t n = data.numb();
    if (n == 0 || n > 3)
        return 0.0;
    KSV3_geometry* far[3] = {nullptr, nullptr, nullptr};
    for (std::int32_t i = 0; i < n; ++i) {
        const KSV3_bond_data& bond = data.bond(i);
        const bool concentric = bond.dtype() == CONCENTRIC && of_type(bond.geom_f(), KSV3_GT_CIRCLE);
        if (bond.dtype() != COINCIDENT && !concentric)
            return 0.0;
        far[i] = bond.geom_f();
    }
    return construct(far[0], far[1], far[2]);
}

// ---- lines ----

KSV3_internal_geometry_compute KSV3_internal_line::set_location(double* quality, const KSV3_transform_3d* transform)
{
    const KSV3_set_in_instance_position scope(globals(), construct_in_instance_position(), true, false);
    *quality = 0.0;
    KSV3_g3_globals* g = globals();
    const double resabs = g->resabs();
    const double resnor = g->resnor();
    KSV3_geometry* g1 = construct_geometry1();
    KSV3_geometry* g2 = construct_geometry2();
    KSV3_geometry* g3 = construct_geometry3();
    const KSV3_alias_type a1 = construct_alias(0);
    const KSV3_alias_type a2 = construct_alias(1);
    KSV3_vec_3d position;
    KSV3_dir_3d direction = line_direction();
    double q = 1.0;

    if (construction_kind() == 2) {
        position = g1->value();
        direction = orthogonal(g, g2->direction());
    } else if (construction_kind() == 3) {
        position = g1->value();
        const KSV3_dir_3d across = orthogonal(g, g2->direction());
        KSV3_dir_3d normal_dir;
        q = common_normal(g, g2->direction(), across, &normal_dir);
        direction = normal_dir;
    } else if (g1 != nullptr && g2 != nullptr && g3 != nullptr) {
        // The new point is kept even when the directions fail.
        set_point(g1->value());
        KSV3_dir_3d normal_dir;
        q = common_normal(g, g2->direction(), g3->direction(), &normal_dir);
        if (q < float_limit / resnor)
            return degenerate;
        position = g1->value();
        direction = normal_dir;
    } else if (g1 != nullptr && g2 == nullptr && g1->alias_type(KSV3_ALIAS_CENTRE) == KSV3_GT_LINE) {
        position = g1->value();
        direction = g1->direction();
    } else if ((seen_as(g1, a1, KSV3_GT_CYLINDER) && seen_as(g2, a2, KSV3_GT_PLANE)) ||
               (seen_as(g1, a1, KSV3_GT_PLANE) && seen_as(g2, a2, KSV3_GT_CYLINDER))) {
        const bool first_cylinder = seen_as(g1, a1, KSV3_GT_CYLINDER);
        const KSV3_geometry* cylinder = first_cylinder ? g1 : g2;
        const KSV3_geometry* plane = first_cylinder ? g2 : g1;
        if (!cylinder->perpendicular(*plane, KSV3_current_accuracy()))
            return degenerate;
        direction = cylinder->direction();
        KSV3_vec_3d on_plane;
        cylinder->near_point(&position, &on_plane, *plane);
    } else if ((seen_as(g1, a1, KSV3_GT_PLANE) && seen_as(g2, a2, KSV3_GT_CONE)) ||
               (seen_as(g1, a1, KSV3_GT_CONE) && seen_as(g2, a2, KSV3_GT_PLANE))) {
        const bool first_cone = seen_as(g1, a1, KSV3_GT_CONE);
        const KSV3_con_3d cone(first_cone ? g1 : g2);
        const KSV3_pla_3d plane = plane_of(first_cone ? g2 : g1);
        const double v = cone.v_parameter_of_geo(g, plane, 0.0);
        KSV3_ray_3d ruling = cone.parameter_line(g, v);
        if (!ruling.dir()->perpendicular(g, *plane.dir(), KSV3_current_accuracy(), -1.0, nullptr)) {
            ruling = cone.parameter_line(g, v + pi);
            if (!ruling.dir()->perpendicular(g, *plane.dir(), KSV3_current_accuracy(), -1.0, nullptr))
                return degenerate;
        }
        direction = *ruling.dir();
        KSV3_vec_3d on_plane;
        ruling.near_point(g, &position, &on_plane, plane, false);
    } else if (seen_as(g1, a1, KSV3_GT_POINT) && seen_as(g2, a2, KSV3_GT_POINT)) {
        position = g1->value();
        const KSV3_vec_3d v = g1->value() - g2->value();
        const double size = length(v);
        if (size < resabs) {
            direction = z_dir();
            q = 0.0;
        } else {
            orient(v, &direction);
            q = freedoms_quality(g, 1.0, g1, g2);
        }
    } else if (seen_as(g1, a1, KSV3_GT_LINE) && seen_as(g2, a2, KSV3_GT_LINE)) {
        const KSV3_vec_3d p1 = g1->value();
        const KSV3_vec_3d p2 = g2->value();
        const KSV3_vec_3d d1 = g1->direction().vec_3d();
        if (g1->parallel(*g2, KSV3_current_accuracy(), nullptr)) {
            if (g1->coincident(KSV3_ALIAS_CENTRE, *g2, KSV3_ALIAS_CENTRE, KSV3_current_accuracy(), nullptr))
                return degenerate;
            position = p1;
            orient(cross(cross(d1, p1 - p2), d1), &direction);
        } else {
            position = p1 - d1 * dot(p1 - p2, d1);
            orient(cross(d1, g2->direction().vec_3d()), &direction);
        }
    } else if (seen_as(g1, a1, KSV3_GT_POINT) && g2 != nullptr) {
        position = g1->value();
        direction = g2->direction();
    } else if (seen_as(g2, a2, KSV3_GT_POINT) && g1 != nullptr) {
        position = g2->value();
        direction = g1->direction();
    } else if (!of_type(g1, KSV3_GT_PLANE) || !of_type(g2, KSV3_GT_PLANE)) {
        return not_computed;
    } else {
        if (g1->parallel(*g2, KSV3_current_accuracy(), nullptr))
            return degenerate;
        const KSV3_pla_3d p1 = plane_of(g1);
        const KSV3_pla_3d p2 = plane_of(g2);
        KSV3_ray_3d line;
        if (p1.intersect_pla(g, &line, p2, KSV3_current_accuracy()) != 1)
            return degenerate;
        position = line.point();
        direction = *line.dir();
        q = length(cross(p1.dir()->vec_3d(), p2.dir()->vec_3d()));
    }
    into_frame(transform, &position, &direction);
    set_point(position);
    set_direction(direction);
    *quality = q;
    return located;
}

double KSV3_internal_line::construct(KSV3_geometry* g1, KSV3_alias_type a1, KSV3_geometry* g2, KSV3_alias_type a2)
{
    set_construction(0, g1, a1, g2, a2);
    double quality = 0.0;
    set_location(&quality, nullptr);
    return quality;
}

double KSV3_internal_line::construct(KSV3_geometry* g1, KSV3_geometry* g2, KSV3_geometry* g3, std::int32_t kind)
{
    set_construction(kind, g1, KSV3_ALIAS_CENTRE, g2, KSV3_ALIAS_CENTRE, g3, KSV3_ALIAS_CENTRE);
    double quality = 0.0;
    set_location(&quality, nullptr);
    return quality;
}

double KSV3_internal_line::construct(KSV3_geo_data& data)
{
    const std::int32_t n = data.numb();
    if (n > 2)
        return 0.0;
    KSV3_geometry* far[2] = {nullptr, nullptr};
    for (std::int32_t i = 0; i < n; ++i) {
        const KSV3_bond_data& bond = data.bond(i);
        if (bond.dtype() != COINCIDENT && bond.dtype() != PARALLEL)
            return 0.0;
        far[i] = bond.geom_f();
    }
    return construct(far[0], far[1], nullptr, 1);
}

// ---- planes ----

KSV3_internal_geometry_compute KSV3_internal_plane::set_location(double* quality, const KSV3_transform_3d* transform)
{
    const KSV3_set_in_instance_position scope(globals(), construct_in_instance_position(), true, false);
    *quality = 0.0;
    KSV3_g3_globals* g = globals();
    const double resabs = g->resabs();
    const double resnor = g->resnor();
    KSV3_geometry* g1 = construct_geometry1();
    KSV3_geometry* g2 = construct_geometry2();
    KSV3_geometry* g3 = construct_geometry3();
    const KSV3_alias_type a1 = construct_alias(0);
    const KSV3_alias_type a2 = construct_alias(1);
    const KSV3_alias_type a3 = construct_alias(2);
    const std::int32_t kind = construction_kind();
    KSV3_vec_3d base;
    KSV3_dir_3d normal_dir = plane_normal();
    double q = 1.0;

    if (droot_number() != nullptr) {
        KSV3_pla_3d placed = plane();
        if (!symmetry_plane_by_root(g, &placed, g1, g2, *droot_number(), &q))
            return degenerate;
        base = placed.point();
        normal_dir = *placed.dir();
    } else if (kind == 3) {
        if (seen_as(g1, a1, KSV3_GT_POINT) && directed(g2)) {
            base = g1->value();
            normal_dir = g2->direction();
        } else if (seen_as(g1, a1, KSV3_GT_LINE) && directed(g2)) {
            if (std::fabs(dot(g1->direction().vec_3d(), g2->direction().vec_3d())) > resnor)
                return degenerate;
            base = g1->value();
            normal_dir = g2->direction();
        } else {
            return not_computed;
        }
    } else if (kind == 4 || kind == 6) {
        if (g1->coincident(KSV3_ALIAS_WHOLE, *g2, KSV3_ALIAS_WHOLE, KSV3_current_accuracy(), nullptr) || !directed(g1))
            return degenerate;
        KSV3_dir_3d n1 = g1->direction();
        if (kind == 6)
            n1 = -n1;
        const KSV3_pla_3d p1(g1->value(), n1);
        const KSV3_pla_3d p2 = plane_of(g2);
        if (g1->parallel(*g2, KSV3_current_accuracy(), nullptr)) {
            if (dot(p2.dir()->vec_3d(), n1.vec_3d()) > 0.0)
                return degenerate;
            base = midpoint(p1.point(), p2.projected_vec(g, p1.point()));
            normal_dir = n1;
        } else {
            KSV3_ray_3d line;
            if (p1.intersect_pla(g, &line, p2, KSV3_current_accuracy()) != 1)
                return degenerate;
            base = line.point();
            orient(n1.vec_3d() - p2.dir()->vec_3d(), &normal_dir);
        }
    } else if (kind == 5) {
        return degenerate;
    } else if (kind == 7) {
        if (g2->direction_class(KSV3_ALIAS_WHOLE) != g1->direction_class(KSV3_ALIAS_WHOLE))
            return degenerate;
        const KSV3_vec_3d p1 = g1->value();
        base = midpoint(p1, plane_of(g2).projected_vec(g, p1));
        normal_dir = g1->direction();
    } else if (kind == 8) {
        KSV3_dir_3d across;
        q = common_normal(g, g1->direction(), g2->direction(), &across);
        if (q < float_limit / resnor)
            return degenerate;
        base = g2->value();
        normal_dir = across;
    } else if (seen_as(g1, a1, KSV3_GT_POINT) && seen_as(g2, a2, KSV3_GT_POINT) && seen_as(g3, a3, KSV3_GT_POINT)) {
        const KSV3_vec_3d e = g1->value() - g2->value();
        const KSV3_vec_3d f = g3->value() - g2->value();
        const double le = length(e);
        const double lf = length(f);
        if (le < resabs || lf < resabs)
            return degenerate;
        const KSV3_vec_3d across = cross(e / le, f / lf);
        const double s = length(across);
        orient(across, &normal_dir);
        base = g1->value();
        q = std::min(1.0, resnor * lf / resabs) * std::min(1.0, resnor * le / resabs) * s;
    } else if (seen_as(g1, a1, KSV3_GT_POINT) && seen_as(g2, a2, KSV3_GT_LINE) && seen_as(g3, a3, KSV3_GT_LINE)) {
        base = g1->value();
        KSV3_dir_3d across;
        q = common_normal(g, g2->direction(), g3->direction(), &across);
        normal_dir = across;
    } else if (g1 != nullptr && g2 != nullptr &&
               ((g1->centre_alias() == KSV3_GT_POINT && g2->centre_alias() == KSV3_GT_LINE) ||
                (g1->centre_alias() == KSV3_GT_LINE && seen_as(g2, a2, KSV3_GT_POINT)))) {
        // The plane through a line and a point.
        const bool line_first = g1->centre_alias() == KSV3_GT_LINE;
        const KSV3_geometry* line_g = line_first ? g1 : g2;
        const KSV3_geometry* point_g = line_first ? g2 : g1;
        const KSV3_ray_3d line(line_g);
        const KSV3_vec_3d point = point_g->value();
        const KSV3_vec_3d across = cross(line.dir()->vec_3d(), line.point() - point);
        const double size = length(across);
        if (size < resabs)
            return degenerate;
        const bool holds = g->user_settings()->local_solve() &&
                           plane().coincident(g, line, KSV3_current_accuracy(), nullptr) &&
                           plane().coincident(g, point, KSV3_current_accuracy(), nullptr);
        base = holds ? plane_point() : KSV3_vec_3d(line.point());
        if (!holds)
            orient(across, &normal_dir);
        q = freedoms_quality(g, 1.0, line_g, point_g) * std::min(1.0, resnor * size / resabs);
    } else if (g1 != nullptr && g2 != nullptr && g1->centre_alias() == KSV3_GT_LINE &&
               g2->centre_alias() == KSV3_GT_LINE) {
        // The plane of two lines, read untransformed when both lines were
        // moved there for a reason-8 transform.
        const bool both_8 = g1->source_of_transform(reason_8) && g2->source_of_transform(reason_8);
        const KSV3_temp_apply_transforms status(g, both_8 ? KSV3_AT_STATUS_0 : g->apply_transforms());
        const KSV3_vec_3d p1 = g1->value();
        const KSV3_vec_3d p2 = g2->value();
        const KSV3_dir_3d d1 = g1->direction();
        const KSV3_dir_3d d2 = g2->direction();
        base = kind == 1 ? p1 : midpoint(p1, p2);
        KSV3_dir_3d across;
        const double c = common_normal(g, d1, d2, &across);
        if (c < resnor) {
            const KSV3_vec_3d w = (p1 - p2) - d2.vec_3d() * dot(p1 - p2, d2.vec_3d());
            const double size = length(w);
            if (size < resabs) {
                normal_dir = orthogonal(g, d2);
                q = 0.0;
            } else {
                if (kind == 2) {
                    orient(w, &normal_dir);
                } else {
                    KSV3_dir_3d w_dir;
                    normal(w, &w_dir);
                    KSV3_dir_3d containing;
                    common_normal(g, w_dir, d2, &containing);
                    normal_dir = containing;
                }
                q = freedoms_quality(g, 2.0, g1, g2);
            }
        } else {
            base = midpoint(p1, p2);
            normal_dir = across;
            q = c < float_limit / resnor ? 0.0 : c;
        }
    } else if (g1 == nullptr) {
        return not_computed;
    } else if (g2 != nullptr && directed(g1) && directed(g2)) {
        KSV3_dir_3d across;
        q = common_normal(g, g1->direction(), g2->direction(), &across);
        if (q < float_limit / resnor)
            return degenerate;
        base = midpoint(g1->value(), g2->value());
        normal_dir = across;
    } else if (!any_bit(g1, has_plane)) {
        return not_computed;
    } else {
        base = g1->value();
        normal_dir = g1->direction();
    }
    into_frame(transform, &base, &normal_dir);
    set_base_point(base);
    set_normal(normal_dir);
    *quality = q;
    return located;
}

double KSV3_internal_plane::construct(KSV3_geometry* g1, KSV3_geometry* g2, KSV3_geometry* g3, std::int32_t kind)
{
    set_construction(kind, g1, KSV3_ALIAS_CENTRE, g2, KSV3_ALIAS_CENTRE, g3, KSV3_ALIAS_CENTRE);
    double quality = 0.0;
    set_location(&quality, nullptr);
    return quality;
}

double KSV3_internal_plane::construct(KSV3_geo_data& data, bool flip)
{
    const std::int32_t n = data.numb();
    if (n == 0 || n > 3)
        return 0.0;
    std::int32_t kind = 1;
    KSV3_geometry* far[3] = {nullptr, nullptr, nullptr};
    for (std::int32_t i = 0; i < n; ++i) {
        const KSV3_bond_data& bond = data.bond(i);
        const dimension_type type = bond.dtype();
        if (type == PARALLEL) {
            kind = 3;
        } else if (type == AXIS_SYMMETRY) {
            kind = 5;
        } else if (type == SYMMETRY) {
            if (kind != 5)
                kind = 4;
        } else if (type != COINCIDENT) {
            return 0.0;
        }
        far[i] = bond.geom_f();
    }
    if (kind == 4 && flip)
        kind = 6;
    return construct(far[0], far[1], far[2], kind);
}

// ---- circles ----

double KSV3_internal_circle::construct(KSV3_geometry* g1, KSV3_geometry* g2)
{
    KSV3_g3_globals* g = globals();
    if (!of_type(g1, KSV3_GT_CONE))
        return 0.0;
    if (g2 == nullptr) {
        // Where the cone's base lies.
        set_centre(g1->value());
        set_axis(g1->direction());
        set_radius(g1->cone_radius());
        return 1.0;
    }
    if (!of_type(g2, KSV3_GT_TORUS) ||
        !g1->coincident(KSV3_ALIAS_CENTRE, *g2, KSV3_ALIAS_CENTRE, KSV3_current_accuracy(), nullptr))
        return 0.0;
    // Where the cone touches the coaxial torus: the turning point seeded on
    // the outside of the tube, else on its inside.
    const KSV3_ray_3d axis(g2->value(), g2->direction());
    const KSV3_vec_3d across = orthogonal(g, g2->direction()).vec_3d();
    const KSV3_con_3d cone(g1);
    const KSV3_tor_3d torus(g2);
    KSV3_value_help_point on_cone(g, cone);
    on_cone.set_value(KSV3_vec_3d(cone.centre()) + across * cone.radius());
    KSV3_value_help_point on_torus(g, torus);
    on_torus.set_value(KSV3_vec_3d(torus.centre()) + across * (torus.major_radius() + torus.minor_radius()));
    if (!g1->turning_point(&on_cone, *g2, &on_torus, &on_cone, &on_torus, KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE, nullptr))
        return 0.0;
    const double resabs = g->resabs();
    KSV3_vec_3d touch = on_torus.vector();
    if (length(on_cone.vector() - touch) >= resabs) {
        const KSV3_vec_3d tube_centre = KSV3_vec_3d(torus.centre()) + across * torus.major_radius();
        on_torus.set_value(2.0 * tube_centre - touch);
        if (!g1->turning_point(&on_cone, *g2, &on_torus, &on_cone, &on_torus, KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE,
                               nullptr) ||
            length(on_cone.vector() - on_torus.vector()) >= resabs)
            return 0.0;
        touch = on_torus.vector();
    }
    const KSV3_vec_3d centre = axis.projected_vec(g, touch);
    set_centre(centre);
    set_radius(length(touch - centre));
    return 1.0;
}
