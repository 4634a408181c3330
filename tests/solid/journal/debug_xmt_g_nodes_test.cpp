// Geometry-node records of the debug transmit file, on the reference host's
// geometry.

#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/journal/debug_xmt.h"
#include "solid/journal/interface_enums.h"
#include "solid/resolve/res_bias_comp.h"
#include "solid/solve/partition.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct g_node_records : test_support::geometry_host_fixture {
    g_node_records() { graph_globals.set_apply_transforms(KSV3_AT_STATUS_1); }
    ~g_node_records() override
    {
        list.erase_list_members();
        other_list.erase_list_members();
    }

    KSV3_g_node& node_on(host::solid_geometry* h, std::int32_t type, KSV3_g_node_list& in)
    {
        auto* n = new KSV3_g_node(&graph_globals, &in);
        auto g = std::make_unique<KSV3_geometry>(&graph_globals, reinterpret_cast<KSV3_application_geometry*>(h),
                                                 type, &frustum);
        g->cache()->update_cache(false, false);
        n->set_geometry(std::move(g));
        return *n;
    }
    KSV3_g_node& node_on(host::solid_geometry* h, std::int32_t type) { return node_on(h, type, list); }

    static std::string pointer(const void* p)
    {
        char text[40];
        std::snprintf(text, sizeof text, "%%%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(p));
        return text;
    }
    // The node body of a node in partition 0 with no label, not dormant.
    std::string body(KSV3_g_node& n, std::int32_t position, bool fixed, std::int32_t debug_int)
    {
        return "POSITION " + std::to_string(position) + " \nVISIBLE 2 \nFIXED " + (fixed ? "1" : "0") +
               " \nFDEBUG_INT " + std::to_string(debug_int) + " \nUSER_LABEL " + pointer(n.application_pointer()) +
               "\nKSV_LABEL " + pointer(&n) + "\nFDEBUG_CREATION_NUMBER " + std::to_string(n.creation_number()) +
               " \nFRUSTUM STATUS " + std::to_string(static_cast<int>(n.output_status())) + " \n";
    }
    // The key of every line (up to its first blank after a leading word).
    static std::vector<std::string> keys(const std::string& text)
    {
        std::vector<std::string> result;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t blank = line.rfind(' ', line.find_first_of("-0123456789%") - 1);
            result.push_back(line.substr(0, blank));
        }
        return result;
    }

    KSV3_partition partition{&graph_globals, 0};
    KSV3_g_node_list list{"unknown_list", &partition};
    KSV3_partition other_partition{&graph_globals, 3};
    KSV3_g_node_list other_list{"unknown_list", &other_partition};
    std::ostringstream out;
    KSV3_debug_xmt writer{&graph_globals, nullptr, nullptr, out, false, 0, 0};
};

TEST_F(g_node_records, TwoPointsTakeConsecutiveTagsAndPositions)
{
    KSV3_g_node& a = node_on(host.add_point({1, 2, 3}), KSV3_GT_POINT);
    KSV3_g_node& b = node_on(host.add_point({-0.5, 0, 4}), KSV3_GT_POINT);
    a.set_int(&graph_globals, 1);
    b.set_int(&graph_globals, 2);
    b.fix();
    std::int32_t position = 1;
    writer.write_g_node(&a, position);
    writer.write_g_node(&b, position);
    EXPECT_EQ(out.str(), "CLASS POINT 1 \nFVALUE 1 2 3 \nFIN_SET 0 \n# \nCLASS VERTEX 2 \n" + body(a, 1, false, 1) +
                             "FMY_POINT TAG 1 \n"
                             "CLASS POINT 3 \nFVALUE -0.5 0 4 \nFIN_SET 0 \n# \nCLASS VERTEX 4 \n" +
                             body(b, 2, true, 2) + "FMY_POINT TAG 3 \n");
    EXPECT_EQ(position, 3);
    EXPECT_EQ(a.int_value(&graph_globals), 2);
    EXPECT_EQ(b.int_value(&graph_globals), 4);
}

