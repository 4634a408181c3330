#include "solid/geometry/placement/cir_placement.h"

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/placement/cir_case_families.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/geo_data.h"
#include "solid/index/computation_status.h"
#include "solid/index/line_plane_placement.h"
#include "solid/index/order_bonds.h"
#include "solid/index/single_root.h"
#include "solid/resolve/undoable_transform.h"

#include <initializer_list>

namespace {

// Placement statuses and indices used here.
constexpr std::int32_t no_bonds_status = 2;
constexpr std::int32_t not_handled = -4;
constexpr std::int32_t degenerate = -6;
constexpr std::int32_t no_solution = -7;
constexpr double not_analytic_index = -1.0;
constexpr double not_resolvable_index = -3.0;
// More bonds than this cannot be resolved by an index.
constexpr std::int32_t max_indexed_bonds = 5;
// Freedoms of a circle: plane position and normal, centre in the plane; one
// more when the radius is free.
constexpr std::int32_t circle_freedoms = 5;
// A plane has three freedoms, a line four.
constexpr std::int32_t plane_freedoms = 3;
constexpr std::int32_t line_freedoms = 4;
constexpr std::int32_t angle_family_type = 1;

enum class bond_class { image, angle, axis, circle, plane, other };

bool one_of(std::int32_t x, std::initializer_list<std::int32_t> set) noexcept
{
    for (const std::int32_t s : set)
        if (x == s)
            return true;
    return false;
}

bond_class class_of(const KSV3_bond_data& bond) noexcept
{
    if (one_of(bond.effective_type(), {16, 57, 103}))
        return bond_class::image;
    if (bond.effective_angle())
        return bond_class::angle;
    switch (bond.applies_to()) {
    case KSV3_GT_LINE:
        return bond_class::axis;
    case KSV3_GT_CIRCLE:
    case KSV3_GT_TORUS:
        return bond_class::circle;
    case KSV3_GT_PLANE:
        return bond_class::plane;
    default:
        return bond_class::other;
    }
}

// A bond whose dimension type no circle placement handles: curvature and
// derivative constraints.
bool unsupported(const KSV3_geo_data& data)
{
    for (std::int32_t i = 0; i < data.numb(); ++i)
        if (one_of(data.cbond(i).dtype(), {20, 21, 22, 59, 107, 108, 109, 110, 111, 127}))
            return true;
    return false;
}

std::int32_t freedoms_of(const KSV3_geo_data& data) noexcept
{
    return circle_freedoms + (data.radius_free(0) ? 1 : 0);
}

// The three groups of one call, each able to take every bond.
struct cir_groups {
    cir_groups(KSV3_geo_data& data, const KSV3_root* axis_root, const KSV3_root* plane_root)
        : plane(data.globals(), data.geometry(), KSV3_ALIAS_PLANE, plane_root),
          axis(data.globals(), data.geometry(), KSV3_ALIAS_CENTRE, axis_root),
          circle(data.globals(), data.geometry(), KSV3_ALIAS_RIGID, nullptr)
    {
        for (KSV3_geo_data* group : {&plane, &axis, &circle})
            group->set_jiggled_compute(data.jiggled_compute());
        circle.set_internal_freedom_free(data.radius_free(0), 0);
    }

    // Whole: every bond to the circle group. Split: angle bonds to both
    // plane and axis groups, the rest by the form they act on; bonds on the
    // centre point are dropped.
    void load(const KSV3_geo_data& data, bool whole)
    {
        for (std::int32_t i = 0; i < data.numb(); ++i) {
            if (whole) {
                circle.load(data, i);
                continue;
            }
            const KSV3_bond_data& bond = data.cbond(i);
            if (class_of(bond) == bond_class::angle) {
                plane.load(data, i);
                axis.load(data, i);
            } else if (bond.applies_to() == KSV3_GT_PLANE) {
                plane.load(data, i);
            } else if (bond.applies_to() == KSV3_GT_LINE) {
                axis.load(data, i);
            } else if (bond.applies_to() == KSV3_GT_CIRCLE) {
                circle.load(data, i);
            }
        }
    }

