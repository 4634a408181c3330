#include "solid/journal/dimension_flags.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Geometry types and alias kinds used below.
constexpr std::int32_t point = 0, line = 1, circle = 2, plane = 4, cylinder = 5, torus = 7;
constexpr std::int32_t itself = 5;
constexpr std::int32_t none = -1; // an alias no geometry has

KSV3_dimension_pair pair_of(std::int32_t t1, std::int32_t t2, std::int32_t d)
{
    // Whole geometries seen as themselves, no rigid aliases in common, surfaces not orientable.
    return {t1, t2, d, t1, t2, itself, itself, t1, t2, t1, t2, none, none, false};
}

TEST(DimensionFlags, RulesByDimensionType)
{
    KSV3_dimension_pair circle_cylinder = pair_of(circle, cylinder, 6);
    circle_cylinder.e1 = circle_cylinder.e2 = line; // both ends seen as their axes
    circle_cylinder.c1 = circle_cylinder.c2 = line;

    KSV3_dimension_pair spine = pair_of(torus, circle, 6);
    spine.e1 = circle; // the torus seen as its spine circle
    spine.r1 = circle;
    spine.c1 = point;

    KSV3_dimension_pair planes = pair_of(plane, plane, 6);
    planes.surface_orientable = true;

    KSV3_dimension_pair distance = pair_of(plane, line, 0);
    distance.k1 = 2;
    distance.k2 = 3;

    KSV3_dimension_pair tangent = pair_of(circle, plane, 7);
    tangent.surface_orientable = true;

    KSV3_dimension_pair plane_line = pair_of(plane, line, 2);
    plane_line.c1 = plane;
    plane_line.c2 = line;

    struct {
        const char* what;
        KSV3_dimension_pair pair;
        std::uint32_t flags;
        std::int32_t type;
    } const cases[] = {
        // Equal centres, axes seen: a concentricity; the circle drops the 2 bit of 0x6.
        {"circle and cylinder by their axes", circle_cylinder, 0x4, 2},
        // 0x94 and the components 0x1010000 of two circles; the torus spine makes it type 53.
        {"torus spine and circle", spine, 0x1010094, 53},
        // Components 0x20000 | 0x2000000, whole planes 0x206, 1, rigid 0x800, orientation 0x400.
        {"two whole planes", planes, 0x2020E07, 6},
        // Point to plane: the point-like bit, the plane bit of the second end and its component.
        {"point to plane", pair_of(point, plane, 6), 0x3000200, 6},
        {"plane to point", pair_of(plane, point, 6), 0x30200, 6},
        // Plane kind 0x10000, rigid kind 0x4000000, plane alias 0x10000, plane rule 8.
        {"distance plane to line", distance, 0x4010008, 0},
        {"parallel, both major axes",
         [] {
             auto p = pair_of(line, line, 4);
             p.k1 = p.k2 = 4;
             return p;
         }(),
         0x10100000, 4},
        {"parallel, first major axis",
         [] {
             auto p = pair_of(line, line, 4);
             p.k1 = 4;
             return p;
         }(),
         0x8100000, 4},
        {"parallel, second major axis",
         [] {
             auto p = pair_of(line, line, 4);
             p.k2 = 4;
             return p;
         }(),
         0x10080000, 4},
        {"parallel, neither", pair_of(line, line, 4), 0x8080000, 4},
        {"tangent circle to plane", tangent, 0x2020400, 7},
        {"concentric points", pair_of(point, point, 2), 0x203, 6},
        {"concentric plane and line", plane_line, 0x10208, 6},
        {"surface normal, sweep first",
         [] {
             auto p = pair_of(12, 0, 61);
             return p;
         }(),
         0x20008, 61},
        {"surface normal, spin and sweep",
         [] {
             auto p = pair_of(13, 12, 61);
             return p;
         }(),
         0x20008, 61},
        {"surface normal, parametric surface", pair_of(14, 0, 61), 0x20000, 61},
        {"surface normal, sweep second", pair_of(0, 16, 61), 0x2000008, 61},
        {"surface normal, spin second", pair_of(0, 13, 61), 0x2000000, 61},
        {"surface normal, no surface", pair_of(0, 0, 61), 0, 61},
        {"curve ends along curves",
         [] {
             auto p = pair_of(3, 1, 100);
             p.e1 = p.e2 = 1;
             return p;
         }(),
         0x20000, 100},
        {"curve ends at circles",
         [] {
             auto p = pair_of(3, 3, 100);
             p.e1 = 2;
             p.e2 = 3;
             return p;
         }(),
         0x4040000, 100},
        {"point on curve", pair_of(0, 1, 115), 0xff000000, 115},
        {"curve on point", pair_of(2, 0, 115), 0xff0000, 115},
        {"centre kinds",
         [] {
             auto p = pair_of(2, 2, 124);
             p.k1 = 0;
             return p;
         }(),
         0x80000, 124},
        {"equal curvature ends",
         [] {
             auto p = pair_of(1, 9, 19);
             p.e1 = 1;
             p.e2 = 9;
             return p;
         }(),
         0x2000000, 19},
        {"radius", pair_of(2, 2, 3), 0, 3},
        {"midpoint", pair_of(0, 1, 14), 0xffff0000, 14},
        {"equal distance value", pair_of(0, 0, 52), 0x2021088, 52},
        {"coincident with spine", pair_of(0, 0, 53), 0x1010094, 53},
        {"orientation only",
         [] {
             auto p = pair_of(4, 4, 112);
             p.surface_orientable = true;
             return p;
         }(),
         0x400, 112},
        {"unknown type", pair_of(0, 0, 999), 0x2020000, 999},
    };
    for (const auto& c : cases) {
        std::int32_t type = c.pair.d;
        EXPECT_EQ(KSV3_dimension_flags(c.pair, type), c.flags) << c.what;
        EXPECT_EQ(type, c.type) << c.what;
    }
}

