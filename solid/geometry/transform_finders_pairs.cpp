// Finding the transform that carries up to three pairs of corresponding
// geometries onto their targets: each geometry is reduced to the kind its
// alias presents, and the combination of kinds decides which alignment
// serves.

#include "solid/geometry/transform_finders.h"

#include "solid/freedom/align.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/transform_3d.h"

#include <algorithm>
#include <vector>

namespace {

enum class pair_kind { point, line, circle, plane, pcurve, spline_curve, sweep, surface, unserved };

KSV3_alias_type effective_alias(KSV3_alias_type alias)
{
    return alias == KSV3_ALIAS_WHOLE ? KSV3_ALIAS_RIGID : alias;
}

pair_kind kind_of(const KSV3_geometry& g, KSV3_alias_type alias)
{
    switch (g.alias_type(effective_alias(alias))) {
    case KSV3_GT_POINT:
    case KSV3_GT_SPHERE:
        return pair_kind::point;
    case KSV3_GT_LINE:
    case KSV3_GT_CYLINDER:
        return pair_kind::line;
    case KSV3_GT_PLANE:
        return pair_kind::plane;
    case KSV3_GT_CIRCLE:
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return pair_kind::circle;
    case KSV3_GT_PARAMETRIC_CURVE:
        return pair_kind::pcurve;
    case KSV3_GT_SPLINE_CURVE:
        return pair_kind::spline_curve;
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return pair_kind::sweep;
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
        return pair_kind::surface;
    default:
        return pair_kind::unserved;
    }
}

bool basic_kind(pair_kind k)
{
    return k == pair_kind::point || k == pair_kind::line || k == pair_kind::plane || k == pair_kind::circle;
}

bool a_curve(pair_kind k)
{
    return k == pair_kind::pcurve || k == pair_kind::spline_curve;
}

// Whether the richer finder serves kind k alone or with other, the kind of
// another pair (null for none).
bool richer_served(pair_kind k, const pair_kind* other)
{
    if (a_curve(k) || k == pair_kind::sweep || k == pair_kind::surface) {
        if (other == nullptr)
            return true;
        return (a_curve(k) && *other == pair_kind::point) || (k == pair_kind::sweep && *other == pair_kind::plane);
    }
    return false;
}

KSV3_align_feature feature_of(const KSV3_geometry& g, KSV3_alias_type alias, pair_kind k)
{
    alias = effective_alias(alias);
    switch (k) {
    case pair_kind::point:
        return KSV3_align_feature::of_point(g.value());
    case pair_kind::line:
        return KSV3_align_feature::of_line(g.value(), g.direction(alias));
    case pair_kind::plane:
        return KSV3_align_feature::of_plane(g.value(), g.direction(alias));
    default: {
        const KSV3_cir_3d circle = circle_value(g);
        return KSV3_align_feature::of_circle(circle.centre(), circle.direction(), circle.radius());
    }
    }
}

// Freeform kinds are matched by samples at the same parameters of both
// geometries: a curve by the points at the ends and thirds of its range, a
// sweep by the rulings through those points of its profile, a surface by a
// three by three grid of points.
void add_samples(const KSV3_geometry& g, pair_kind k, std::vector<KSV3_align_feature>* features)
{
    constexpr int samples = 4;
    double lower = 0.0;
    double upper = 0.0;
    if (k == pair_kind::surface) {
        double u_lower = 0.0;
        double u_upper = 0.0;
        g.uv_limits(nullptr, &u_lower, &u_upper, nullptr, &lower, &upper);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                KSV3_vec_3d p(0.0, 0.0, 0.0);
                g.uv_evaluator(u_lower + (u_upper - u_lower) * i / 2, lower + (upper - lower) * j / 2, &p, nullptr,
                               nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY,
                               false, true);
                features->push_back(KSV3_align_feature::of_point(p));
            }
        }
        return;
    }
    if (k == pair_kind::sweep)
        g.sweep_limits(&lower, &upper);
    else
        g.parametric_limits(&lower, &upper);
    for (int i = 0; i < samples; ++i) {
        KSV3_vec_3d p(0.0, 0.0, 0.0);
        const double t = lower + (upper - lower) * i / (samples - 1);
        if (k == pair_kind::sweep) {
            g.sweep_evaluator(t, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, false, true);
            features->push_back(KSV3_align_feature::of_line(p, g.direction()));
        } else {
            g.curve_evaluator(t, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
            features->push_back(KSV3_align_feature::of_point(p));
        }
    }
}

