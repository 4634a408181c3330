#include "solid/geometry/placement/con_placement.h"

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/dir_from_angle_bond.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/placement/con_cases.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/geo_data.h"
#include "solid/index/line_plane_placement.h"
#include "solid/index/order_bonds.h"
#include "solid/index/really_well_defined.h"
#include "solid/index/single_root.h"
#include "solid/index/surface_placement.h"
#include "solid/resolve/undoable_transform.h"

#include <cmath>
#include <numbers>

namespace {

constexpr std::int32_t no_bonds_status = 2;
constexpr std::int32_t not_handled = -4;
constexpr std::int32_t no_solution = -7;
constexpr double not_analytic_index = -1.0;
constexpr double not_resolvable_index = -3.0;
constexpr double conditioned_index = 1.0;
// A cone's reference circle moves rigidly with five freedoms: moving along
// and turning about its own axis changes nothing.
constexpr std::int32_t cone_freedoms = 5;
// The far end counts only by its direction.
constexpr std::int32_t bare_direction = 25;
constexpr std::int32_t angle_type = 1;
constexpr std::int32_t distance_type = 0;

// The configurations of the tree, each with its comp, index and root.
enum class con_row {
    fail,              // -4, -1, no branches
    fail_surface_root, // -4, -1, the surface root
    circle_second,     // -4, the surface index, no branches
    single_bond,       // the line routines for a concentric bond, else the surface ones
    line,
    surface,
    apex_points,
    two_lines,
    image,
    mirror,
    set,
    one_angle,
    plane_distances,
    two_angles,
    transformed_point,
    mirrored_cone,
    perpendicular_line,
    plane_alias,
    one_plane,
    parallel_cone,
    axis_point,
    axis_circle,
    axis_plane,
    axis_two_tori,
    axis_cone,
    axis_plane_point,
    two_planes,
    tangent_cone,
    cone_plane
};

bool is(std::int32_t t, std::int32_t a, std::int32_t b) noexcept
{
    return t == a || t == b;
}

std::int32_t ct(const KSV3_geo_data& data, std::int32_t i)
{
    return data.cbond(i).gtype_f();
}

std::int32_t at(const KSV3_geo_data& data, std::int32_t i)
{
    return data.cbond(i).applies_to();
}

// The known geometries of bonds first to last share a line class.
bool one_line_class(const KSV3_geo_data& data, std::int32_t first, std::int32_t last)
{
    const KSV3_geometry* g0 = data.cbond(first).geom_f();
    if (g0 == nullptr || g0->line_class() < 0)
        return false;
    for (std::int32_t i = first + 1; i <= last; ++i) {
        const KSV3_geometry* gi = data.cbond(i).geom_f();
        if (gi == nullptr || gi->line_class() != g0->line_class())
            return false;
    }
    return true;
}

// Two geometries in one direction class.
bool logically_parallel(const KSV3_geometry* a, const KSV3_geometry* b)
{
    return a != nullptr && b != nullptr && a->direction_class() >= 0 && a->direction_class() == b->direction_class();
}

con_row axis_line_row(const KSV3_geo_data& data)
{
    const std::int32_t n = data.numb();
    const KSV3_bond_data& b2 = data.cbond(2);
    if (!data.cbond(1).effective_concentric())
        return con_row::fail;
    if (n == 3) {
        switch (ct(data, 2)) {
        case KSV3_GT_POINT:
            return con_row::axis_point;
        case KSV3_GT_CIRCLE:
            return b2.dtype() == COINCIDENT ? con_row::axis_circle : con_row::fail;
        case KSV3_GT_PLANE:
            return b2.to() == KSV3_ALIAS_WHOLE ? con_row::axis_plane : con_row::fail;
        case KSV3_GT_CONE:
            return one_line_class(data, 1, 2) ? con_row::axis_cone : con_row::fail;
        default:
            return con_row::fail;
        }
    }
    if (n == 4 && ct(data, 2) == KSV3_GT_TORUS && ct(data, 3) == KSV3_GT_TORUS && b2.dtype() == TANGENT &&
        data.cbond(3).dtype() == TANGENT && one_line_class(data, 1, 3) && data.radius_free(0))
        return con_row::axis_two_tori;
    return con_row::fail;
}

// Bond 0 of compute type plane: a plane, or an angle-like bond.
con_row plane_row(const KSV3_geo_data& data)
{
    const std::int32_t n = data.numb();
    const KSV3_bond_data& b0 = data.cbond(0);
    const bool a1 = b0.effective_angle();
    if (n == 1)
        return a1 ? con_row::one_angle : con_row::surface;
    const KSV3_bond_data& b1 = data.cbond(1);
    if (!a1)
        return n == 2 && ct(data, 1) == KSV3_GT_PLANE && b0.effective_type() == distance_type &&
                       b1.effective_type() == distance_type
                   ? con_row::plane_distances
                   : con_row::fail;
    if (n == 2) {
        if (b1.effective_type() == angle_type)
            return con_row::two_angles;
        if (b1.defined_by_transform())
            return con_row::transformed_point;
        if (b1.dtype() == SYMMETRY)
            return con_row::mirrored_cone;
        if (b1.effective_concentric())
            return con_row::line;
        if (is(ct(data, 1), KSV3_GT_LINE, KSV3_GT_CYLINDER))
            return con_row::perpendicular_line;
        if (ct(data, 1) == KSV3_GT_PLANE) {
            if (at(data, 1) == KSV3_GT_PLANE)
                return con_row::plane_alias;
            return at(data, 1) == KSV3_GT_CONE ? con_row::one_plane : con_row::fail;
        }
        return ct(data, 1) == KSV3_GT_CONE ? con_row::parallel_cone : con_row::fail;
    }
    switch (ct(data, 1)) {
    case KSV3_GT_LINE:
        return axis_line_row(data);
    case KSV3_GT_PLANE:
        if (n != 3)
            return con_row::fail;
        if (at(data, 1) == KSV3_GT_LINE && ct(data, 2) == KSV3_GT_POINT)
            return con_row::axis_plane_point;
        if (ct(data, 2) == KSV3_GT_PLANE && at(data, 1) == KSV3_GT_CONE && at(data, 2) == KSV3_GT_CONE &&
            data.radius_free(0))
            return con_row::two_planes;
        if (at(data, 1) == KSV3_GT_LINE && ct(data, 2) == KSV3_GT_CONE)
            return con_row::tangent_cone;
        return con_row::fail;
    case KSV3_GT_CONE:
        return n == 3 && ct(data, 2) == KSV3_GT_PLANE && at(data, 1) == KSV3_GT_CONE && at(data, 2) == KSV3_GT_CONE
                   ? con_row::cone_plane
                   : con_row::fail;
    default:
        return con_row::fail;
    }
}

// The configuration of the ordered bonds.
con_row row_of(const KSV3_geo_data& data)
{
    const std::int32_t n = data.numb();
    const KSV3_bond_data& b0 = data.cbond(0);
    switch (ct(data, 0)) {
    case KSV3_GT_POINT:
    case KSV3_GT_SPHERE:
        if (n == 1)
            return con_row::single_bond;
        if (n > 2)
            return con_row::fail;
        if (is(ct(data, 1), KSV3_GT_POINT, KSV3_GT_SPHERE))
            return con_row::apex_points;
        return is(ct(data, 1), KSV3_GT_CIRCLE, KSV3_GT_TORUS) ? con_row::fail : con_row::fail_surface_root;
    case KSV3_GT_LINE:
    case KSV3_GT_CYLINDER:
        if (n == 1)
            return b0.dtype() == COINCIDENT ? con_row::fail : con_row::single_bond;
        return n == 2 && is(ct(data, 1), KSV3_GT_LINE, KSV3_GT_CYLINDER) ? con_row::two_lines : con_row::fail;
    case KSV3_GT_CIRCLE:
    case KSV3_GT_TORUS:
        if (n == 1)
            return con_row::single_bond;
        return n == 2 && ct(data, 1) != KSV3_GT_TORUS ? con_row::circle_second : con_row::fail;
    case KSV3_GT_CONE:
        if (b0.defined_by_transform())
            return con_row::image;
        if (b0.effective_concentric())
            return con_row::line;
        if (b0.dtype() == SYMMETRY && n == 1)
            return con_row::mirror;
        return n > 1 ? con_row::fail : con_row::surface;
    case KSV3_GT_SET:
        return con_row::set;
    case KSV3_GT_PLANE:
        return plane_row(data);
    default:
        return con_row::surface;
    }
}

// The rows that hand the cone to the line or the surface placement.
bool to_line(con_row row, const KSV3_geo_data& data)
{
    return row == con_row::line || (row == con_row::single_bond && data.cbond(0).effective_concentric());
}

bool to_surface(con_row row, const KSV3_geo_data& data)
{
    return row == con_row::surface || (row == con_row::single_bond && !data.cbond(0).effective_concentric());
}

// Every bond fixes only a direction or acts on the cone's axis.
bool seen_as_axis(const KSV3_geo_data& data)
{
    for (std::int32_t i = 0; i < data.numb(); ++i) {
        const KSV3_bond_data& bond = data.cbond(i);
        if (!bond.effective_angle() && bond.to() != KSV3_ALIAS_CENTRE)
            return false;
    }
    return true;
}

std::int32_t constraint_sum(const KSV3_geo_data& data)
{
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < data.numb(); ++i)
        sum += data.cbond(i).n_constraints();
    return sum;
}

