#include "solid/geometry/placement/cyl_placement.h"

#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/placement/cyl_free_radius_cases.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/geo_data.h"
#include "solid/index/line_plane_placement.h"
#include "solid/index/order_bonds.h"
#include "solid/index/ray_ap_placement.h"
#include "solid/index/single_root.h"
#include "solid/resolve/undoable_transform.h"

#include <algorithm>

namespace {

constexpr std::int32_t no_bonds_status = 2;
constexpr std::int32_t not_handled = -4;
constexpr std::int32_t degenerate = -6;
constexpr std::int32_t no_solution = -7;
constexpr double not_analytic_index = -1.0;
constexpr double not_resolvable_index = -3.0;
constexpr double conditioned_index = 1.0;
// The far end counts only by its direction.
constexpr auto bare_direction = static_cast<KSV3_geometry_type>(25);
constexpr std::int32_t angle_type = 1;
// An axis has four freedoms; a free radius one more.
constexpr std::int32_t axis_freedoms = 4;

// Which entry point the working copy of the bonds serves.
enum class copy_for { well_defined, comp, index, root };

bool surface_bond(const KSV3_bond_data& bond) noexcept
{
    return bond.applies_to() == KSV3_GT_CYLINDER;
}

bool coincident_or_tangent(const KSV3_bond_data& bond) noexcept
{
    return bond.dtype() == COINCIDENT || bond.dtype() == TANGENT;
}

// The bonds seen as bonds on the axis: a coincidence or tangency of the
// surface becomes a distance (remembering its type for comp and index). The
// flag is raised by a surface bond that is not angle-like.
struct working_copy {
    working_copy(KSV3_geo_data& data, copy_for use)
        : bonds(data.globals(), data.geometry(), data.alias_type(),
                use == copy_for::well_defined ? &data.root() : nullptr)
    {
        const bool for_lnk = data.globals()->solving_for_lnk();
        for (std::int32_t i = 0; i < data.numb(); ++i) {
            bonds.load(data, i);
            KSV3_bond_data& bond = bonds.bond(i);
            const bool surface = surface_bond(bond);
            free_radius_flag = free_radius_flag || (surface && bond.effective_type() != angle_type);
            switch (use) {
            case copy_for::well_defined:
                if (bond.effective_angle())
                    bond.load_gtype_f(bare_direction);
                if (surface && bond.dtype() == COINCIDENT)
                    bonds.set_dtype(i, DISTANCE);
                break;
            case copy_for::index:
                if (!for_lnk)
                    break;
                [[fallthrough]];
            case copy_for::comp:
                if (surface && coincident_or_tangent(bond))
                    bond.replace_dtype(DISTANCE);
                break;
            case copy_for::root:
                if (surface && coincident_or_tangent(bond))
                    bonds.set_dtype(i, DISTANCE);
                break;
            }
        }
    }

