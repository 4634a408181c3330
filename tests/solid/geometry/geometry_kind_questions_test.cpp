#include "geometry_host_fixture.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

// A kind: a type code, and for spline curves whether declared planar.
struct kind {
    std::int32_t type;
    bool planar = false;
};

// Every kind the type bit tells apart, with the planar spline curve.
const kind all_kinds[] = {
    {KSV3_GT_POINT},          {KSV3_GT_LINE},
    {KSV3_GT_CIRCLE},         {KSV3_GT_ELLIPSE},
    {KSV3_GT_PLANE},          {KSV3_GT_CYLINDER},
    {KSV3_GT_SPHERE},         {KSV3_GT_TORUS},
    {KSV3_GT_CONE},           {KSV3_GT_PARAMETRIC_CURVE},
    {KSV3_GT_SPLINE_CURVE},   {KSV3_GT_SPLINE_CURVE, true},
    {KSV3_GT_SWEEP_SURFACE},  {KSV3_GT_SPIN_SURFACE},
    {KSV3_GT_PARAMETRIC_SURFACE}, {KSV3_GT_SPLINE_SURFACE},
    {KSV3_GT_SWEEP_SPLINE_SURFACE}, {KSV3_GT_SPIN_SPLINE_SURFACE},
    {KSV3_GT_SET},            {KSV3_GT_RELATIVE_TRANSFORM},
    {KSV3_GT_LINEAR_PATTERN}, {KSV3_GT_CIRCULAR_PATTERN},
    {KSV3_GT_POSITIONED_FRAME},
};

using question = std::function<bool(const KSV3_geometry&)>;

struct question_row {
    const char* name;
    question ask;
    // The kinds answering true, written from the list of kinds each question names.
    std::vector<kind> yes;
};

constexpr kind planar_spline{KSV3_GT_SPLINE_CURVE, true};

bool same(const kind& a, const kind& b) { return a.type == b.type && a.planar == b.planar; }

struct kind_questions_fixture : test_support::geometry_host_fixture {};