KSV3_pla_3d plane_of(const KSV3_geometry* geometry)
{
    return KSV3_pla_3d(geometry->value(), geometry->direction());
}

// The centre where the known cone has the working radius, mirrored in the
// symmetry bond's plane.
KSV3_vec_3d mirrored_centre(KSV3_g3_globals* g, const KSV3_bond_data& symmetry, const KSV3_con_3d& working)
{
    const KSV3_con_3d known(symmetry.geom_f());
    return mirror(known.point_from_radius(g, working.radius()), g, plane_of(symmetry.third()));
}

// The rules the tree decides itself; 1.
std::int32_t mirror_rule(KSV3_g3_globals* g, KSV3_con_3d& working, const KSV3_bond_data& b0,
                         KSV3_current_accuracy accuracy)
{
    const KSV3_con_3d known(b0.geom_f());
    const KSV3_pla_3d plane = plane_of(b0.third());
    working.set_direction(g, known.direction().mirror(g, *plane.dir()));
    working.set_centre(mirrored_centre(g, b0, working));
    accuracy.cap_level();
    return 1;
}

std::int32_t image_rule(KSV3_g3_globals* g, KSV3_con_3d& working, const KSV3_bond_data& b0, const KSV3_bond_data& b1,
                        KSV3_current_accuracy accuracy)
{
    KSV3_dir_3d axis = working.direction();
    KSV3_dir_from_angle_bond(g, &axis, b0, accuracy);
    working.set_direction(g, axis);
    KSV3_vec_3d centre = *b1.pvec_f();
    b1.positioning_transform().apply(centre);
    working.set_centre(centre);
    accuracy.cap_level();
    return 1;
}