    KSV3_geo_data bonds;
    bool free_radius_flag = false;
};

bool first_is_angle(const KSV3_geo_data& data)
{
    return data.numb() > 0 && data.cbond(0).effective_type() == angle_type;
}

// The configurations of the free-radius family, by bond 1 and bond 2.
enum class fr_row {
    concentric_two,
    concentric_many,
    line_point,
    line_plane,
    line_cylinder,
    line_torus,
    line_other,
    plane_alone,
    plane_line,
    two_planes,
    plane_axis_plane,
    axis_plane_alone,
    cylinder_alone,
    two_cylinders,
    none
};

bool ties(const KSV3_bond_data& bond, KSV3_geometry_type own, KSV3_geometry_type known) noexcept
{
    return bond.applies_to() == own && bond.gtype_f() == known;
}

fr_row row_of(const KSV3_geo_data& data)
{
    const std::int32_t n = data.numb();
    const KSV3_bond_data& b1 = data.cbond(1);
    if (b1.gtype_f() == KSV3_GT_LINE && b1.effective_concentric()) {
        if (n == 2)
            return fr_row::concentric_two;
        if (n >= 4)
            return fr_row::concentric_many;
        switch (data.cbond(2).gtype_f()) {
        case KSV3_GT_POINT:
            return fr_row::line_point;
        case KSV3_GT_PLANE:
            return fr_row::line_plane;
        case KSV3_GT_CYLINDER:
            return fr_row::line_cylinder;
        case KSV3_GT_TORUS:
            return fr_row::line_torus;
        default:
            return fr_row::line_other;
        }
    }
    if (ties(b1, KSV3_GT_CYLINDER, KSV3_GT_PLANE)) {
        if (n == 2)
            return fr_row::plane_alone;
        if (n == 3) {
            const KSV3_bond_data& b2 = data.cbond(2);
            if (ties(b2, KSV3_GT_CYLINDER, KSV3_GT_LINE))
                return fr_row::plane_line;
            if (ties(b2, KSV3_GT_CYLINDER, KSV3_GT_PLANE))
                return fr_row::two_planes;
            if (ties(b2, KSV3_GT_LINE, KSV3_GT_PLANE))
                return fr_row::plane_axis_plane;
        }
        return fr_row::none;
    }
    if (ties(b1, KSV3_GT_LINE, KSV3_GT_PLANE) && n == 2)
        return fr_row::axis_plane_alone;
    if (ties(b1, KSV3_GT_CYLINDER, KSV3_GT_CYLINDER)) {
        if (n == 2)
            return fr_row::cylinder_alone;
        if (n == 3 && ties(data.cbond(2), KSV3_GT_CYLINDER, KSV3_GT_CYLINDER))
            return fr_row::two_cylinders;
    }
    return fr_row::none;
}

KSV3_root root_with_bits(std::int32_t bits)
{
    KSV3_root r;
    r.set_data(bits, 1, 0, 0, 0, 0, 0);
    return r;
}

// Both known geometries share a line class.
bool same_line_class(const KSV3_geometry* a, const KSV3_geometry* b)
{
    return a != nullptr && b != nullptr && a->line_class() >= 0 && a->line_class() == b->line_class();
}

// The known geometries of the three bonds share a direction class.
bool one_direction_class(const KSV3_geo_data& data)
{
    const KSV3_geometry* g0 = data.cbond(0).geom_f();
    const KSV3_geometry* g1 = data.cbond(1).geom_f();
    const KSV3_geometry* g2 = data.cbond(2).geom_f();
    if (g0 == nullptr || g1 == nullptr || g2 == nullptr || g0->direction_class() < 0)
        return false;
    return g0->direction_class() == g1->direction_class() && g1->direction_class() == g2->direction_class();
}

// The axis placed by a line case on a copy, written back.
template <class place> std::int32_t on_axis(KSV3_cyl_3d& cylinder, place&& p)
{
    KSV3_ray_3d axis = cylinder.axis();
    const std::int32_t status = p(&axis);
    cylinder.set_axis(axis);
    return status;
}

bool kept_free_radius_index(KSV3_g3_globals* g, const KSV3_s_index_data& index)
{
    return index.index_case() >= KSV3_S_INDEX_CASE_4 && !(index.value() < g->resnor());
}

} // namespace

std::int32_t KSV3_cyl_free_radius_comp(KSV3_g3_globals* g, const KSV3_perpendicular_table&, KSV3_cyl_3d& cylinder,
                                       bool* claim, KSV3_geo_data& data, KSV3_current_accuracy accuracy)
{
    *claim = true;
    const KSV3_bond_data& b0 = data.cbond(0);
    const KSV3_bond_data& b1 = data.cbond(1);
    const fr_row row = row_of(data);
    const KSV3_bond_data& b2 = data.numb() > 2 ? data.cbond(2) : b1;
    switch (row) {
    case fr_row::concentric_two:
    case fr_row::line_other:
        return not_handled;
    case fr_row::concentric_many:
        return no_solution;
    case fr_row::line_point:
        return KSV3_cyl_fr_axis_line_point(g, cylinder, b0, b1, b2, accuracy);
    case fr_row::line_plane:
        return KSV3_cyl_fr_axis_line_plane(g, cylinder, b0, b1, b2, accuracy);
    case fr_row::line_cylinder:
        return KSV3_cyl_fr_axis_line_cylinder(g, cylinder, b0, b1, b2, accuracy);
    case fr_row::line_torus:
        return KSV3_cyl_fr_axis_line_torus(g, cylinder, b0, b1, b2, accuracy);
    case fr_row::plane_alone:
    case fr_row::axis_plane_alone:
        return on_axis(cylinder, [&](KSV3_ray_3d* axis) { return KSV3_ray_ap_plane(g, axis, b0, b1, accuracy); });
    case fr_row::plane_line:
        return KSV3_cyl_fr_plane_line(g, cylinder, b0, b1, b2, accuracy);
    case fr_row::two_planes:
        return KSV3_cyl_fr_two_planes(g, cylinder, b0, b1, b2, accuracy);
    case fr_row::plane_axis_plane:
        return KSV3_cyl_fr_plane_axis_plane(g, cylinder, b0, b1, b2, accuracy);
    case fr_row::cylinder_alone:
        return on_axis(cylinder,
                       [&](KSV3_ray_3d* axis) { return KSV3_ray_ap_line(g, axis, b0, b1, data.root(), accuracy); });
    case fr_row::two_cylinders:
        return KSV3_cyl_fr_two_cylinders(g, cylinder, b0, b1, b2, accuracy);
    case fr_row::none:
        break;
    }
    *claim = false;
    return not_handled;
}