TEST_F(kind_questions_fixture, EachQuestionAnswersTrueForItsKindsOnly)
{
    const std::vector<kind> curves_p = {{KSV3_GT_PARAMETRIC_CURVE}, {KSV3_GT_SPLINE_CURVE}, planar_spline};
    const std::vector<kind> sweeps = {{KSV3_GT_SWEEP_SURFACE}, {KSV3_GT_SWEEP_SPLINE_SURFACE}};
    const std::vector<kind> spins = {{KSV3_GT_SPIN_SURFACE}, {KSV3_GT_SPIN_SPLINE_SURFACE}};
    auto join = [](std::initializer_list<std::vector<kind>> parts) {
        std::vector<kind> all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const question_row rows[] = {
        {"a_curve", &KSV3_geometry::a_curve,
         join({{{KSV3_GT_LINE}, {KSV3_GT_CIRCLE}, {KSV3_GT_ELLIPSE}}, curves_p})},
        {"a_pcurve", &KSV3_geometry::a_pcurve, curves_p},
        {"a_pcurve_or_ellipse", &KSV3_geometry::a_pcurve_or_ellipse, join({{{KSV3_GT_ELLIPSE}}, curves_p})},
        {"a_line_or_cylinder", &KSV3_geometry::a_line_or_cylinder, {{KSV3_GT_LINE}, {KSV3_GT_CYLINDER}}},
        {"a_point_or_sphere", &KSV3_geometry::a_point_or_sphere, {{KSV3_GT_POINT}, {KSV3_GT_SPHERE}}},
        {"centre_a_point", &KSV3_geometry::centre_a_point, {{KSV3_GT_POINT}, {KSV3_GT_SPHERE}}},
        {"a_surface", &KSV3_geometry::a_surface,
         join({{{KSV3_GT_PLANE}, {KSV3_GT_CYLINDER}, {KSV3_GT_SPHERE}, {KSV3_GT_PARAMETRIC_SURFACE},
                {KSV3_GT_TORUS}, {KSV3_GT_CONE}, {KSV3_GT_SPLINE_SURFACE}},
               sweeps, spins})},
        {"a_parametric_surface", &KSV3_geometry::a_parametric_surface,
         {{KSV3_GT_PARAMETRIC_SURFACE}, {KSV3_GT_TORUS}, {KSV3_GT_CONE}}},
        {"parametric_surface", &KSV3_geometry::parametric_surface,
         {{KSV3_GT_PARAMETRIC_SURFACE}, {KSV3_GT_TORUS}, {KSV3_GT_CONE}}},
        {"an_external_uv_surface", &KSV3_geometry::an_external_uv_surface,
         {{KSV3_GT_PARAMETRIC_SURFACE}, {KSV3_GT_SPLINE_SURFACE}}},
        {"analytic", &KSV3_geometry::analytic,
         {{KSV3_GT_POINT}, {KSV3_GT_LINE}, {KSV3_GT_CIRCLE}, {KSV3_GT_PLANE}, {KSV3_GT_CYLINDER}, {KSV3_GT_SPHERE},
          {KSV3_GT_TORUS}, {KSV3_GT_CONE}, {KSV3_GT_LINEAR_PATTERN}, {KSV3_GT_CIRCULAR_PATTERN}}},
        {"can_be_coi_to_plane", &KSV3_geometry::can_be_coi_to_plane,
         {{KSV3_GT_POINT}, {KSV3_GT_LINE}, {KSV3_GT_CIRCLE}, {KSV3_GT_PLANE}, {KSV3_GT_ELLIPSE}, planar_spline}},
        {"can_be_in_coplanar_class", &KSV3_geometry::can_be_in_coplanar_class,
         {{KSV3_GT_POINT}, {KSV3_GT_LINE}, {KSV3_GT_CIRCLE}, {KSV3_GT_PLANE}, {KSV3_GT_CYLINDER}, {KSV3_GT_SPHERE},
          {KSV3_GT_ELLIPSE}, planar_spline}},
        {"centre_a_line", &KSV3_geometry::centre_a_line,
         join({{{KSV3_GT_LINE}, {KSV3_GT_CIRCLE}, {KSV3_GT_CYLINDER}, {KSV3_GT_ELLIPSE}, {KSV3_GT_TORUS},
                {KSV3_GT_CONE}, {KSV3_GT_CIRCULAR_PATTERN}},
               spins})},
        {"centred", &KSV3_geometry::centred,
         join({{{KSV3_GT_POINT}, {KSV3_GT_LINE}, {KSV3_GT_CIRCLE}, {KSV3_GT_PLANE}, {KSV3_GT_CYLINDER},
                {KSV3_GT_SPHERE}, {KSV3_GT_ELLIPSE}, {KSV3_GT_TORUS}, {KSV3_GT_CONE}, {KSV3_GT_CIRCULAR_PATTERN}},
               spins})},
        {"has_a_circle", &KSV3_geometry::has_a_circle, {{KSV3_GT_CIRCLE}, {KSV3_GT_TORUS}}},
        {"has_a_plane", &KSV3_geometry::has_a_plane,
         {{KSV3_GT_CIRCLE}, {KSV3_GT_PLANE}, {KSV3_GT_ELLIPSE}, {KSV3_GT_TORUS}, planar_spline}},
        {"internal_freedoms", &KSV3_geometry::internal_freedoms,
         {{KSV3_GT_CIRCLE}, {KSV3_GT_CYLINDER}, {KSV3_GT_SPHERE}, {KSV3_GT_ELLIPSE}, {KSV3_GT_TORUS}, {KSV3_GT_CONE},
          {KSV3_GT_LINEAR_PATTERN}, {KSV3_GT_CIRCULAR_PATTERN}}},
        {"line_like", &KSV3_geometry::line_like,
         join({{{KSV3_GT_LINE}, {KSV3_GT_CYLINDER}, {KSV3_GT_CIRCULAR_PATTERN}}, sweeps})},
        {"parametric", &KSV3_geometry::parametric,
         join({{{KSV3_GT_CIRCLE}, {KSV3_GT_ELLIPSE}, {KSV3_GT_PARAMETRIC_SURFACE}, {KSV3_GT_TORUS}, {KSV3_GT_CONE},
                {KSV3_GT_SPLINE_SURFACE}},
               curves_p, sweeps, spins})},
        {"separate_centre_component", &KSV3_geometry::separate_centre_component,
         join({{{KSV3_GT_CIRCLE}, {KSV3_GT_CYLINDER}, {KSV3_GT_SPHERE}, {KSV3_GT_ELLIPSE}, {KSV3_GT_TORUS},
                {KSV3_GT_CONE}, {KSV3_GT_LINEAR_PATTERN}, {KSV3_GT_CIRCULAR_PATTERN}},
               spins})},
        {"symmetries_of_circle", &KSV3_geometry::symmetries_of_circle,
         join({{{KSV3_GT_CIRCLE}, {KSV3_GT_TORUS}, {KSV3_GT_CONE}}, spins})},
    };
    for (const question_row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const kind& k : all_kinds) {
            SCOPED_TRACE(k.type * 2 + (k.planar ? 1 : 0));
            KSV3_geometry g(&globals, nullptr, k.type, nullptr);
            g.set_type_planar(k.planar);
            const bool expected =
                std::any_of(row.yes.begin(), row.yes.end(), [&](const kind& y) { return same(y, k); });
            EXPECT_EQ(row.ask(g), expected);
        }
    }
}

} // namespace