std::int32_t mirrored_cone_rule(KSV3_g3_globals* g, KSV3_con_3d& working, const KSV3_bond_data& b0,
                                const KSV3_bond_data& b1, KSV3_current_accuracy accuracy)
{
    KSV3_dir_3d axis = working.direction();
    KSV3_dir_from_angle_bond(g, &axis, b0, accuracy);
    working.set_direction(g, axis);
    working.set_centre(mirrored_centre(g, b1, working));
    accuracy.cap_level();
    return 1;
}

// The cone moved onto its known set's transform; 1.
std::int32_t set_rule(KSV3_geo_data& data, KSV3_current_accuracy accuracy)
{
    const KSV3_transform_3d t = data.cbond(0).geom_f()->transform();
    data.geometry()->set_at_identity();
    data.geometry()->concatenate_transform(t, KSV3_REASON_PLACED);
    accuracy.cap_level();
    return 1;
}

// A case run on the geometry's axis ray; the working axis and centre are
// taken from the ray.
template <class place> std::int32_t on_axis_ray(KSV3_g3_globals* g, KSV3_con_3d& working, place&& p)
{
    KSV3_ray_3d axis = *working.ray();
    const std::int32_t status = p(axis);
    working.set_direction(g, *axis.dir());
    working.set_centre(axis.point());
    return status;
}