KSV3_s_index_data KSV3_cyl_free_radius_index(KSV3_g3_globals* g, const KSV3_perpendicular_table&, const KSV3_cyl_3d&,
                                             bool* claim, KSV3_geo_data& data)
{
    *claim = true;
    const KSV3_bond_data& b0 = data.cbond(0);
    const KSV3_bond_data& b1 = data.cbond(1);
    const fr_row row = row_of(data);
    const KSV3_bond_data& b2 = data.numb() > 2 ? data.cbond(2) : b1;
    switch (row) {
    case fr_row::concentric_two:
    case fr_row::line_other:
        return KSV3_s_index_data(not_analytic_index);
    case fr_row::concentric_many:
        return KSV3_s_index_data(not_resolvable_index);
    case fr_row::line_point:
        return KSV3_s_index_data(KSV3_cyl_fr_axis_line_point_index(g, b0, b1, b2));
    case fr_row::line_plane:
        return KSV3_s_index_data(KSV3_cyl_fr_axis_line_plane_index(g, b0, b1, b2));
    case fr_row::line_cylinder:
        return KSV3_s_index_data(conditioned_index);
    case fr_row::line_torus:
        return KSV3_s_index_data(same_line_class(b1.geom_f(), b2.geom_f()) ? conditioned_index : not_analytic_index);
    case fr_row::plane_alone:
    case fr_row::axis_plane_alone:
        return KSV3_s_index_data(KSV3_always_computable_index);
    case fr_row::plane_line:
        return KSV3_s_index_data(KSV3_cyl_fr_plane_line_index(g, b0, b1, b2));
    case fr_row::two_planes:
        return KSV3_s_index_data(KSV3_cyl_fr_two_planes_index(g, b0, b1, b2));
    case fr_row::plane_axis_plane: {
        if (g->g3_graph_globals() != nullptr && g->g3_graph_globals()->interp_computes())
            return KSV3_s_index_data(conditioned_index);
        const KSV3_s_index_data index(KSV3_ray_ap_two_planes_index(g, *b1.pray(), b0, b1, b2));
        if (index.index_case() >= KSV3_S_INDEX_CASE_4 && !(index.value() > g->resabs()))
            return KSV3_s_index_data(conditioned_index);
        return index;
    }
    case fr_row::cylinder_alone:
        return KSV3_s_index_data(KSV3_ray_ap_line_index(g, b0, b1));
    case fr_row::two_cylinders:
        return KSV3_s_index_data(KSV3_cyl_fr_two_cylinders_index(g, b0, b1, b2));
    case fr_row::none:
        break;
    }
    *claim = false;
    return KSV3_s_index_data(not_analytic_index);
}

KSV3_root KSV3_cyl_free_radius_root(KSV3_g3_globals* g, const KSV3_cyl_3d& cylinder, bool* claim, KSV3_geo_data& data)
{
    *claim = true;
    const KSV3_bond_data& b0 = data.cbond(0);
    const KSV3_bond_data& b1 = data.cbond(1);
    const fr_row row = row_of(data);
    const KSV3_bond_data& b2 = data.numb() > 2 ? data.cbond(2) : b1;
    switch (row) {
    case fr_row::concentric_two:
    case fr_row::line_other:
        return KSV3_not_analytic_root();
    case fr_row::concentric_many:
        return root_with_bits(-2);
    case fr_row::line_plane:
        // A tangency held on the half space its orientation excludes has no solution.
        return KSV3_cyl_fr_contradicted_tangency(b2) ? root_with_bits(-2) : KSV3_root();
    case fr_row::line_point:
    case fr_row::line_cylinder:
    case fr_row::line_torus:
    case fr_row::plane_alone:
    case fr_row::two_planes:
    case fr_row::axis_plane_alone:
        return KSV3_root();
    case fr_row::plane_line:
        return KSV3_ray_ap_plane_point_root(g, cylinder.axis(), b1, b2);
    case fr_row::plane_axis_plane:
        return KSV3_cyl_fr_plane_axis_plane_root(g, b0, b1, b2);
    case fr_row::cylinder_alone:
        return KSV3_single_root();
    case fr_row::two_cylinders:
        if (one_direction_class(data) && b1.pray() != nullptr)
            return KSV3_ray_two_line_distances_root(g, *b1.pray(), b1, b2);
        return KSV3_not_analytic_root();
    case fr_row::none:
        break;
    }
    *claim = false;
    return KSV3_not_analytic_root();
}