// The alignment of the pairs in the order given: a pair with alias 0, and
// every pair after it, by directions; a third pair only with points, lines
// and planes. Curves, sweeps and surfaces are served by the richer finder
// only, alone or with a point (curves) or a plane (sweeps); the basic one
// takes a curve alone.
bool align_pairs(KSV3_transform_3d* transform, const KSV3_geometry_pair* const* pairs, int count,
                 KSV3_rotation* rotation, const KSV3_transform_3d* reference, bool richer)
{
    pair_kind kinds[3] = {pair_kind::unserved, pair_kind::unserved, pair_kind::unserved};
    int aliased = 0;
    for (int i = 0; i < count && pairs[i]->alias != KSV3_ALIAS_SELF; ++i, ++aliased) {
        kinds[i] = kind_of(*pairs[i]->source, pairs[i]->alias);
        if (kinds[i] != kind_of(*pairs[i]->target, pairs[i]->alias))
            return false;
    }
    if (aliased == 0)
        return false;
    for (int i = 0; i < aliased; ++i) {
        const pair_kind k = kinds[i];
        if (basic_kind(k) && !(count == 3 && k == pair_kind::circle))
            continue;
        const pair_kind* other = aliased == 2 ? &kinds[1 - i] : nullptr;
        const bool served =
            count == aliased && count < 3 && (richer ? richer_served(k, other) : a_curve(k) && count == 1);
        if (!served)
            return false;
    }
    std::vector<KSV3_align_feature> sources;
    std::vector<KSV3_align_feature> targets;
    for (int i = 0; i < count; ++i) {
        const KSV3_geometry_pair& pair = *pairs[i];
        if (i >= aliased) {
            sources.push_back(KSV3_align_feature::of_direction(pair.source->direction()));
            targets.push_back(KSV3_align_feature::of_direction(pair.target->direction()));
        } else if (basic_kind(kinds[i])) {
            sources.push_back(feature_of(*pair.source, pair.alias, kinds[i]));
            targets.push_back(feature_of(*pair.target, pair.alias, kinds[i]));
        } else {
            add_samples(*pair.source, kinds[i], &sources);
            add_samples(*pair.target, kinds[i], &targets);
        }
    }
    return KSV3_align(pairs[0]->source->globals(), transform, sources.data(), targets.data(),
                      static_cast<int>(sources.size()), reference, rotation);
}

// The rotation turning the source's direction onto the target's about the
// source's value point.
bool turn_direction(KSV3_transform_3d* transform, const KSV3_geometry& source, const KSV3_geometry& target)
{
    transform->set_rotation(source.globals(), source.value(), source.direction(), target.direction());
    return true;
}

} // namespace

bool KSV3_find_geometry_transform(KSV3_transform_3d* transform, const KSV3_geometry_pair& first,
                                  const KSV3_geometry_pair* second, const KSV3_geometry_pair* third)
{
    if (first.alias == KSV3_ALIAS_SELF) {
        if (second != nullptr)
            return KSV3_rotation_from_two_direction_pairs(transform, *first.source, *first.target, *second->source,
                                                          *second->target);
        return turn_direction(transform, *first.source, *first.target);
    }
    if (third != nullptr && second == nullptr)
        return false;
    const KSV3_geometry_pair* pairs[3] = {&first, second, third};
    const int count = third != nullptr ? 3 : second != nullptr ? 2 : 1;
    return align_pairs(transform, pairs, count, nullptr, nullptr, false);
}

bool KSV3_find_geometry_transform_with_freedom(KSV3_transform_3d* transform, const KSV3_geometry_pair& first,
                                               const KSV3_geometry_pair* second, const KSV3_geometry_pair* third,
                                               KSV3_rotation* rotation, const KSV3_transform_3d* reference)
{
    if (third != nullptr) {
        if (second == nullptr)
            return false;
        return KSV3_find_geometry_transform_three_pairs(transform, first, *second, *third, rotation, reference);
    }
    const KSV3_geometry_pair* pairs[2] = {&first, second};
    // The lower kind first.
    if (second != nullptr && second->alias != KSV3_ALIAS_SELF && first.alias != KSV3_ALIAS_SELF &&
        second->source->alias_type(effective_alias(second->alias)) <
            first.source->alias_type(effective_alias(first.alias)))
        std::swap(pairs[0], pairs[1]);
    return align_pairs(transform, pairs, second != nullptr ? 2 : 1, rotation, reference, true);
}