// A case routine's answer for the ordered bonds, before the finishing step.
std::int32_t case_comp(const KSV3_perpendicular_table& table, con_row row, KSV3_geo_data& data, KSV3_con_3d& working,
                       KSV3_current_accuracy accuracy)
{
    KSV3_g3_globals* g = data.globals();
    const KSV3_bond_data& b0 = data.cbond(0);
    switch (row) {
    case con_row::apex_points:
        return KSV3_con_apex_points_comp(g, working, data, accuracy);
    case con_row::two_lines:
        return KSV3_con_two_lines_comp(g, working, data, accuracy);
    case con_row::image:
        data.set_free_freedoms(0);
        return KSV3_con_image_comp(g, working, data, accuracy);
    case con_row::mirror:
        return mirror_rule(g, working, b0, accuracy);
    case con_row::one_angle: {
        KSV3_dir_3d axis = working.direction();
        const std::int32_t status = KSV3_dir_from_angle_bond(g, &axis, b0, accuracy);
        working.set_direction(g, axis);
        return status;
    }
    case con_row::plane_distances:
        return KSV3_con_plane_distances_comp(g, working, data, accuracy);
    case con_row::two_angles: {
        const KSV3_bond_data& b1 = data.cbond(1);
        KSV3_dir_3d axis = working.direction();
        const std::int32_t status =
            KSV3_dir_from_two_angle_bonds(g, table, &axis, b0.dir_f(), b1.dir_f(), b0.value(), b1.value(), b0.minimum(),
                                          b1.minimum(), data.root(), accuracy);
        if (status >= 1)
            working.set_direction(g, axis);
        return status;
    }
    case con_row::transformed_point:
        return image_rule(g, working, b0, data.cbond(1), accuracy);
    case con_row::mirrored_cone:
        return mirrored_cone_rule(g, working, b0, data.cbond(1), accuracy);
    case con_row::perpendicular_line:
        return on_axis_ray(
            g, working, [&](KSV3_ray_3d& axis) { return KSV3_con_perpendicular_line_comp(g, axis, data, accuracy); });
    case con_row::plane_alias:
        return KSV3_con_plane_alias_comp(g, working, data, accuracy);
    case con_row::one_plane:
        return KSV3_con_plane_comp(g, working, data, accuracy);
    case con_row::parallel_cone:
        return on_axis_ray(g, working,
                           [&](KSV3_ray_3d& axis) { return KSV3_con_parallel_cone_comp(g, axis, data, accuracy); });
    case con_row::axis_point:
        return KSV3_con_axis_point_comp(g, working, data, accuracy);
    case con_row::axis_circle:
        return KSV3_con_axis_circle_comp(g, working, data, accuracy);
    case con_row::axis_plane:
        return KSV3_con_axis_plane_comp(g, working, data, accuracy);
    case con_row::axis_two_tori:
        return KSV3_con_axis_two_tori_comp(g, working, data, accuracy);
    case con_row::axis_cone:
        return KSV3_con_axis_cone_comp(g, working, data, accuracy);
    case con_row::axis_plane_point:
        return KSV3_con_axis_plane_point_comp(g, working, data, accuracy);
    case con_row::two_planes:
        return KSV3_con_two_planes_comp(g, working, data, accuracy);
    case con_row::tangent_cone: {
        // The case takes its bonds as 0, 2, 1.
        data.swap_indices(1, 2);
        const std::int32_t status = KSV3_con_tangent_cone_comp(g, working, data, accuracy);
        data.swap_indices(1, 2);
        return status;
    }
    case con_row::cone_plane:
        return KSV3_con_cone_plane_comp(g, working, data, accuracy);
    default:
        return not_handled;
    }
}

} // namespace

void KSV3_con_order_bonds(KSV3_geo_data& data)
{
    KSV3_order_bonds(data);
}