TEST(DimensionFlags, StatusesOfAnEnd)
{
    struct {
        std::int32_t t, d, u;
        KSV3_if_help_point help;
        KSV3_if_dimension_point point;
    } const cases[] = {
        {12, 0, 0, 10, 3}, // sweep surface, distance
        {2, 6, 0, 6, 3},   // circle coincident with a point
        {2, 6, 1, 16, 0},  // circle coincident with a line
        {2, 6, 30, 7, 0},  // other type out of range
        {2, 6, 3, 1, 0},   // circle and ellipse
        {2, 6, 2, 16, 0},  // two circles
        {5, 7, 0, 6, 3},   // tangent cylinder
        {9, 19, 0, 8, 0},  // parametric curve, equal curvature
        {2, 19, 0, 1, 0},
        {3, 19, 0, 4, 4},
        {5, 20, 0, 1, 2},
        {2, 52, 0, 16, 0},
        {5, 52, 0, 6, 3},
        {3, 100, 0, 6, 4},
        {9, 100, 0, 8, 0},
        {2, 100, 0, 6, 3},
        {0, 115, 0, 1, 0},
        {1, 115, 0, 16, 0},
        {2, 4, 0, 1, 0},
        {2, 12, 0, 16, 0},
        {2, 999, 0, 6, 0}, // any other type: by the other end, with 1 as the
                           // fallback
        {2, 999, 40, 1, 0},
        {14, 6, 2, 8, 0},
        {14, 6, 1, 1, 0},
        {10, 6, 10, 16, 0},
        {9, 6, 10, 1, 0},
        {12, 6, 1, 10, 3},
        {13, 6, 2, 8, 3},
        {6, 6, 2, 16, 3},
        {6, 6, 1, 16, 0},
        {8, 6, 1, 16, 3},
        {5, 6, 1, 6, 3},
        {5, 6, 2, 16, 0},
        {3, 61, 0, 4, 4},
        {5, 112, 0, 7, 2},
        {1, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KSV3_help_point_status(c.t, c.d, c.u), c.help) << c.t << " " << c.d << " " << c.u;
        EXPECT_EQ(KSV3_dimension_point_status(c.t, c.d, c.u), c.point) << c.t << " " << c.d << " " << c.u;
    }
}