    KSV3_geo_data plane;
    KSV3_geo_data axis;
    KSV3_geo_data circle;
};

bool angle_family(const KSV3_geo_data& group)
{
    return group.cbond(0).effective_type() == angle_family_type;
}

// Places the axis and the plane on their own and gives the circle the
// axis's direction as its normal and their meeting point as its centre. The
// geometry ends where it started.
std::int32_t place_plane_and_axis(const KSV3_perpendicular_table& table, KSV3_geo_data& data,
                                  const KSV3_cir_bond_classes& classes, cir_groups& groups, KSV3_cir_3d& circle,
                                  std::int32_t* plane_status, std::int32_t* line_status, KSV3_current_accuracy accuracy)
{
    KSV3_geometry* geometry = data.geometry();
    const KSV3_transform_3d saved = geometry->transform();
    const auto read_axis = [&] { return KSV3_ray_3d(geometry->value(), geometry->direction()); };
    const auto read_plane = [&] { return KSV3_pla_3d(geometry->value(), geometry->direction()); };
    KSV3_ray_3d axis;
    KSV3_pla_3d plane;
    if (classes.axis_first()) {
        *line_status = KSV3_line_comp(table, groups.axis, accuracy);
        axis = read_axis();
        // A plane group that fixes the plane alone starts from where the
        // geometry was; otherwise from the axis just placed.
        if (classes.angle + classes.plane >= plane_freedoms)
            geometry->set_transform(saved);
        *plane_status = KSV3_plane_comp(table, groups.plane, accuracy);
        plane = read_plane();
    } else {
        *plane_status = KSV3_plane_comp(table, groups.plane, accuracy);
        plane = read_plane();
        *line_status = KSV3_line_comp(table, groups.axis, accuracy);
        axis = read_axis();
    }
    geometry->set_transform(saved);
    circle.set_direction(data.globals(), *axis.dir());
    KSV3_vec_3d centre;
    if (plane.intersect_ray(data.globals(), &centre, axis, KSV3_current_accuracy()) != 0)
        return no_solution;
    circle.set_centre(centre);
    return 1;
}

// Moves the geometry from its circle at the start to the circle placed, and
// gives it the new radius.
std::int32_t apply(KSV3_geo_data& data, const KSV3_cir_3d& start, const KSV3_cir_3d& placed)
{
    KSV3_g3_globals* g = data.globals();
    KSV3_transform_3d t;
    KSV3_find_transform(g, &t, start.centre(), start.x_axis(), start.y_axis(), start.direction(), placed.centre(),
                        placed.x_axis(), placed.y_axis(), placed.direction());
    data.geometry()->concatenate_transform(t, KSV3_REASON_PLACED);
    if (placed.radius() < g->resabs())
        return degenerate;
    data.geometry()->set_radius(placed.radius());
    return 1;
}

} // namespace

bool KSV3_cir_bond_classes::image() const noexcept
{
    return (plane_fixed && (axis_fixed || axis == 2)) || (!plane_fixed && axis_fixed && plane == 1);
}

bool KSV3_cir_bond_classes::whole() const noexcept
{
    return circle > 0 || (angle + plane < plane_freedoms && angle + axis < line_freedoms && plane > 0 && axis > 0);
}

bool KSV3_cir_bond_classes::axis_first() const noexcept
{
    return angle + axis >= line_freedoms || axis > plane;
}

KSV3_cir_bond_classes KSV3_classify_cir_bonds(const KSV3_geo_data& data)
{
    KSV3_cir_bond_classes c;
    for (std::int32_t i = 0; i < data.numb(); ++i) {
        const KSV3_bond_data& bond = data.cbond(i);
        const std::int32_t n = bond.n_constraints();
        switch (class_of(bond)) {
        case bond_class::image: {
            const KSV3_geometry_type a = bond.applies_to();
            const bool both = a == KSV3_GT_CIRCLE || a == KSV3_GT_TORUS;
            c.axis_fixed = c.axis_fixed || both || a == KSV3_GT_LINE;
            c.plane_fixed = c.plane_fixed || both || a == KSV3_GT_PLANE;
            break;
        }
        case bond_class::angle:
            c.angle += n;
            break;
        case bond_class::axis:
            c.axis += n;
            break;
        case bond_class::circle:
            c.circle += n;
            break;
        case bond_class::plane:
            c.plane += n;
            break;
        case bond_class::other:
            break;
        }
    }
    return c;
}