bool KSV3_find_geometry_transform_three_pairs(KSV3_transform_3d* transform, const KSV3_geometry_pair& first,
                                              const KSV3_geometry_pair& second, const KSV3_geometry_pair& third,
                                              KSV3_rotation* rotation, const KSV3_transform_3d* reference)
{
    const KSV3_geometry_pair* pairs[3] = {&first, &second, &third};
    return align_pairs(transform, pairs, 3, rotation, reference, true);
}

bool KSV3_find_geometry_transform_two_pairs(KSV3_transform_3d* transform, const KSV3_geometry_pair& first,
                                            const KSV3_geometry_pair& second, KSV3_rotation* rotation,
                                            const KSV3_transform_3d* reference)
{
    return KSV3_find_geometry_transform_with_freedom(transform, first, &second, nullptr, rotation, reference);
}

bool KSV3_find_whole_geometry_transform(KSV3_transform_3d* transform, const KSV3_geometry& source,
                                        const KSV3_geometry& target)
{
    const KSV3_geometry_pair pair{&source, &target, KSV3_ALIAS_WHOLE};
    return KSV3_find_geometry_transform_with_freedom(transform, pair, nullptr, nullptr, nullptr, nullptr);
}

bool KSV3_find_transform_for_pairs(KSV3_transform_3d* transform, const KSV3_geometry_pair* first,
                                   const KSV3_geometry_pair* second, const KSV3_geometry_pair* third,
                                   KSV3_rotation* rotation, const KSV3_transform_3d* reference)
{
    std::vector<const KSV3_geometry_pair*> pairs;
    for (const KSV3_geometry_pair* p : {first, second, third}) {
        if (p != nullptr)
            pairs.push_back(p);
    }
    if (pairs.empty())
        return false;
    const auto by_direction = [](const KSV3_geometry_pair* p) { return p->alias == KSV3_ALIAS_SELF; };
    std::stable_partition(pairs.begin(), pairs.end(), [&](const KSV3_geometry_pair* p) { return !by_direction(p); });
    if (std::all_of(pairs.begin(), pairs.end(), by_direction)) {
        if (pairs.size() == 3)
            return KSV3_rotation_from_three_direction_pairs(transform, *pairs[0]->source, *pairs[0]->target,
                                                            *pairs[1]->source, *pairs[1]->target,
                                                            *pairs[2]->source, *pairs[2]->target);
        return KSV3_find_geometry_transform(transform, *pairs[0], pairs.size() > 1 ? pairs[1] : nullptr, nullptr);
    }
    const bool richer = std::any_of(pairs.begin(), pairs.end(), [&](const KSV3_geometry_pair* p) {
        return !by_direction(p) && !basic_kind(kind_of(*p->source, p->alias));
    });
    const KSV3_geometry_pair* p2 = pairs.size() > 1 ? pairs[1] : nullptr;
    const KSV3_geometry_pair* p3 = pairs.size() > 2 ? pairs[2] : nullptr;
    if (richer)
        return KSV3_find_geometry_transform_with_freedom(transform, *pairs[0], p2, p3, rotation, reference);
    return KSV3_find_geometry_transform(transform, *pairs[0], p2, p3);
}

bool KSV3_find_transform_two_pairs_or_directions(KSV3_transform_3d* transform, const KSV3_geometry_pair& first,
                                                 const KSV3_geometry_pair& second, KSV3_rotation* rotation,
                                                 const KSV3_transform_3d* reference)
{
    const bool a = first.alias != KSV3_ALIAS_SELF;
    const bool b = second.alias != KSV3_ALIAS_SELF;
    if (a && b)
        return KSV3_find_geometry_transform_two_pairs(transform, first, second, rotation, reference);
    if (a)
        return KSV3_find_geometry_transform(transform, first, &second, nullptr);
    if (b)
        return KSV3_find_geometry_transform(transform, second, &first, nullptr);
    return KSV3_rotation_from_two_direction_pairs(transform, *first.source, *first.target, *second.source,
                                                  *second.target);
}

bool KSV3_find_single_pair_transform(KSV3_transform_3d* transform, const KSV3_geometry& source,
                                     const KSV3_geometry& target, KSV3_alias_type alias, KSV3_rotation* rotation,
                                     const KSV3_transform_3d* reference)
{
    if (alias == KSV3_ALIAS_SELF)
        return turn_direction(transform, source, target);
    const KSV3_geometry_pair pair{&source, &target, alias};
    return KSV3_find_geometry_transform_with_freedom(transform, pair, nullptr, nullptr, rotation, reference);
}