TEST(DimensionFlags, HostComponentsAndSmallRules)
{
    struct {
        std::int32_t t, c;
        bool valid;
    } const for_type[] = {{0, 1, true}, {0, 0, false},  {4, -1, false}, {2, 4, true},  {2, 5, false},
                          {3, 7, true}, {3, 5, false},  {5, 2, false},  {5, 3, true},  {5, 7, true},
                          {6, 2, true}, {6, 3, false},  {6, 9, true},   {7, 6, false}, {7, 5, true},
                          {8, 6, true}, {13, 4, false}, {17, -1, true}, {9, 42, true}};
    for (const auto& c : for_type)
        EXPECT_EQ(dimension_to_valid_for_type(c.t, c.c), c.valid) << c.t << " " << c.c;

    struct {
        std::int32_t d, t, c;
        bool valid;
    } const for_dimension[] = {{6, 3, 7, false}, {4, 3, 7, true},   {4, 2, 7, false}, {0, 6, 2, true},
                               {6, 6, 2, true},  {7, 6, 2, false},  {0, 5, 2, false}, {6, 2, 4, true},
                               {6, 5, 4, false}, {6, 5, 5, true},   {4, 5, 5, false}, {0, 8, 6, false},
                               {0, 0, 8, false}, {0, 0, -2, false}, {9, 9, 3, true}};
    for (const auto& c : for_dimension)
        EXPECT_EQ(dimension_to_valid_for_dimension(c.d, c.t, c.c), c.valid) << c.d << " " << c.t << " " << c.c;

    struct {
        std::int32_t component, t, alias;
    } const aliases[] = {{2, 5, 0}, {6, 5, 0}, {3, 5, 1}, {4, 2, 4}, {5, 7, 2}, {1, 5, 5}, {-1, 8, 8}, {7, 3, 3}};
    for (const auto& c : aliases)
        EXPECT_EQ(dimension_to_alias_type(c.component, c.t), c.alias) << c.component;

    for (std::int32_t t : {2, 3, 5, 6, 7, 8, 13, 17})
        EXPECT_TRUE(has_dimension_components(t)) << t;
    for (std::int32_t t : {0, 1, 4, 9, 12, 22})
        EXPECT_FALSE(has_dimension_components(t)) << t;

    struct {
        std::int32_t t, kind, centre;
    } const kinds[] = {{0, 0, 0}, {1, 0, 1}, {2, 2, 1},   {3, 4, 3},   {5, 2, 1},   {6, 2, 0},
                       {7, 2, 1}, {8, 2, 1}, {12, 3, 12}, {16, 3, 16}, {13, 2, 13}, {22, 0, 1}};
    for (const auto& c : kinds) {
        EXPECT_EQ(dimension_point_kind(c.t), c.kind) << c.t;
        EXPECT_EQ(centre_kind_of_type(c.t), c.centre) << c.t;
    }

    struct {
        std::int32_t t, d, u;
        bool needs;
    } const help[] = {{2, 0, 0, false}, {3, 0, 0, true},  {3, 12, 0, false}, {9, 6, 9, false},
                      {9, 6, 10, true}, {14, 7, 0, true}, {11, 0, 0, false}, {17, 124, 0, false}};
    for (const auto& c : help)
        EXPECT_EQ(needs_help_parameter(c.t, c.d, c.u), c.needs) << c.t << " " << c.d;

    struct {
        std::int32_t h1, h2, relation;
    } const halves[] = {{1, 1, 2}, {2, 2, 2}, {1, 2, 1}, {2, 1, 1}, {1, 0, 0}, {0, 0, 0}, {0, 2, 0}};
    for (const auto& c : halves)
        EXPECT_EQ(half_space_relation(c.h1, c.h2), c.relation) << c.h1 << " " << c.h2;
}

} // namespace