bool KSV3_con_really_well_defined(KSV3_geo_data& data, KSV3_rwd_record* record)
{
    const std::int32_t n = data.numb();
    if (n < 2)
        return true;
    for (std::int32_t i = 1; i < n; ++i)
        for (std::int32_t j = i; j > 0 && data.cbond(j).order_before(data.cbond(j - 1), true); --j)
            data.swap_indices(j - 1, j);
    KSV3_g3_globals* g = data.globals();
    const KSV3_bond_data& b0 = data.cbond(0);
    const KSV3_bond_data& b1 = data.cbond(1);
    if (b0.gtype_f() != bare_direction)
        return false;
    if (b1.gtype_f() == bare_direction) {
        if (b0.dir_f().parallel(g, b1.dir_f(), KSV3_current_accuracy(), nullptr, 0.0))
            record->degenerate = true;
        return false;
    }
    if (is(b1.gtype_f(), KSV3_GT_LINE, KSV3_GT_CIRCLE) && n >= 4 && ct(data, 2) == KSV3_GT_CIRCLE &&
        ct(data, 3) == KSV3_GT_CIRCLE) {
        if (data.cbond(2).pcir_f()->coincident(g, *data.cbond(3).pcir_f(), KSV3_current_accuracy(), nullptr))
            record->degenerate = true;
        return true;
    }
    return false;
}

std::int32_t KSV3_con_comp(const KSV3_perpendicular_table& table, KSV3_geo_data& data, KSV3_current_accuracy accuracy)
{
    if (data.numb() == 0)
        return no_bonds_status;
    if (seen_as_axis(data))
        return KSV3_line_comp(table, data, accuracy);
    KSV3_con_order_bonds(data);
    const con_row row = row_of(data);
    if (to_line(row, data))
        return KSV3_line_comp(table, data, accuracy);
    if (to_surface(row, data))
        return KSV3_surface_comp(table, data, accuracy);
    if (row == con_row::set)
        return set_rule(data, accuracy);
    KSV3_g3_globals* g = data.globals();
    KSV3_geometry* geometry = data.geometry();
    const KSV3_con_3d start(geometry);
    KSV3_con_3d working = start;
    const std::int32_t status = case_comp(table, row, data, working, accuracy);
    // A partly built frame is applied too: the next stage starts from it.
    if (status >= 1 || status == no_solution) {
        KSV3_transform_3d t;
        KSV3_find_transform(g, &t, start.centre(), start.direction(), working.centre(), working.direction());
        geometry->concatenate_transform(t, KSV3_REASON_PLACED);
        geometry->set_half_angle(working.half_angle());
    }
    return status;
}

KSV3_s_index_data KSV3_con_index(const KSV3_perpendicular_table& table, KSV3_geo_data& data)
{
    if (data.numb() == 0)
        return KSV3_s_index_data(KSV3_always_computable_index);
    if (seen_as_axis(data))
        return KSV3_line_index(table, data);
    KSV3_con_order_bonds(data);
    KSV3_g3_globals* g = data.globals();
    const con_row row = row_of(data);
    if (to_line(row, data))
        return KSV3_line_index(table, data);
    if (to_surface(row, data) || row == con_row::circle_second)
        return KSV3_surface_index(table, data);
    const KSV3_bond_data& b0 = data.cbond(0);
    const auto when = [](bool c, double yes, double no) { return KSV3_s_index_data(c ? yes : no); };
    switch (row) {
    case con_row::apex_points:
    case con_row::image:
    case con_row::mirror:
    case con_row::set:
    case con_row::transformed_point:
    case con_row::mirrored_cone:
    case con_row::plane_alias:
        return KSV3_s_index_data(KSV3_always_computable_index);
    case con_row::two_lines:
        return KSV3_s_index_data(KSV3_con_two_lines_index(g, data));
    case con_row::one_angle:
        return KSV3_s_index_data(KSV3_dir_one_angle_index(g, b0));
    case con_row::plane_distances:
        return KSV3_s_index_data(KSV3_con_plane_distances_index(g, data));
    case con_row::two_angles:
        return KSV3_s_index_data(KSV3_dir_two_angles_index(g, table, b0, data.cbond(1)));
    case con_row::perpendicular_line:
        return when(b0.dtype() == PERPENDICULAR && b0.dir_f().logically_parallel(data.cbond(1).dir_f()),
                    KSV3_always_computable_index, not_analytic_index);
    case con_row::one_plane:
        return KSV3_s_index_data(KSV3_con_plane_index(g, data));
    case con_row::parallel_cone:
        return when(b0.dtype() == PARALLEL && logically_parallel(data.cbond(1).geom(), data.cbond(1).geom_f()),
                    conditioned_index, not_analytic_index);
    case con_row::axis_point:
    case con_row::axis_plane_point:
        return when(data.cbond(2).dtype() == COINCIDENT, KSV3_always_computable_index, not_analytic_index);
    case con_row::axis_circle:
        return when(b0.dtype() == PARALLEL, KSV3_always_computable_index, not_resolvable_index);
    case con_row::axis_plane:
        return when(data.radius_free(0) || data.cbond(2).n_constraints() == 1, conditioned_index, not_resolvable_index);
    case con_row::axis_two_tori:
        return KSV3_s_index_data(std::fabs(data.geometry()->cone_half_angle()) / std::numbers::pi);
    case con_row::axis_cone:
        return when(b0.dtype() == PARALLEL, KSV3_always_computable_index, not_analytic_index);
    case con_row::two_planes:
        return KSV3_s_index_data(KSV3_con_two_planes_index(g, data));
    case con_row::tangent_cone:
        return KSV3_s_index_data(KSV3_con_tangent_cone_index(g, data));
    case con_row::cone_plane:
        return KSV3_s_index_data(KSV3_con_cone_plane_index(g, data));
    default:
        return KSV3_s_index_data(not_analytic_index);
    }
}