bool KSV3_cyl_really_well_defined(KSV3_geo_data& data, KSV3_rwd_record* record)
{
    if (data.numb() < 2)
        return true;
    KSV3_order_bonds(data);
    working_copy copy(data, copy_for::well_defined);
    return KSV3_line_really_well_defined(copy.bonds, record);
}

std::int32_t KSV3_cyl_comp(const KSV3_perpendicular_table& table, KSV3_geo_data& data, KSV3_current_accuracy accuracy)
{
    if (data.numb() == 0)
        return no_bonds_status;
    working_copy copy(data, copy_for::comp);
    KSV3_order_bonds(data);
    KSV3_g3_globals* g = data.globals();
    KSV3_geometry* geometry = data.geometry();
    const bool radius_free = data.radius_free(0);
    const KSV3_cyl_3d start(geometry);
    KSV3_cyl_3d working = start;
    bool claim = false;
    std::int32_t status = not_handled;
    if (copy.free_radius_flag && radius_free && first_is_angle(data)) {
        status = KSV3_cyl_free_radius_comp(g, table, working, &claim, data, accuracy);
        if (status >= 1) {
            KSV3_transform_3d t;
            KSV3_find_transform(g, &t, start.axis().point(), *start.axis().dir(), working.axis().point(),
                                *working.axis().dir());
            geometry->concatenate_transform(t, KSV3_REASON_PLACED);
            if (working.radius() < g->resabs())
                status = degenerate;
            else
                geometry->set_radius(working.radius());
        }
    }
    if (!claim) {
        copy.bonds.set_jiggled_compute(data.jiggled_compute());
        copy.bonds.set_root(data.root());
        status = KSV3_line_comp(table, copy.bonds, accuracy);
    }
    // A free radius is only placed by a construction that chose it.
    return radius_free && status != 1 ? not_handled : status;
}

KSV3_s_index_data KSV3_cyl_index(const KSV3_perpendicular_table& table, KSV3_geo_data& data)
{
    if (data.numb() == 0)
        return KSV3_s_index_data(KSV3_always_computable_index);
    working_copy copy(data, copy_for::index);
    KSV3_order_bonds(data);
    KSV3_g3_globals* g = data.globals();
    const KSV3_cyl_3d working(data.geometry());
    if (copy.free_radius_flag && data.radius_free(0) && first_is_angle(data)) {
        bool claim = false;
        const KSV3_s_index_data index = KSV3_cyl_free_radius_index(g, table, working, &claim, data);
        if (claim)
            return index;
    }
    KSV3_s_index_data index = KSV3_line_index(table, copy.bonds);
    if (copy.bonds.not_singular_for_lnk())
        for (std::int32_t i = 0; i < data.numb(); ++i)
            data.bond(i).set_not_singular_for_lnk();
    if (data.radius_free(0) && !kept_free_radius_index(g, index))
        index = KSV3_s_index_data(not_analytic_index);
    return index;
}

KSV3_root KSV3_cyl_root(const KSV3_perpendicular_table& table, KSV3_geo_data& data)
{
    const bool radius_free = data.radius_free(0);
    const std::int32_t freedoms = axis_freedoms + (radius_free ? 1 : 0);
    if (data.numb() == 0) {
        data.set_free_freedoms(freedoms);
        return KSV3_root();
    }
    working_copy copy(data, copy_for::root);
    KSV3_order_bonds(data);
    if (copy.free_radius_flag && radius_free) {
        std::int32_t constraints = 0;
        for (std::int32_t i = 0; i < data.numb(); ++i)
            constraints += data.cbond(i).n_constraints();
        data.set_free_freedoms(std::max(0, freedoms - constraints));
        if (first_is_angle(data)) {
            bool claim = false;
            const KSV3_root root =
                KSV3_cyl_free_radius_root(data.globals(), KSV3_cyl_3d(data.geometry()), &claim, data);
            if (claim)
                return root;
        }
    }
    KSV3_root root = KSV3_line_root(table, copy.bonds);
    data.set_free_freedoms(copy.bonds.free_freedoms() + (radius_free ? 1 : 0));
    data.set_dynamic_undo(copy.bonds.dynamic_undo());
    if (radius_free && root.number() == -2)
        root = KSV3_not_analytic_root();
    return root;
}
