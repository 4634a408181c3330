#include "solid/geometry/transform_finders.h"

#include "solid/geometry/copy_geometry.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>

bool KSV3_rotation_about_point_from_directions(KSV3_g3_globals* globals, KSV3_transform_3d* transform,
                                               const KSV3_vec_3d& p, const KSV3_dir_3d& a, const KSV3_dir_3d& b,
                                               const KSV3_dir_3d& c, const KSV3_dir_3d& d)
{
    const double resnor = globals->resnor();
    if (std::fabs(dot(a.vec_3d(), c.vec_3d()) - dot(b.vec_3d(), d.vec_3d())) > resnor)
        return false;
    transform->set_rotation(globals, p, a, b);
    KSV3_dir_3d m;
    KSV3_dir_3d k;
    const double sm = common_normal(globals, a, c, &m);
    const double sk = common_normal(globals, b, d, &k);
    if (sm < resnor || sk < resnor)
        return true;
    // Turn about b until the turned normal of (a, c) meets that of (b, d).
    // The axis-and-angle form turns the right-handed way about the negated
    // axis, so the sine is negated.
    const KSV3_vec_3d rm = transform->rot() * m.vec_3d();
    const double s = dot(cross(rm, k.vec_3d()), b.vec_3d());
    const double cosine = dot(rm, k.vec_3d());
    transform->then_rotate(globals, p, b, -s, cosine);
    return true;
}

bool KSV3_rotation_from_two_direction_pairs(KSV3_transform_3d* transform, const KSV3_geometry& g1,
                                            const KSV3_geometry& g2, const KSV3_geometry& g3, const KSV3_geometry& g4)
{
    const KSV3_vec_3d p = (g1.value() + g3.value()) / 2.0;
    return KSV3_rotation_about_point_from_directions(g1.globals(), transform, p, g1.direction(), g2.direction(),
                                                     g3.direction(), g4.direction());
}

bool KSV3_rotation_from_three_direction_pairs(KSV3_transform_3d* transform, const KSV3_geometry& g1,
                                              const KSV3_geometry& g2, const KSV3_geometry& g3, const KSV3_geometry& g4,
                                              const KSV3_geometry& g5, const KSV3_geometry& g6)
{
    struct pair {
        const KSV3_geometry* source;
        const KSV3_geometry* target;
    };
    const pair pairs[3] = {{&g1, &g2}, {&g3, &g4}, {&g5, &g6}};
    // Pair i with pair (i + 1) mod 3; the third checks.
    int best = -1;
    double longest = 0.0;
    for (int i = 0; i < 3; ++i) {
        const pair& first = pairs[i];
        const pair& second = pairs[(i + 1) % 3];
        const double l = length(cross(second.source->direction().vec_3d(), first.source->direction().vec_3d()));
        if (l > longest) {
            longest = l;
            best = i;
        }
    }
    KSV3_g3_globals* globals = g1.globals();
    if (best < 0 || longest < globals->resnor())
        return false;
    const pair& first = pairs[best];
    const pair& second = pairs[(best + 1) % 3];
    const pair& check = pairs[(best + 2) % 3];
    if (!KSV3_rotation_from_two_direction_pairs(transform, *first.source, *first.target, *second.source,
                                                *second.target))
        return false;
    KSV3_dir_3d turned = check.source->direction();
    transform->apply_rotation(turned);
    return turned.parallel(globals, check.target->direction(), KSV3_current_accuracy(), nullptr, 0.0);
}

bool KSV3_transform_carries_geometry(KSV3_g3_globals*, const KSV3_transform_3d& transform, const KSV3_geometry& source,
                                     const KSV3_geometry& target, KSV3_alias_type alias)
{
    KSV3_copy_geometry copy(&source);
    if (!copy.rigidity())
        copy.concatenate_transform(transform, KSV3_REASON_CONCATENATED);
    if (!copy.coincident(alias, target, alias, KSV3_current_accuracy(), nullptr))
        return false;
    return !source.directed() || copy.aligned(target);
}
