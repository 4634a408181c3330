#include "solid/index/symmetry_plane.h"

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/direction_placement.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/bond_data.h"

namespace {

constexpr int placed = 1;
constexpr int no_plane = -6;

// The plane takes the normal n and moves its origin to its nearest place on
// the plane through point with that normal.
void move_plane(KSV3_g3_globals* g, KSV3_pla_3d* plane, const KSV3_vec_3d& point, const KSV3_dir_3d& n)
{
    const KSV3_vec_3d origin = KSV3_pla_3d(point, n).projected_vec(g, plane->point());
    KSV3_pla_3d moved(origin, *plane->dir());
    moved.set_direction(g, n);
    *plane = moved;
}

bool normal_only(const KSV3_bond_data& bond)
{
    return bond.components_code() == 1;
}

// Shapes with an axis (circles, cones): the plane through both axes that
// also mirrors the partner onto the third geometry, the latter turned over
// when the root's sign asks for it.
template <class Axial>
int symmetry_plane_of_axial(KSV3_g3_globals* g, KSV3_pla_3d* plane, const KSV3_bond_data& bond,
                            KSV3_current_accuracy accuracy)
{
    const Axial partner(bond.geom_f());
    Axial image(bond.third());
    if (bond.droot().symmetry1_sign() == -1)
        image.set_direction(g, -*image.dir());
    const int status = KSV3_symmetry_plane_of_lines(g, plane, bond, accuracy);
    if (status != placed || !partner.symmetric(g, image, *plane, nullptr))
        return no_plane;
    return status;
}

} // namespace

int KSV3_symmetry_plane_of_points(KSV3_g3_globals* g, KSV3_pla_3d* plane, const KSV3_bond_data& bond,
                                  KSV3_current_accuracy accuracy)
{
    accuracy.limit_level_to_4();
    const KSV3_vec_3d a = bond.geom_f()->value();
    const KSV3_vec_3d b = bond.third()->value();
    const KSV3_vec_3d ab = b - a;
    // Coincident points leave the normal as it was rather than dividing by
    // a zero distance.
    KSV3_dir_3d n = *plane->dir();
    if (length(ab) >= g->resabs()) {
        n = small_normal(ab);
        if (!(dot(n.vec_3d(), plane->dir()->vec_3d()) > g->resabs()))
            n = -n;
    }
    move_plane(g, plane, a + 0.5 * ab, n);
    return placed;
}

int KSV3_symmetry_plane_of_lines(KSV3_g3_globals* g, KSV3_pla_3d* plane, const KSV3_bond_data& bond,
                                 KSV3_current_accuracy accuracy)
{
    const KSV3_ray_3d a(bond.geom_f());
    const KSV3_ray_3d b(bond.third());
    KSV3_dir_3d n = *plane->dir();
    int symmetry_case = 0;
    KSV3_dir_symmetry_normal(g, &n, *a.dir(), *b.dir(), bond.droot(), &symmetry_case, accuracy);
    if (normal_only(bond)) {
        plane->set_direction(g, n);
        return placed;
    }
    KSV3_vec_3d through;
    const int meeting = a.intersect_ray(g, &through, b, accuracy);
    if (meeting == 1) {
        through = a.point();
    } else if (meeting == -1) {
        // Parallel lines of the same sense after the root's sign: the plane
        // halfway between them.
        if (!a.dir()->parallel(g, *b.dir(), accuracy, nullptr, 0.0))
            return no_plane;
        const KSV3_dir_3d b_signed = bond.droot().symmetry1_sign() == -1 ? -*b.dir() : *b.dir();
        if (!b_signed.aligned(g, *a.dir(), false, accuracy, nullptr))
            return no_plane;
        const KSV3_vec_3d foot = a.projected_vec(g, b.point());
        through = 0.5 * (foot + b.point());
        n = small_normal(foot - b.point());
        if (dot(n.vec_3d(), plane->dir()->vec_3d()) < -g->resnor())
            n = -n;
    }
    move_plane(g, plane, through, n);
    return placed;
}

int KSV3_symmetry_plane_of_circles(KSV3_g3_globals* g, KSV3_pla_3d* plane, const KSV3_bond_data& bond,
                                   KSV3_current_accuracy accuracy)
{
    return symmetry_plane_of_axial<KSV3_cir_3d>(g, plane, bond, accuracy);
}

int KSV3_symmetry_plane_of_cones(KSV3_g3_globals* g, KSV3_pla_3d* plane, const KSV3_bond_data& bond,
                                 KSV3_current_accuracy accuracy)
{
    return symmetry_plane_of_axial<KSV3_con_3d>(g, plane, bond, accuracy);
}

int KSV3_symmetry_plane_of_planes(KSV3_g3_globals* g, KSV3_pla_3d* plane, const KSV3_bond_data& bond,
                                  KSV3_current_accuracy accuracy)
{
    const KSV3_pla_3d a(bond.geom_f()->value(), bond.geom_f()->direction());
    const KSV3_pla_3d b(bond.third()->value(), bond.third()->direction());
    KSV3_dir_3d n = *plane->dir();
    int symmetry_case = 0;
    KSV3_dir_symmetry_normal(g, &n, *a.dir(), *b.dir(), bond.droot(), &symmetry_case, accuracy);
    plane->set_direction(g, n);
    if (normal_only(bond))
        return placed;
    KSV3_ray_3d crossing;
    KSV3_vec_3d through;
    switch (a.intersect_pla(g, &crossing, b, accuracy)) {
    case 1:
        through = crossing.point();
        break;
    case 2:
        // Coincident planes: only facing ones fix where the plane lies.
        if (symmetry_case != 2)
            return placed;
        through = a.point();
        break;
    default:
        if (symmetry_case == 1 || !a.dir()->parallel(g, *b.dir(), accuracy, nullptr, 0.0))
            return no_plane;
        through = 0.5 * (a.point() + b.point());
        break;
    }
    move_plane(g, plane, through, n);
    return placed;
}
