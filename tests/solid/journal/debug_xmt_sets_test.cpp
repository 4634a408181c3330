// Set records of the debug transmit file.

#include "solid/foundation/node_flags.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/fixed_master_set_g_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/si_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/journal/debug_xmt.h"
#include "solid/journal/transmit_graph.h"
#include "solid/solve/partition.h"
#include "tests/solid/graph/graph_test_globals.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// A point at a given place; as a set, one with all its freedoms and, when
// given, the host's instance transform.
class member_data : public KSV3_base_geom_data {
public:
    member_data(KSV3_geometry* g, const KSV3_vec_3d& point, const KSV3_transform_3d* instance)
        : KSV3_base_geom_data(g, nullptr), m_point(point), m_instance(instance)
    {
    }
    KSV3_vec_3d point_value() const override { return m_point; }
    const KSV3_transform_3d* frustum_instance_transform() const override { return m_instance; }
    bool set_full_dof() override { return true; }

private:
    KSV3_vec_3d m_point;
    const KSV3_transform_3d* m_instance;
};

class graph_state : public KSV3_transmit_graph {
public:
    bool initialised() const override { return ready; }
    bool computed() const override { return false; }
    void behaviour_version(std::int32_t&, std::int32_t&, std::int32_t&) const override {}
    bool ready = true;
};

struct set_records : ::testing::Test {
    set_records() { graph_globals.set_apply_transforms(KSV3_AT_STATUS_1); }
    ~set_records() override { list.erase_list_members(); }

    std::unique_ptr<KSV3_geometry> geometry(std::int32_t type, const KSV3_vec_3d& point,
                                            const KSV3_transform_3d* instance = nullptr)
    {
        auto g = std::make_unique<KSV3_geometry>(&graph_globals, nullptr, type, nullptr);
        g->set_cache(std::make_unique<member_data>(g.get(), point, instance));
        return g;
    }
    KSV3_set_g_node& set(const KSV3_transform_3d* instance = nullptr)
    {
        return *new KSV3_set_g_node(&graph_globals, &list, geometry(KSV3_GT_SET, KSV3_vec_3d(0, 0, 0), instance));
    }
    // Members at (k, 0, 0) with debug integers 10 + k, for k = 1 .. count.
    void add_members(KSV3_set_g_node& s, int count)
    {
        for (int k = 1; k <= count; ++k) {
            auto* member = new KSV3_g_node(&graph_globals, &list, geometry(KSV3_GT_POINT, KSV3_vec_3d(k, 0, 0)));
            member->set_int(&graph_globals, 10 + k);
            s.add_member(member);
        }
    }
    std::string text_after(const std::string& key) const
    {
        const std::string text = out.str();
        const std::size_t at = text.find(key);
        return at == std::string::npos ? std::string() : text.substr(at);
    }

    std::int32_t creation_counter = 0;
    graph_test::globals graph_globals{&creation_counter};
    KSV3_partition partition{&graph_globals, 0};
    KSV3_g_node_list list{"unknown_list", &partition};
    graph_state graph;
    std::ostringstream out;
    KSV3_debug_xmt writer{&graph_globals, &graph, nullptr, out, false, 0, 0};
};

TEST_F(set_records, MembersAreListedEightToALine)
{
    struct row {
        int members;
        const char* lines;
    } const rows[] = {
        {0, ""},
        {2, "FMEMBER TAGS 11 12  \n"},
        {8, "FMEMBER TAGS 11 12 13 14 15 16 17 18  \n"},
        {9, "FMEMBER TAGS 11 12 13 14 15 16 17 18  \n19  \n"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.members);
        out.str("");
        KSV3_set_g_node& s = set();
        add_members(s, r.members);
        writer.write_set_members(&s, false, nullptr);
        EXPECT_EQ(out.str(), r.lines);
    }
}

TEST_F(set_records, SystemMembersAreLeftOutAndDormantOnesListedApart)
{
    KSV3_set_g_node& s = set();
    add_members(s, 2);
    auto* made = new KSV3_g_node(&graph_globals, &list, geometry(KSV3_GT_POINT, KSV3_vec_3d(0, 0, 0)));
    made->set_system(true);
    s.add_member(made);
    auto* sleeping = new KSV3_g_node(&graph_globals, &list, geometry(KSV3_GT_POINT, KSV3_vec_3d(0, 0, 0)));
    sleeping->set_int(&graph_globals, 30);
    s.add_dormant_member(sleeping);
    writer.write_set_members(&s, false, nullptr);
    EXPECT_EQ(out.str(), "FMEMBER TAGS 11 12  \nFDORMANT MEMBER TAGS 30  \n");
}

