#pragma once
// Rigid transforms that carry geometries onto corresponding ones, for the
// pairs given by directions, and the test that a found transform carries a
// geometry onto its target.

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry_type.h"

class KSV3_g3_globals;
class KSV3_geometry;
class KSV3_transform_3d;

// The rotation freedom an alignment leaves: about the axis through point
// along direction (state 1) or about point (state 2).
struct KSV3_rotation {
    KSV3_vec_3d point{0.0, 0.0, 0.0};
    KSV3_dir_3d direction;
    int state = 0;

    void set_axis(const KSV3_dir_3d& d, const KSV3_vec_3d& p) noexcept
    {
        direction = d;
        point = p;
        state = 1;
    }
    void set_point(const KSV3_vec_3d& p) noexcept
    {
        point = p;
        state = 2;
    }
};

// The rotation about p turning a onto b and c onto d; false when the angle
// between a and c differs from that between b and d. With a parallel to c
// only a is turned onto b.
bool KSV3_rotation_about_point_from_directions(KSV3_g3_globals* globals, KSV3_transform_3d* transform,
                                               const KSV3_vec_3d& p, const KSV3_dir_3d& a, const KSV3_dir_3d& b,
                                               const KSV3_dir_3d& c, const KSV3_dir_3d& d);
// The same with the directions of g1 onto g2 and g3 onto g4, about the
// midpoint of the value points of g1 and g3.
bool KSV3_rotation_from_two_direction_pairs(KSV3_transform_3d* transform, const KSV3_geometry& g1,
                                            const KSV3_geometry& g2, const KSV3_geometry& g3, const KSV3_geometry& g4);
// Three direction pairs: the two whose source directions are furthest from
// parallel give the rotation, the third must agree with it.
bool KSV3_rotation_from_three_direction_pairs(KSV3_transform_3d* transform, const KSV3_geometry& g1,
                                              const KSV3_geometry& g2, const KSV3_geometry& g3, const KSV3_geometry& g4,
                                              const KSV3_geometry& g5, const KSV3_geometry& g6);
// A copy of source moved by transform coincides with target under the
// alias, and for a directed source runs the same way.
bool KSV3_transform_carries_geometry(KSV3_g3_globals* globals, const KSV3_transform_3d& transform,
                                     const KSV3_geometry& source, const KSV3_geometry& target, KSV3_alias_type alias);

// A source geometry, the target it is to be carried onto, and the alias
// under which both are matched: 0 their directions only, 5 the whole
// geometry (as 3, the rigid alias).
struct KSV3_geometry_pair {
    const KSV3_geometry* source = nullptr;
    const KSV3_geometry* target = nullptr;
    KSV3_alias_type alias = KSV3_ALIAS_SELF;
};

// The rigid transform carrying up to three pairs (the second and third may
// be null) onto their targets, through the aligner of the combination of
// kinds: points, lines, planes and circles, a curve alone, and pairs given
// by directions. Combinations no aligner serves answer false; so does an
// alignment that fails. The transform is only to be used when true.
bool KSV3_find_geometry_transform(KSV3_transform_3d* transform, const KSV3_geometry_pair& first,
                                  const KSV3_geometry_pair* second, const KSV3_geometry_pair* third);
// The same, the pairs taken with the lower kind first, reporting the
// rotation freedom left and following the reference transform where the
// alignment leaves freedom (either may be null).
bool KSV3_find_geometry_transform_with_freedom(KSV3_transform_3d* transform, const KSV3_geometry_pair& first,
                                               const KSV3_geometry_pair* second, const KSV3_geometry_pair* third,
                                               KSV3_rotation* rotation, const KSV3_transform_3d* reference);
bool KSV3_find_geometry_transform_three_pairs(KSV3_transform_3d* transform, const KSV3_geometry_pair& first,
                                              const KSV3_geometry_pair& second, const KSV3_geometry_pair& third,
                                              KSV3_rotation* rotation, const KSV3_transform_3d* reference);
bool KSV3_find_geometry_transform_two_pairs(KSV3_transform_3d* transform, const KSV3_geometry_pair& first,
                                            const KSV3_geometry_pair& second, KSV3_rotation* rotation,
                                            const KSV3_transform_3d* reference);
// One pair matched as whole geometries.
bool KSV3_find_whole_geometry_transform(KSV3_transform_3d* transform, const KSV3_geometry& source,
                                        const KSV3_geometry& target);
// Orders the pairs given (null for none) so that pairs by direction come
// last, then picks the finder.
bool KSV3_find_transform_for_pairs(KSV3_transform_3d* transform, const KSV3_geometry_pair* first,
                                   const KSV3_geometry_pair* second, const KSV3_geometry_pair* third,
                                   KSV3_rotation* rotation, const KSV3_transform_3d* reference);
// Two pairs of which either, or both, may be given by directions.
bool KSV3_find_transform_two_pairs_or_directions(KSV3_transform_3d* transform, const KSV3_geometry_pair& first,
                                                 const KSV3_geometry_pair& second, KSV3_rotation* rotation,
                                                 const KSV3_transform_3d* reference);
// One pair; by directions (alias 0) the rotation turning the source's
// direction onto the target's about the source's value point, which always
// succeeds.
bool KSV3_find_single_pair_transform(KSV3_transform_3d* transform, const KSV3_geometry& source,
                                     const KSV3_geometry& target, KSV3_alias_type alias, KSV3_rotation* rotation,
                                     const KSV3_transform_3d* reference);
