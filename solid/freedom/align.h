#pragma once
// Aligners: the rigid transform that carries source geometry values (points,
// lines, planes, circles and directions) onto corresponding target values,
// and the rotation freedom the alignment leaves. A point fixes a position, a
// line a direction and a line of positions, a plane a normal and a plane of
// positions, a circle its centre, axis and radius, a direction only a
// direction. An alignment fails when no rigid transform carries every source
// onto its target within the resolutions.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"

class KSV3_cir_3d;
class KSV3_g3_globals;
class KSV3_pla_3d;
class KSV3_ray_3d;
class KSV3_transform_3d;
struct KSV3_rotation;

enum class KSV3_align_kind { point, line, plane, circle, direction };

struct KSV3_align_feature {
    KSV3_align_kind kind = KSV3_align_kind::point;
    KSV3_vec_3d point{0.0, 0.0, 0.0}; // position, a point of the line or plane, or centre
    KSV3_dir_3d direction;            // line direction, plane normal or circle axis
    double radius = 0.0;              // circles only

    static KSV3_align_feature of_point(const KSV3_vec_3d& p);
    static KSV3_align_feature of_line(const KSV3_vec_3d& p, const KSV3_dir_3d& d);
    static KSV3_align_feature of_plane(const KSV3_vec_3d& p, const KSV3_dir_3d& normal);
    static KSV3_align_feature of_circle(const KSV3_vec_3d& centre, const KSV3_dir_3d& axis, double radius);
    static KSV3_align_feature of_direction(const KSV3_dir_3d& d);
};

// Carries sources[i] onto targets[i] for i < count. Where the alignment
// leaves a rotation free, the rotation of reference (when given) is
// followed as closely as the alignment allows, and so is its translation
// where a translation is free; rotation (when given) records the freedom
// left: state 1 about an axis, 2 about a point, 0 none.
bool KSV3_align(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_align_feature* sources,
                const KSV3_align_feature* targets, int count, const KSV3_transform_3d* reference = nullptr,
                KSV3_rotation* rotation = nullptr);

// The aligners of single pairs and of the common tuples.
bool KSV3_align_po(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_vec_3d& source,
                   const KSV3_vec_3d& target, const KSV3_transform_3d* reference = nullptr,
                   KSV3_rotation* rotation = nullptr);
bool KSV3_align_l(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_ray_3d& source,
                  const KSV3_ray_3d& target, const KSV3_transform_3d* reference = nullptr,
                  KSV3_rotation* rotation = nullptr);
bool KSV3_align_pl(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_pla_3d& source,
                   const KSV3_pla_3d& target, const KSV3_transform_3d* reference = nullptr,
                   KSV3_rotation* rotation = nullptr);
bool KSV3_align_ci(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_cir_3d& source,
                   const KSV3_cir_3d& target, const KSV3_transform_3d* reference = nullptr,
                   KSV3_rotation* rotation = nullptr);
// A circle with a pair of directions.
bool KSV3_align_ci_dr(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_cir_3d& source,
                      const KSV3_cir_3d& target, const KSV3_dir_3d& source_direction,
                      const KSV3_dir_3d& target_direction, const KSV3_transform_3d* reference = nullptr,
                      KSV3_rotation* rotation = nullptr);
bool KSV3_align_l_l(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_ray_3d& source1,
                    const KSV3_ray_3d& target1, const KSV3_ray_3d& source2, const KSV3_ray_3d& target2,
                    const KSV3_transform_3d* reference = nullptr, KSV3_rotation* rotation = nullptr);
