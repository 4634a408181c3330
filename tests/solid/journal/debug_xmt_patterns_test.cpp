// Pattern records of the debug transmit file.

#include "debug_xmt_test_writer.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/array_pattern_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/star_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/journal/debug_xmt.h"
#include "solid/journal/transmit_graph.h"
#include "solid/solve/partition.h"
#include "tests/solid/graph/graph_test_globals.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

namespace {

using journal_test::chosen_nodes_writer;
using journal_test::evaluated_graph;

// A point at a given place, or a pattern based at (1, 2, 3) along z whose
// host gave the initial value 2.5.
class shape_data : public KSV3_base_geom_data {
public:
    shape_data(KSV3_geometry* g, const KSV3_vec_3d& point) : KSV3_base_geom_data(g, nullptr), m_point(point) {}
    KSV3_vec_3d point_value() const override { return m_point; }
    KSV3_vec_3d pattern_base_point() const override { return KSV3_vec_3d(1, 2, 3); }
    KSV3_dir_3d pattern_direction() const override
    {
        const KSV3_vec_3d z(0, 0, 1);
        return KSV3_dir_3d(&z);
    }
    bool initial_frustum_value() const override { return true; }
    double initial_pattern_value() const override { return 2.5; }

private:
    KSV3_vec_3d m_point;
};

// A pattern node that has a reference node.
class referenced_pattern : public KSV3_g_node {
public:
    referenced_pattern(KSV3_ksv3_globals* globals, KSV3_node_list* list, std::unique_ptr<KSV3_geometry> geometry,
                       KSV3_g_node* reference)
        : KSV3_g_node(globals, list, std::move(geometry)), m_reference(reference)
    {
    }
    KSV3_g_node* pattern_ref_node() const override { return m_reference; }

private:
    KSV3_g_node* m_reference;
};

struct pattern_records : ::testing::Test {
    pattern_records() { graph_globals.set_apply_transforms(KSV3_AT_STATUS_1); }
    ~pattern_records() override
    {
        dimensions.erase_list_members();
        stars.erase_list_members();
        list.erase_list_members();
    }

