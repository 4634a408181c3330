#include "solid/geometry/gtype_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every kind with its getter and setter, in a fixed order.
struct kind {
    std::string name;
    std::function<std::int32_t(const KSV3_gtype_classes&)> get;
    std::function<void(KSV3_gtype_classes&, std::int32_t)> set;
};

#define KIND(k)                                                                                                        \
    kind                                                                                                               \
    {                                                                                                                  \
#k, [](const KSV3_gtype_classes& c) { return c.k##_class(); }, [](KSV3_gtype_classes & c,                      \
                                                                          std::int32_t n) { c.set_##k##_class(n); }    \
    }

const std::vector<kind>& kinds()
{
    static const std::vector<kind> all = {KIND(direction),
                                          KIND(direction_alignment),
                                          KIND(major_axis_direction),
                                          KIND(major_axis_direction_alignment),
                                          KIND(point),
                                          KIND(line),
                                          KIND(circle),
                                          KIND(ellipse),
                                          KIND(plane),
                                          KIND(sphere),
                                          KIND(cylinder),
                                          KIND(cone),
                                          KIND(torus),
                                          KIND(parametric_curve),
                                          KIND(radius),
                                          KIND(minor_radius),
                                          KIND(half_angle),
                                          KIND(relative_transform),
                                          KIND(linear_pattern),
                                          KIND(circular_pattern)};
    return all;
}

#undef KIND

std::unique_ptr<KSV3_gtype_classes> make(std::int32_t type)
{
    return std::unique_ptr<KSV3_gtype_classes>(KSV3_new_gtype_classes(static_cast<KSV3_geometry_type>(type)));
}

TEST(gtype_classes, each_type_holds_its_kinds)
{
    struct row {
        std::vector<std::int32_t> types;
        std::vector<std::string> held;
    };
    const std::vector<std::string> dir = {"direction", "direction_alignment"};
    auto with_dir = [&](std::vector<std::string> more) {
        more.insert(more.end(), dir.begin(), dir.end());
        return more;
    };
    const row rows[] = {
        {{0}, {"point"}},
        {{1, 13, 17}, with_dir({"line"})},
        {{2}, with_dir({"line", "plane", "radius", "circle"})},
        {{3},
         with_dir({"line", "plane", "radius", "major_axis_direction", "major_axis_direction_alignment", "ellipse",
                   "minor_radius"})},
        {{4}, with_dir({"plane"})},
        {{5}, with_dir({"line", "radius", "cylinder"})},
        {{6}, {"point", "radius", "sphere"}},
        {{7}, with_dir({"line", "plane", "radius", "circle", "torus", "minor_radius"})},
        {{8}, with_dir({"line", "cone", "half_angle"})},
        {{9, 10}, with_dir({"plane", "parametric_curve"})},
        {{12, 14, 15, 16}, dir},
        {{11, 18, 19}, {}},
        {{20}, {"relative_transform"}},
        {{21}, with_dir({"linear_pattern"})},
        {{22}, with_dir({"line", "circular_pattern"})},
    };
    for (const row& r : rows) {
        for (std::int32_t type : r.types) {
            auto record = make(type);
            ASSERT_NE(record, nullptr) << type;
            int n = 10;
            for (const kind& k : kinds()) {
                const bool held = std::find(r.held.begin(), r.held.end(), k.name) != r.held.end();
                EXPECT_EQ(k.get(*record), held ? 0 : -1) << type << " " << k.name;
                k.set(*record, ++n);
                EXPECT_EQ(k.get(*record), held ? n : -1) << type << " " << k.name;
            }
            record->reset_classes();
            for (const kind& k : kinds()) {
                const bool held = std::find(r.held.begin(), r.held.end(), k.name) != r.held.end();
                EXPECT_EQ(k.get(*record), held ? 0 : -1) << type << " " << k.name;
            }
        }
    }
    EXPECT_EQ(make(23), nullptr);
    EXPECT_EQ(make(32), nullptr);
    EXPECT_EQ(make(-1), nullptr);
}

TEST(gtype_classes, shared_direction_and_copies)
{
    KSV3_circle_classes circle;
    circle.set_direction_class(7);
    EXPECT_EQ(static_cast<KSV3_line_classes&>(circle).direction_class(), 7);
    EXPECT_EQ(static_cast<KSV3_plane_classes&>(circle).direction_class(), 7);

    // Copying from a record that holds nothing gives -1 for every stored kind.
    circle.set_line_class(3);
    circle.copy_classes(KSV3_gtype_classes());
    EXPECT_EQ(circle.direction_class(), -1);
    EXPECT_EQ(circle.line_class(), -1);
    EXPECT_EQ(circle.circle_class(), -1);

    KSV3_ellipse_classes source, target;
    source.set_major_axis_direction_class(9);
    source.set_major_axis_direction_alignment_class(-4);
    source.set_direction_alignment_class(-2);
    source.set_minor_radius_class(5);
    target.copy_classes(source);
    EXPECT_EQ(target.major_axis_direction_class(), 9);
    EXPECT_EQ(target.major_axis_direction_alignment_class(), -4);
    EXPECT_EQ(target.direction_alignment_class(), -2);
    EXPECT_EQ(target.direction_class(), 0);
    EXPECT_EQ(target.minor_radius_class(), 5);
    target.reset_classes();
    EXPECT_EQ(target.major_axis_direction_class(), 0);

    KSV3_torus_classes torus, torus_copy;
    torus.set_circle_class(6);
    torus.set_torus_class(8);
    torus_copy.copy_classes(torus);
    EXPECT_EQ(torus_copy.circle_class(), 6);
    EXPECT_EQ(torus_copy.torus_class(), 8);
}

} // namespace
