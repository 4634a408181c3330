// Debug transmit records of the special constraint kinds, the host's
// alignments and the per-end records of a dimension (components, host
// dimension points, help points).
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/frustum_functions.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/array_pattern_d_node.h"
#include "solid/graph/array_pattern_g_node.h"
#include "solid/graph/curve_length_d_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/equal_dimension_d_node.h"
#include "solid/graph/equal_dimension_value.h"
#include "solid/graph/help_point.h"
#include "solid/graph/inequality_d_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/p_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/journal/debug_xmt.h"
#include "tests/solid/graph/g_node_test_fixture.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A pointer entry's value as the file prints pointers.
std::string pointer_text(const void* p)
{
    char text[40];
    std::snprintf(text, sizeof text, "%%%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(p));
    return text;
}

struct constraint_kinds : graph_test::g_node_fixture {
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    std::ostringstream out;
    KSV3_debug_xmt writer{&globals, nullptr, nullptr, out, true, 0, 0};

    ~constraint_kinds() override { forget_nodes(); }
    void forget_nodes()
    {
        dimensions.erase_list_members();
        list.erase_list_members();
    }
    // A node of the kind between two points with debug integers 11 and 12.
    template <class kind = KSV3_d_node> kind* dimension(dimension_type type, double value = 1.0)
    {
        KSV3_g_node& a = node(KSV3_GT_POINT);
        KSV3_g_node& o = node(KSV3_GT_POINT);
        a.set_int(&globals, 11);
        o.set_int(&globals, 12);
        auto* d = new kind(&globals, KSV3_int_dim_tv(nullptr, type, value), &a, &o, &dimensions);
        d->set_int(&globals, 5);
        return d;
    }
    std::string from(const std::string& key) const
    {
        const std::string text = out.str();
        const std::size_t at = text.find(key);
        return at == std::string::npos ? std::string() : text.substr(at);
    }
};

// An inequality is a bounded dimension: it writes the bounds it has and the
// type of its own data, never a value.
TEST_F(constraint_kinds, InequalityWritesItsBounds)
{
    auto* d = dimension<KSV3_inequality_d_node>(ANGLE);
    d->set_max(4.0);
    writer.write_constraint(d, 3, true);
    EXPECT_EQ(out.str().rfind("CLASS KSV_BOUNDED_IDIMENSION 1 \nTYPE 1 \nHAS_MAX 1 \nMAX_BOUND 4 \nHAS_MIN 0 \n"
                              "FIXED_VALUE 0 \n# \nCLASS BOUNDED_DIMENSION 2 \nPOSITION 3 \n",
                              0),
              0u)
        << out.str();

    out.str("");
    auto* both = dimension<KSV3_inequality_d_node>(DISTANCE);
    both->set_min(-1.5);
    both->set_max(2.0);
    KSV3_debug_xmt w{&globals, nullptr, nullptr, out, true, 0, 0};
    w.write_constraint(both, 1, true);
    EXPECT_EQ(out.str().rfind("CLASS KSV_BOUNDED_IDIMENSION 1 \nTYPE 0 \nHAS_MAX 1 \nMAX_BOUND 2 \nHAS_MIN 1 \n"
                              "MIN_BOUND -1.5 \n",
                              0),
              0u)
        << out.str();
}

// An equal dimension writes type 64 and names its value node; an offset
// keeps its own type, is an equal distance and, with a common plane, names
// the plane and the host's planar half spaces last.
TEST_F(constraint_kinds, EqualDimensionsAndOffsets)
{
    auto& value = *new KSV3_equal_dimension_value(&globals, &list, nullptr, 2.0, false, false);
    value.set_int(&globals, 33);

    auto* equal = dimension<KSV3_equal_dimension_d_node>(DISTANCE, 2.0);
    equal->set_equal_dimension_value(&value);
    writer.write_constraint(equal, 1, true);
    EXPECT_EQ(out.str().rfind("CLASS KSV_IDIMENSION 1 \nTYPE 64 \nVALUE 2 \nFIXED_VALUE 0 \n# \n"
                              "CLASS EQUAL_DIMENSION 2 \n",
                              0),
              0u)
        << out.str();
    EXPECT_NE(out.str().find("FDIMENSION TAG 1 \nFEQUAL_DISTANCE_NODE TAG 33 \nFDEBUG_INT 5 \n"), std::string::npos)
        << out.str();
    EXPECT_EQ(out.str().find("FCOMMON_PLANE"), std::string::npos);

    static KSV3_zrk_frustum_functions zrk{};
    zrk.dimension_planar_half_space = [](void*, void*, void*, void*) { return KSV3_HALF_SPACE_NEGATIVE; };
    KSV3_application_frustum frustum{&globals, nullptr, nullptr};
    frustum.set_zrk_functions(&zrk);
    int host_dimension = 0;
    auto* offset = dimension<KSV3_offset_d_node>(DISTANCE, 2.0);
    offset->set_equal_dimension_value(&value);
    offset->make_dimension_data(&host_dimension, DISTANCE, &frustum);
    KSV3_g_node& plane = node(KSV3_GT_PLANE);
    plane.set_int(&globals, 44);
    offset->set_common_plane(&plane);
    out.str("");
    KSV3_debug_xmt w{&globals, nullptr, nullptr, out, true, 0, 0};
    w.write_constraint(offset, 1, true);
    EXPECT_EQ(out.str().rfind("CLASS KSV_IDIMENSION 1 \nTYPE 0 \n", 0), 0u) << out.str();
    EXPECT_NE(out.str().find("# \nCLASS EQUAL_DISTANCE 2 \n"), std::string::npos) << out.str();
    EXPECT_EQ(from("FCOMMON_PLANE"), "FCOMMON_PLANE TAG 44 \nFPLANAR_HALF_SPACES 2 \n") << out.str();
    forget_nodes(); // erasing tells the host's frustum, which goes with this test
}

// A curve length names its two parameter nodes after its ends.
TEST_F(constraint_kinds, CurveLengthNamesItsParameterNodes)
{
    auto* d = dimension<KSV3_curve_length_d_node>(DISTANCE);
    writer.write_constraint_ends(d, true);
    EXPECT_EQ(out.str(), "FEND_1 TAG 11 \nFEND_2 TAG 12 \nFPN_1 TAG 0 \nFPN_2 TAG 0 \n");

    auto* p1 = new KSV3_p_node(&globals, nullptr, d->end_a(), &list, true);
    auto* p2 = new KSV3_p_node(&globals, nullptr, d->end_o(), &list, true);
    p1->set_int(&globals, 21);
    p2->set_int(&globals, 22);
    d->set_parameter_nodes(p1, p2);
    out.str("");
    writer.write_constraint_ends(d, true);
    EXPECT_EQ(out.str(), "FEND_1 TAG 11 \nFEND_2 TAG 12 \nFPN_1 TAG 21 \nFPN_2 TAG 22 \n");
}

// Data keeping the host's multipliers.
class multiplier_data : public KSV3_dimension_data {
public:
    explicit multiplier_data(std::vector<double> multipliers)
        : KSV3_dimension_data(std::make_unique<KSV3_int_dim_tv>(nullptr, PROVISIONAL_62, 0.0)),
          m_multipliers(std::move(multipliers))
    {
    }
    std::vector<double> double_multiplier_vec() const override { return m_multipliers; }

private:
    std::vector<double> m_multipliers;
};

// An array-patterned constraint names its array and one multiplier per
// pattern of the array, on one line that never outgrows its buffer.
TEST_F(constraint_kinds, ArrayPatternNamesItsArrayAndMultipliers)
{
    auto& array = node<KSV3_array_pattern_g_node>(KSV3_GT_POINT);
    array.set_int(&globals, 50);
    array.add_pattern(&node(KSV3_GT_LINE));
    array.add_pattern(&node(KSV3_GT_LINE));
    auto* d = dimension<KSV3_array_pattern_d_node>(PROVISIONAL_62, 0.0);
    d->set_dimension_data(KSV3_dimension_data_ptr(new multiplier_data({2.0, -1.5, 7.0})));
    d->set_pattern_node(&array);
    writer.write_constraint(d, 1, true);
    EXPECT_NE(out.str().find("# \nCLASS PATTERN_CONSTRAINT 2 \n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("FDIMENSION TAG 1 \nFPATTERN_NODE TAG 50 \nFMULTIPLIERS 2.000000 -1.500000  \n"
                             "FDEBUG_INT 5 \n"),
              std::string::npos)
        << out.str();

    // 200 multipliers of 14 characters each do not fit: the line stops short of 1000 characters.
    for (int k = 0; k < 198; ++k)
        array.add_pattern(&node(KSV3_GT_LINE));
    d->set_dimension_data(KSV3_dimension_data_ptr(new multiplier_data(std::vector<double>(200, 123456.0))));
    out.str("");
    writer.write_array_pattern_d_node(d);
    const std::string line = from("FMULTIPLIERS");
    EXPECT_LT(line.size(), 1000u);
    EXPECT_EQ(line.rfind("FMULTIPLIERS 123456.000000 123456.000000 ", 0), 0u);
    EXPECT_EQ(line.substr(line.size() - 16), "123456.000000  \n");
}

KSV3_alignment host_alignment = KSV3_ALIGNMENT_NOT_SPECIFIED;
KSV3_alignment host_major_axes_alignment = KSV3_ALIGNMENT_NOT_SPECIFIED;

// The host's alignment is written for dimensions that align their ends, its
// alignment of major axes for a coincidence of two ellipses; neither for a
// distance between points or a dimension without a host dimension.
TEST_F(constraint_kinds, HostAlignments)
{
    KSV3_frustum_functions table{};
    table.dimension_align = [](void*) { return host_alignment; };
    table.dimension_align_ellipse_major_axes = [](void*) { return host_major_axes_alignment; };
    KSV3_application_frustum frustum{&globals, nullptr, nullptr};
    frustum.set_functions(&table);
    int host_dimension = 0;
    const auto write = [&](std::int32_t end_type, dimension_type type) {
        auto* d = new KSV3_d_node(&globals, &node(end_type), &node(end_type), &dimensions, type);
        d->make_dimension_data(&host_dimension, type, &frustum);
        out.str("");
        KSV3_debug_xmt w{&globals, nullptr, nullptr, out, true, 0, 0};
        w.write_constraint(d, 1, true);
        const std::string text = out.str();
        const std::size_t at = text.find("FDIMENSION TAG");
        return text.substr(at, text.find("FDEBUG_INT") - at);
    };
    host_alignment = KSV3_ALIGNMENT_ANTI_ALIGN;
    host_major_axes_alignment = KSV3_ALIGNMENT_ALIGN;
    EXPECT_EQ(write(KSV3_GT_LINE, PARALLEL), "FDIMENSION TAG 1 \nFALIGNMENT 2 \n");
    EXPECT_EQ(write(KSV3_GT_POINT, DISTANCE), "FDIMENSION TAG 1 \n");
    const std::string ellipses = write(KSV3_GT_ELLIPSE, COINCIDENT);
    EXPECT_NE(ellipses.find("FALIGNMENT_MAJOR_AXIS 1 \n"), std::string::npos) << ellipses;

    out.str("");
    writer.write_constraint(dimension(PARALLEL, 0.0), 1, true);
    EXPECT_EQ(out.str().find("FALIGNMENT"), std::string::npos);
    forget_nodes(); // erasing tells the host's frustum, which goes with this test
}

// The end records: the component the host named, the host's dimension
// point and, where a help point is kept, its two records referred to by
// the constraint.
TEST_F(constraint_kinds, EndRecordsAndHelpPoints)
{
    KSV3_g_node& circle = node(KSV3_GT_CIRCLE);
    KSV3_g_node& point = node(KSV3_GT_POINT);
    circle.set_int(&globals, 11);
    point.set_int(&globals, 12);
    KSV3_d_node* last = nullptr;
    const auto write = [&](bool host_point, KSV3_help_points status, bool help) {
        auto* d = last =
            new KSV3_d_node(&globals, KSV3_int_dim_tv(nullptr, DISTANCE, 1.0), &circle, &point, &dimensions);
        auto end = std::make_unique<KSV3_dim_end>();
        end->component = KSV3_DIMENSION_TO_EXTERIOR;
        end->host_point = host_point;
        end->point_status = status;
        if (help) {
            end->help_point =
                std::make_unique<KSV3_help_point>(circle.geometry()->globals(), *circle.geometry(), KSV3_ALIAS_WHOLE);
            end->help_point->set_value(KSV3_vec_3d(1, 2, 3));
        }
        d->dimension_data()->set_end(true, std::move(end));
        out.str("");
        KSV3_debug_xmt w{&globals, nullptr, nullptr, out, true, 0, 0};
        w.write_constraint(d, 1, true);
        return out.str();
    };

    const std::string help = write(true, KSV3_DIM_TO_HELP_POINT, true);
    EXPECT_EQ(help.substr(help.find("# \n") + 3, help.find("FDIMENSION TAG") - help.find("# \n") - 3),
              "CLASS HELP_POINT_GEOM 2 \nFVEC 1 2 3 \n# \nCLASS HELP_POINT_DATA 3 \nFH_POINT TAG 2 \n# \n"
              "CLASS DIMENSION 4 \nPOSITION 1 \nVISIBLE 2 \nFEND_1 TAG 11 \nFEND_2 TAG 12 \nFDIMENSION_TO1 1 \n"
              "HP_DATA1 TAG 3 \nFDIM_LOCATION1 0 \n");

    // A host point at the centre of an analytic geometry needs no help-point records.
    const std::string centre = write(true, KSV3_DIM_TO_CENTRE, true);
    EXPECT_EQ(centre.find("HELP_POINT"), std::string::npos) << centre;
    EXPECT_NE(centre.find("FDIMENSION_TO1 1 \nFDIM_LOCATION1 2 \nFDIMENSION TAG 1 \n"), std::string::npos) << centre;

    // The parameter node the dimension holds on the end follows the help point's data record and takes its
    // tag (the fixture's partition has no number of its own: -1).
    write(true, KSV3_DIM_TO_HELP_POINT, true);
    KSV3_d_node* with_parameter = last;
    auto* parameter = new KSV3_p_node(&globals, nullptr, with_parameter->end_a(), &list, false);
    parameter->set_int(&globals, 9);
    out.str("");
    writer.write_help_point(with_parameter, &circle);
    EXPECT_EQ(out.str().substr(out.str().find("CLASS HELP_POINT_DATA")),
              "CLASS HELP_POINT_DATA 2 \nFH_POINT TAG 1 \nIS PNODE 1 \nFIXED 0 \nFPARTITION_NUMBER -1 \nFDEBUG_INT 9 \n"
              "USER_LABEL " +
                  pointer_text(nullptr) + "\nKSV_LABEL " + pointer_text(parameter) + "\nFRUSTUM STATUS 0 \n# \n");
    EXPECT_EQ(parameter->int_value(&globals), 2);

    // An end the solver places has a component but no dimension location.
    const std::string placed = write(false, KSV3_DIM_TO_BOUNDARY, false);
    EXPECT_NE(placed.find("FEND_2 TAG 12 \nFDIMENSION_TO1 1 \nFDIMENSION TAG 1 \n"), std::string::npos) << placed;
}

} // namespace