TEST_F(set_records, ASetIsPlacedAtTheCentreOfItsMembers)
{
    KSV3_set_g_node& s = set();
    add_members(s, 3);
    EXPECT_EQ(KSV3_centre_of_set(&s).x, 2.0);
    writer.write_set_g_node(&s, 4);
    EXPECT_EQ(out.str().rfind("CLASS SET_GEOM 1 \nPOS 2 0 0 \nYDIR 0 1 0 \nZDIR 0 0 1 \n# \nCLASS SET 2 \n"
                              "POSITION 4 \nVISIBLE 2 \nFIXED 0 \n",
                              0),
              0u)
        << out.str();
    EXPECT_EQ(text_after("FSET_GEOM TAG"), "FSET_GEOM TAG 1 \nFMEMBER TAGS 11 12 13  \nFDOF 1 \n");
}

TEST_F(set_records, AnEmptySetSitsAtTheOriginWithItsInstanceTransform)
{
    KSV3_transform_3d instance;
    instance.set_translation(KSV3_vec_3d(5, 0, 0));
    KSV3_set_g_node& s = set(&instance);
    graph.ready = false;
    writer.write_set_g_node(&s, 1);
    EXPECT_EQ(out.str().rfind("CLASS SET_GEOM 1 \nPOS 0 0 0 \nYDIR 0 1 0 \nZDIR 0 0 1 \nFINSTANCE_TRANSFORM  1 0 0 ",
                              0),
              0u)
        << out.str();
    EXPECT_EQ(text_after("FSET_GEOM TAG"), "FSET_GEOM TAG 1 \nFDOF 1 \n");
}

// Before initialisation the members taking part are those of the
// associated nodes (with the filter flag, when given) that have a set
// instance; one without marks the set as having dormant members, and the
// dormant list then names those whose instance is dormant.
TEST_F(set_records, BeforeInitialisationMembersAreListedThroughTheirInstances)
{
    graph.ready = false;
    KSV3_set_g_node& s = set();
    add_members(s, 2);
    writer.write_set_members(&s, false, nullptr);
    EXPECT_EQ(out.str(), "FMEMBER TAGS 11 12  \n");

    auto* sleeping = new KSV3_g_node(&graph_globals, &list, geometry(KSV3_GT_POINT, KSV3_vec_3d(0, 0, 0)));
    sleeping->set_int(&graph_globals, 30);
    s.add_dormant_member(sleeping);
    EXPECT_EQ(sleeping->si_node(false), nullptr);
    ASSERT_NE(sleeping->si_node(true), nullptr);
    EXPECT_TRUE(sleeping->si_node(true)->dormant());
    out.str("");
    writer.write_set_members(&s, true, nullptr); // no member lacks an instance: no dormant list
    EXPECT_EQ(out.str(), "FMEMBER TAGS 11 12 30  \n");

    auto* bare = new KSV3_g_node(&graph_globals, &list, geometry(KSV3_GT_POINT, KSV3_vec_3d(0, 0, 0)));
    bare->set_int(&graph_globals, 40);
    s.add_member(bare);
    bare->set_si_node(nullptr);
    out.str("");
    writer.write_set_members(&s, true, nullptr);
    EXPECT_EQ(out.str(), "FMEMBER TAGS 11 12 30  \nFDORMANT MEMBER TAGS 30  \n");

    KSV3_auto_flag taking_part(&graph_globals);
    s.members().front()->set_flag(taking_part);
    out.str("");
    writer.write_set_members(&s, true, &taking_part);
    EXPECT_EQ(out.str(), "FMEMBER TAGS 11  \n");
}

// A set's instances are numbered by their list positions once the graph is
// initialised, before that by the position of their node among the set's
// associated nodes, and back to 0 afterwards; a node numbered in a set that
// is not the fixed master set names its instance.
TEST_F(set_records, SetInstancesAreNumberedAndNamedByTheirNodes)
{
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready);
        graph.ready = ready;
        KSV3_set_g_node& s = set();
        add_members(s, 3);
        KSV3_g_node* third = s.members()[2];
        writer.number_set_instances(&s, true);
        EXPECT_EQ(third->si_node(true)->int_value(&graph_globals), 3);
        out.str("");
        writer.write_bgeom(third, 1, false);
        EXPECT_NE(out.str().find("FDEBUG_SET_INT 3 \nFDEBUG_CREATION_NUMBER"), std::string::npos) << out.str();

        writer.number_set_instances(&s, false);
        EXPECT_EQ(third->si_node(true)->int_value(&graph_globals), 0);
        out.str("");
        writer.write_bgeom(third, 1, false);
        EXPECT_EQ(out.str().find("FDEBUG_SET_INT"), std::string::npos);
    }

    auto& fixed = *new KSV3_fixed_master_set_g_node(&graph_globals, &list, geometry(KSV3_GT_SET, KSV3_vec_3d(0, 0, 0)));
    add_members(fixed, 1);
    writer.number_set_instances(&fixed, true);
    out.str("");
    writer.write_bgeom(fixed.members().front(), 1, false);
    EXPECT_EQ(out.str().find("FDEBUG_SET_INT"), std::string::npos);
}

} // namespace