std::int32_t KSV3_cir_comp(const KSV3_perpendicular_table& table, KSV3_geo_data& data, KSV3_current_accuracy accuracy)
{
    if (data.numb() == 0)
        return no_bonds_status;
    if (unsupported(data))
        return not_handled;
    const KSV3_cir_bond_classes classes = KSV3_classify_cir_bonds(data);
    if (classes.image())
        return KSV3_cir_image_comp(data, accuracy);
    KSV3_g3_globals* g = data.globals();
    const KSV3_cir_3d start(data.geometry());
    KSV3_cir_3d circle = start;
    std::int32_t plane_status = 1;
    std::int32_t line_status = 1;
    const bool whole = classes.whole();
    KSV3_root axis_root;
    KSV3_root plane_root;
    if (!whole) {
        if (data.root().number() == -3)
            return not_handled;
        if (data.root().number() < 0)
            return no_solution;
        data.root().split_roots(&axis_root, &plane_root);
    }
    cir_groups groups(data, &axis_root, &plane_root);
    groups.load(data, whole);
    if (!whole) {
        const std::int32_t met =
            place_plane_and_axis(table, data, classes, groups, circle, &plane_status, &line_status, accuracy);
        if (met < 1)
            return met;
    }
    groups.circle.set_root(data.root());
    KSV3_order_bonds(groups.circle);
    std::int32_t circle_status = 1;
    if (groups.circle.numb() > 0)
        circle_status = angle_family(groups.circle) ? KSV3_cir_angle_comp(g, table, circle, groups.circle, accuracy)
                                                    : KSV3_cir_distance_comp(g, table, circle, groups.circle, accuracy);
    const std::int32_t status = KSV3_combine_status(circle_status, KSV3_combine_status(plane_status, line_status));
    if (status < 1)
        return status;
    const std::int32_t applied = apply(data, start, circle);
    return applied < 1 ? applied : status;
}

KSV3_s_index_data KSV3_cir_index(const KSV3_perpendicular_table& table, bool flag, KSV3_geo_data& data)
{
    if (unsupported(data))
        return KSV3_s_index_data(not_analytic_index);
    if (data.numb() == 0)
        return KSV3_s_index_data(KSV3_always_computable_index);
    if (data.numb() > max_indexed_bonds)
        return KSV3_s_index_data(not_resolvable_index);
    const KSV3_cir_bond_classes classes = KSV3_classify_cir_bonds(data);
    if (classes.image())
        return KSV3_cir_image_index(data);
    KSV3_g3_globals* g = data.globals();
    const bool whole = classes.whole();
    cir_groups groups(data, nullptr, nullptr);
    groups.load(data, whole);
    KSV3_s_index_data index(KSV3_always_computable_index);
    if (!whole) {
        if (classes.angle + classes.axis < line_freedoms && classes.axis <= classes.plane) {
            const KSV3_s_index_data plane = KSV3_plane_index(table, flag, groups.plane);
            index = KSV3_line_index(table, groups.axis);
            index.combine(g, plane);
        } else {
            index = KSV3_line_index(table, groups.axis);
            index.combine(g, KSV3_plane_index(table, flag, groups.plane));
        }
    }
    const KSV3_cir_3d circle(data.geometry());
    KSV3_order_bonds(groups.circle);
    if (groups.circle.numb() > 0)
        index.combine(g, angle_family(groups.circle) ? KSV3_cir_angle_index(g, table, flag, circle, groups.circle)
                                                     : KSV3_cir_distance_index(g, circle, groups.circle));
    return index;
}

KSV3_root KSV3_cir_root(const KSV3_perpendicular_table& table, KSV3_geo_data& data)
{
    if (unsupported(data))
        return KSV3_not_analytic_root();
    if (data.numb() == 0) {
        data.set_free_freedoms(freedoms_of(data));
        return KSV3_root();
    }
    const KSV3_cir_bond_classes classes = KSV3_classify_cir_bonds(data);
    if (classes.image())
        return KSV3_cir_image_root(data);
    data.set_free_freedoms(freedoms_of(data) - classes.angle - classes.axis - classes.plane - classes.circle);
    const bool whole = classes.whole();
    cir_groups groups(data, nullptr, nullptr);
    groups.load(data, whole);
    if (!whole) {
        KSV3_root line_root;
        KSV3_root plane_root;
        if (classes.axis_first()) {
            line_root = KSV3_line_root(table, groups.axis);
            plane_root = KSV3_plane_root(table, groups.plane);
        } else {
            plane_root = KSV3_plane_root(table, groups.plane);
            line_root = KSV3_line_root(table, groups.axis);
        }
        // The axis stands perpendicular to the plane: two freedoms shared.
        data.set_free_freedoms(groups.axis.free_freedoms() + groups.plane.free_freedoms() + classes.angle - 2 +
                               (data.radius_free(0) ? 1 : 0));
        return KSV3_root(line_root, plane_root);
    }
    data.set_dynamic_undo(true);
    groups.circle.set_free_freedoms(data.free_freedoms());
    KSV3_g3_globals* g = data.globals();
    const KSV3_cir_3d circle(data.geometry());
    KSV3_order_bonds(groups.circle);
    KSV3_root root;
    if (groups.circle.numb() > 0)
        root = angle_family(groups.circle) ? KSV3_cir_angle_root(g, table, circle, groups.circle)
                                           : KSV3_cir_distance_root(g, circle, groups.circle);
    data.set_free_freedoms(groups.circle.free_freedoms());
    return root;
}