TEST_F(g_node_records, EveryAnalyticKindWritesItsEntriesInOrder)
{
    const double pi = std::acos(-1.0);
    struct row {
        const char* what;
        host::solid_geometry* h;
        std::int32_t type;
        std::vector<std::string> geometry_keys;
        const char* node_class;
        const char* back_reference;
    } const rows[] = {
        {"line", host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE,
         {"CLASS LINE", "FBASE_POINT", "FDIRECTION", "FIN_SET"}, "CLASS BOUNDED_LINE", "FMY_LINE TAG"},
        {"circle", host.add_circle({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE,
         {"CLASS CIRCLE", "FBASE_POINT", "FAXIS", "FDIRECTION", "FRADIUS", "FIN_SET"}, "CLASS ARC", "FCIRCLE TAG"},
        {"ellipse", host.add_ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 3, 1), KSV3_GT_ELLIPSE,
         {"CLASS ELLIPSE", "FBASE_POINT", "FAXIS", "FMAJOR_AXIS", "FMINOR_AXIS", "FMAJOR_RADIUS", "FMINOR_RADIUS",
          "FIN_SET", "FRIGIDITY"},
         "CLASS ELLIPTICAL_ARC", "FELLIPSE TAG"},
        {"plane", host.add_plane({0, 0, 1}, {0, 0, 1}), KSV3_GT_PLANE,
         {"CLASS PLANE", "FBASE_POINT", "FNORMAL", "FU", "FIN_SET"}, "CLASS WORK_PLANE", "FMY_PLANE TAG"},
        {"cylinder", host.add_cylinder({0, 0, 0}, {0, 1, 0}, 1), KSV3_GT_CYLINDER,
         {"CLASS CYLINDER", "FBASE_POINT", "FAXIS", "FDIRECTION", "FRADIUS", "FIN_SET"}, "CLASS WORK_CYLINDER",
         "FMY_CYLINDER TAG"},
        {"sphere", host.add_sphere({1, 1, 1}, 2), KSV3_GT_SPHERE, {"CLASS SPHERE", "FCENTRE", "FU", "FRADIUS", "FIN_SET"},
         "CLASS WORK_SPHERE", "FMY_SPHERE TAG"},
        {"torus", host.add_torus({0, 0, 0}, {0, 0, 1}, 5, 1), KSV3_GT_TORUS,
         {"CLASS TORUS", "FBASE_POINT", "FAXIS", "FDIRECTION", "FMAJOR_RADIUS", "FMINOR_RADIUS", "FTORUS_TYPE",
          "FIN_SET"},
         "CLASS WORK_TORUS", "FMY_TORUS TAG"},
        {"cone", host.add_cone({0, 0, 0}, {0, 0, 1}, 2, pi / 6), KSV3_GT_CONE,
         {"CLASS CONE", "FBASE_POINT", "FAXIS", "FDIRECTION", "FRADIUS", "FSIN_ALPHA", "FCOS_ALPHA", "FIN_SET"},
         "CLASS WORK_CONE", "FMY_CONE TAG"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        out.str("");
        KSV3_g_node& n = node_on(r.h, r.type);
        std::int32_t position = 1;
        writer.write_g_node(&n, position);
        std::vector<std::string> expected = r.geometry_keys;
        for (const char* key : {"#", r.node_class, "POSITION", "VISIBLE", "FIXED", "FDEBUG_INT", "USER_LABEL",
                                "KSV_LABEL", "FDEBUG_CREATION_NUMBER", "FRUSTUM STATUS", r.back_reference})
            expected.push_back(key);
        EXPECT_EQ(keys(out.str()), expected);
    }
}

TEST_F(g_node_records, ShapeValuesAreTheGeometrys)
{
    const double pi = std::acos(-1.0);
    auto value_of = [](const std::string& text, const std::string& key) {
        const std::size_t at = text.find("\n" + key + " ");
        return at == std::string::npos ? std::string() : text.substr(at + key.size() + 2, text.find('\n', at + 1) - at - key.size() - 2);
    };
    KSV3_g_node& cone = node_on(host.add_cone({1, 0, 0}, {0, 0, 1}, 2, pi / 6), KSV3_GT_CONE);
    std::int32_t position = 1;
    writer.write_g_node(&cone, position);
    char sin_alpha[40], cos_alpha[40];
    std::snprintf(sin_alpha, sizeof sin_alpha, "%.16g ", std::sin(pi / 6));
    std::snprintf(cos_alpha, sizeof cos_alpha, "%.16g ", std::cos(pi / 6));
    EXPECT_EQ(value_of(out.str(), "FBASE_POINT"), "1 0 0 ");
    EXPECT_EQ(value_of(out.str(), "FRADIUS"), "2 ");
    EXPECT_EQ(value_of(out.str(), "FSIN_ALPHA"), sin_alpha);
    EXPECT_EQ(value_of(out.str(), "FCOS_ALPHA"), cos_alpha);
    // The second direction is a unit vector across the axis.
    double x = 0, y = 0, z = 0;
    ASSERT_EQ(std::sscanf(value_of(out.str(), "FDIRECTION").c_str(), "%lf %lf %lf", &x, &y, &z), 3);
    EXPECT_NEAR(x * x + y * y + z * z, 1.0, 1e-15);
    EXPECT_EQ(z, 0.0);

    out.str("");
    KSV3_g_node& torus = node_on(host.add_torus({0, 0, 2}, {0, 0, 1}, 5, 1), KSV3_GT_TORUS);
    writer.write_g_node(&torus, position);
    EXPECT_EQ(value_of(out.str(), "FMAJOR_RADIUS"), "5 ");
    EXPECT_EQ(value_of(out.str(), "FMINOR_RADIUS"), "1 ");
    EXPECT_EQ(value_of(out.str(), "FTORUS_TYPE"), "0 ");

    out.str("");
    KSV3_g_node& sphere = node_on(host.add_sphere({1, 1, 1}, 2), KSV3_GT_SPHERE);
    writer.write_g_node(&sphere, position);
    EXPECT_EQ(value_of(out.str(), "FCENTRE"), "1 1 1 ");
    EXPECT_EQ(value_of(out.str(), "FU"), "1 0 0 ");

    out.str("");
    KSV3_g_node& ellipse = node_on(host.add_ellipse({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, 3, 1), KSV3_GT_ELLIPSE);
    writer.write_g_node(&ellipse, position);
    EXPECT_EQ(value_of(out.str(), "FMAJOR_AXIS"), "0 1 0 ");
    EXPECT_EQ(value_of(out.str(), "FMAJOR_RADIUS"), "3 ");
    EXPECT_EQ(value_of(out.str(), "FMINOR_RADIUS"), "1 ");
}

TEST_F(g_node_records, NodeBodyOptionalEntries)
{
    KSV3_g_node& n = node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT, other_list);
    n.set_text_label("my label");
    n.fix();
    n.set_long_lived_logical(KSV3_basic_g_node::imported_preference_fixed_bit);
    writer.write_bgeom(&n, 7, true);
    const std::string text = out.str();
    EXPECT_NE(text.find("POSITION 7 \nVISIBLE 2 \nFIXED 0 \nFPARTITION_NUMBER 3 \nFDEBUG_INT"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\nKSV3_TEXT_LABEL my@label \nFDEBUG_CREATION_NUMBER"), std::string::npos) << text;

    out.str("");
    writer.write_bgeom(&n, 7, false);
    EXPECT_EQ(out.str().find("FIXED"), std::string::npos);
}

TEST_F(g_node_records, KindsWithoutARecordHere)
{
    KSV3_g_node& spline = make_node<KSV3_g_node>();
    spline.set_geometry_type(KSV3_GT_SPLINE_CURVE);
    spline.set_int(&graph_globals, 5);
    KSV3_g_node& other = make_node<KSV3_g_node>();
    other.set_geometry_type(KSV3_GT_RELATIVE_TRANSFORM);
    other.set_int(&graph_globals, 6);
    std::int32_t position = 4;
    writer.write_g_node(&spline, position);
    writer.write_g_node(&other, position);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(position, 4);
    EXPECT_EQ(spline.int_value(&graph_globals), 5);
    EXPECT_EQ(other.int_value(&graph_globals), 0);
    // No tag was taken.
    EXPECT_EQ(writer.next_tag(), 1);
}

TEST_F(g_node_records, ReferenceEntries)
{
    KSV3_g_node& n = node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    n.set_int(&graph_globals, 12);
    writer.write_third_end(&n);
    writer.write_angle_axis(&n);
    writer.write_pattern_node(&n, -2);
    writer.write_prim(3);
    writer.write_discon_entry(0.25);
    EXPECT_EQ(out.str(), "FMID_G TAG 12 \nFANGLE_AXIS TAG 12 \nFPATTERN_NODE TAG 12 \nFMULTIPLIER -2 \n"
                         "POSITION 3 \nVISIBLE 2 \n 0.25\n");
}

// The host's biases follow the node's labels in its body: per component in
// the fixed order, strong before weak, and only those that are not 0.
TEST_F(g_node_records, ResolveBiasesFollowTheLabels)
{
    KSV3_g_node& n = node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    EXPECT_TRUE(n.add_user_bias(KSV3_RES_BIAS_WEAK, -1.5, KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2));
    EXPECT_TRUE(n.add_user_bias(KSV3_RES_BIAS_STRONG, 2.0, KSV3_BIAS_COMPONENT_WHOLE));
    EXPECT_TRUE(n.add_user_bias(KSV3_RES_BIAS_WEAK, 0.25, KSV3_BIAS_COMPONENT_WHOLE));
    EXPECT_TRUE(n.add_user_bias(KSV3_RES_BIAS_STRONG, 0.0, KSV3_BIAS_COMPONENT_AXIS)); // a component of zeros
    EXPECT_FALSE(n.add_user_bias(KSV3_RES_BIAS_STRONG, 1.0, static_cast<KSV3_bias_component>(6)));
    writer.write_bgeom(&n, 1, false);
    const std::string text = out.str();
    const std::string labels = "KSV_LABEL " + pointer(&n) + "\n";
    ASSERT_NE(text.find(labels), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.find(labels) + labels.size()),
              "FBIAS_WHOLE_STRONG 2 \nFBIAS_WHOLE_WEAK 0.25 \nFBIAS_IF2_WEAK -1.5 \nFDEBUG_CREATION_NUMBER " +
                  std::to_string(n.creation_number()) + " \nFRUSTUM STATUS " +
                  std::to_string(static_cast<int>(n.output_status())) + " \n");

    // The node's own bias, as parameter and variable nodes carry it; a NaN counts as set.
    std::ostringstream own;
    KSV3_debug_xmt own_writer{&graph_globals, nullptr, nullptr, own, false, 0, 0};
    KSV3_basic_g_node& basic = n;
    own_writer.write_resolve_bias(&basic);
    EXPECT_EQ(own.str(), "");
    basic.set_user_bias(KSV3_RES_BIAS_WEAK, 3.0);
    own_writer.write_resolve_bias(&basic);
    basic.set_user_bias(KSV3_RES_BIAS_STRONG, std::nan(""));
    own_writer.write_resolve_bias(&basic);
    EXPECT_EQ(own.str(), "FBIAS_WEAK 3 \nFBIAS_STRONG nan \nFBIAS_WEAK 3 \n");
}

} // namespace