KSV3_root KSV3_con_root(const KSV3_perpendicular_table& table, KSV3_geo_data& data)
{
    const std::int32_t n = data.numb();
    if (n == 0) {
        data.set_free_freedoms(cone_freedoms);
        return KSV3_root();
    }
    const std::int32_t left = cone_freedoms - constraint_sum(data);
    if (seen_as_axis(data)) {
        KSV3_con_order_bonds(data);
        const KSV3_root root = KSV3_line_root(table, data);
        data.set_free_freedoms(left);
        return root;
    }
    KSV3_con_order_bonds(data);
    data.set_free_freedoms(left);
    std::int32_t not_angles = 0;
    for (std::int32_t i = 0; i < n; ++i)
        not_angles += data.cbond(i).effective_angle() ? 0 : 1;
    if (not_angles > 1)
        data.set_dynamic_undo(true);
    KSV3_g3_globals* g = data.globals();
    const con_row row = row_of(data);
    // The line and surface roots keep the free freedoms counted here.
    if (to_line(row, data)) {
        const KSV3_root root = KSV3_line_root(table, data);
        data.set_free_freedoms(left);
        return root;
    }
    if (to_surface(row, data) || row == con_row::fail_surface_root) {
        const KSV3_root root = KSV3_surface_root(table, data);
        data.set_free_freedoms(left);
        return root;
    }
    const KSV3_bond_data& b0 = data.cbond(0);
    switch (row) {
    case con_row::apex_points:
    case con_row::image:
    case con_row::mirror:
    case con_row::set:
    case con_row::one_angle:
    case con_row::transformed_point:
    case con_row::mirrored_cone:
    case con_row::perpendicular_line:
    case con_row::plane_alias:
    case con_row::parallel_cone:
    case con_row::axis_circle:
    case con_row::axis_cone:
    case con_row::tangent_cone:
        return KSV3_root();
    case con_row::two_lines:
        return KSV3_con_two_lines_root(g, data);
    case con_row::plane_distances:
    case con_row::two_angles:
        return KSV3_dir_two_angles_root(g, b0.pdir() != nullptr ? *b0.pdir() : b0.dir_f(), b0.dir_f(),
                                        data.cbond(1).dir_f());
    case con_row::one_plane:
        return KSV3_con_plane_root(g, data);
    case con_row::axis_point:
        return data.cbond(2).dtype() == COINCIDENT ? KSV3_single_root() : KSV3_not_analytic_root();
    case con_row::axis_plane:
        data.set_free_freedoms(0);
        return KSV3_single_root();
    case con_row::axis_two_tori:
        return KSV3_con_axis_two_tori_root(g, data);
    case con_row::axis_plane_point:
        return data.cbond(2).dtype() == COINCIDENT ? KSV3_root() : KSV3_not_analytic_root();
    case con_row::two_planes:
        data.set_free_freedoms(1);
        return KSV3_con_two_planes_root(g, data);
    case con_row::cone_plane:
        data.set_free_freedoms(1);
        return KSV3_con_cone_plane_root(g, data);
    default:
        return KSV3_not_analytic_root();
    }
}