    std::unique_ptr<KSV3_geometry> geometry(std::int32_t type, const KSV3_vec_3d& point = KSV3_vec_3d(0, 0, 0))
    {
        auto g = std::make_unique<KSV3_geometry>(&graph_globals, nullptr, type, nullptr);
        g->set_cache(std::make_unique<shape_data>(g.get(), point));
        return g;
    }
    KSV3_g_node& point(const KSV3_vec_3d& at)
    {
        return *new KSV3_g_node(&graph_globals, &list, geometry(KSV3_GT_POINT, at));
    }
    // A constraint from the pattern patterned through a star between a and b.
    void patterned(KSV3_g_node& pattern, KSV3_g_node& a, KSV3_g_node& b)
    {
        auto* d = new KSV3_d_node(&graph_globals, &pattern, &a, &dimensions, DISTANCE);
        d->set_star_node(new KSV3_star_node(&graph_globals, &stars, &a, &b));
    }
    static std::string pointer(const void* p)
    {
        char text[40];
        std::snprintf(text, sizeof text, "%%%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(p));
        return text;
    }
    // The node body after "VISIBLE 2".
    std::string body_tail(KSV3_g_node& n)
    {
        return "FDEBUG_INT 0 \nUSER_LABEL " + pointer(nullptr) + "\nKSV_LABEL " + pointer(&n) +
               "\nFDEBUG_CREATION_NUMBER " + std::to_string(n.creation_number()) + " \nFRUSTUM STATUS " +
               std::to_string(static_cast<int>(n.output_status())) + " \n";
    }

    std::int32_t creation_counter = 0;
    graph_test::globals graph_globals{&creation_counter};
    KSV3_partition partition{&graph_globals, 0};
    KSV3_g_node_list list{"unknown_list", &partition};
    KSV3_node_list stars{"stars", -1};
    KSV3_node_list dimensions{"dimensions", -1};
    std::ostringstream out;
    KSV3_debug_xmt writer{&graph_globals, nullptr, nullptr, out, false, 0, 0};
};

TEST_F(pattern_records, ALinearPatternWithoutReferenceTakesTheMeanOfItsPatternedEnds)
{
    auto& pattern = *new KSV3_g_node(&graph_globals, &list, geometry(KSV3_GT_LINEAR_PATTERN));
    KSV3_g_node& a = point(KSV3_vec_3d(0, 0, 0));
    KSV3_g_node& b = point(KSV3_vec_3d(2, 4, 6));
    KSV3_g_node& c = point(KSV3_vec_3d(4, 0, 2));
    patterned(pattern, a, b);
    patterned(pattern, c, c);
    // A constraint that is not patterned does not count.
    new KSV3_d_node(&graph_globals, &pattern, &b, &dimensions, DISTANCE);
    writer.write_pattern(&pattern, 5);
    EXPECT_EQ(out.str(), "CLASS PATTERN_GEOMETRY 1 \nFVALUE 2.5 1 2.5 \nFTYPE  0 \nFFRUSTUM_VALUE 2.5 \n"
                         "FBASE_POINT 1 2 3 \nFDIRECTION 0 0 1 \n# \nCLASS PATTERN_NODE 2 \nFPATTERN TAG 1 \n"
                         "POSITION 5 \nVISIBLE 2 \nFIXED 0 \n" +
                             body_tail(pattern));
}

TEST_F(pattern_records, ACircularPatternWithAReferenceNamesIt)
{
    KSV3_g_node& reference = point(KSV3_vec_3d(0, 0, 0));
    reference.set_int(&graph_globals, 9);
    auto& pattern =
        *new referenced_pattern(&graph_globals, &list, geometry(KSV3_GT_CIRCULAR_PATTERN), &reference);
    writer.write_pattern(&pattern, 1);
    EXPECT_EQ(out.str(), "CLASS PATTERN_GEOMETRY 1 \nFVALUE 0 0 0 \nFTYPE ZRK_PATTERN_CIRCULAR \n"
                         "FFRUSTUM_VALUE 2.5 \n# \nCLASS PATTERN_NODE 2 \nFPATTERN TAG 1 \nFPATREF TAG 9 \n"
                         "POSITION 1 \nVISIBLE 2 \n" +
                             body_tail(pattern));
}

TEST_F(pattern_records, AnArrayPatternListsItsPatternsOnOneTagLine)
{
    auto& first = *new KSV3_g_node(&graph_globals, &list, geometry(KSV3_GT_LINEAR_PATTERN));
    auto& second = *new KSV3_g_node(&graph_globals, &list, geometry(KSV3_GT_CIRCULAR_PATTERN));
    first.set_int(&graph_globals, 7);
    second.set_int(&graph_globals, 9);
    auto& array = *new KSV3_array_pattern_g_node(&graph_globals, &list);
    array.add_pattern(&first);
    array.add_pattern(&second);
    writer.write_array_pattern_g_node(&array, 3);
    EXPECT_EQ(out.str(), "CLASS ARRAY_PATTERN_GEOMETRY 1 \nFVALUE 0 0 0 \n# \nCLASS ARRAY_PATTERN 2 \n"
                         "POSITION 3 \nVISIBLE 2 \nFMY_GEOMETRY TAG 1 \nNPATTERNS 2 \nPATTERN TAGS 7 9  \n");
}

// Plain geometry first, then patterns, then array patterns, whatever the
// order of the nodes: each turn ends with a separator, positions count on,
// and a later record refers to an earlier node by that node's record tag.
TEST_F(pattern_records, PassesWritePlainGeometryThenPatternsThenArrays)
{
    auto& array = *new KSV3_array_pattern_g_node(&graph_globals, &list);
    auto& pattern = *new KSV3_g_node(&graph_globals, &list, geometry(KSV3_GT_LINEAR_PATTERN));
    KSV3_g_node& p = point(KSV3_vec_3d(1, 1, 1));
    array.add_pattern(&pattern);
    evaluated_graph graph;
    chosen_nodes_writer driven{&graph_globals, &graph, nullptr, out, false, 0, 0};
    Tarvo::ksv3::zq_stl::stack<KSV3_basic_g_node*, 4> chosen;
    for (KSV3_basic_g_node* n : {static_cast<KSV3_basic_g_node*>(&array), static_cast<KSV3_basic_g_node*>(&pattern),
                                 static_cast<KSV3_basic_g_node*>(&p)})
        chosen.push(n);
    driven.new_node_arrays(chosen);
    driven.set_node_ints_as_list_order(true);
    driven.write(2, true);

    const std::string text = out.str();
    const auto at = [&text](const std::string& line) { return text.find(line); };
    // The newest node heads the list: the point, made last, is at list position 1.
    const std::string point_record = "CLASS POINT 1 \nFVALUE 1 1 1 \nFIN_SET 0 \n# \nCLASS VERTEX 2 \nPOSITION 1 \n";
    EXPECT_EQ(at(point_record), 0u) << text;
    EXPECT_NE(at("FIXED 0 \nFDEBUG_INT 1 \n"), std::string::npos) << text;
    EXPECT_NE(at("FMY_POINT TAG 1 \n# \nCLASS PATTERN_GEOMETRY 3 \n"), std::string::npos) << text;
    EXPECT_NE(at("# \nCLASS PATTERN_NODE 4 \nFPATTERN TAG 3 \nPOSITION 2 \n"), std::string::npos);
    EXPECT_NE(at("FIXED 0 \nFDEBUG_INT 2 \n"), std::string::npos);
    EXPECT_NE(at(" \n# \nCLASS ARRAY_PATTERN_GEOMETRY 5 \n"), std::string::npos);
    EXPECT_NE(at("CLASS ARRAY_PATTERN 6 \nPOSITION 3 \nVISIBLE 2 \nFMY_GEOMETRY TAG 5 \nNPATTERNS 1 \n"
                 "PATTERN TAGS 4  \n# \nCLASS KSV_INTERNAL_SYSTEM 7 \nKSV_STATUS 5 \n# \n# end of data \n"),
              std::string::npos)
        << text;
    EXPECT_LT(at("CLASS VERTEX"), at("CLASS PATTERN_NODE"));
    EXPECT_LT(at("CLASS PATTERN_NODE"), at("CLASS ARRAY_PATTERN "));
    // Every node integer is given back.
    for (const KSV3_g_node* n : {static_cast<KSV3_g_node*>(&array), &pattern, &p})
        EXPECT_EQ(n->int_value(&graph_globals), 0);
    EXPECT_EQ(driven.n_g_nodes(), 0);
}

} // namespace
