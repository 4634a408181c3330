// The moves of move-and-evaluate: recorded on the geometry before the
// solve, refused where the geometry offers no such change, removed after.
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/journal_lines.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"
#include "solid/graph/g_node_transforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

KSV3_graph& graph_of(const host::solid_system& system)
{
    return *KSV3_idimension_system::graph_of(*system.get());
}

struct move_model {
    move_model()
    {
        point = system.add(host.add_point({1.0, 2.0, 3.0}));
        circle = system.add(host.add_circle({0.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, 2.0));
        torus = system.add(host.add_torus({0.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, 5.0, 1.0));
        cone = system.add(host.add_cone({0.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, 1.0, pi / 6.0));
        // The host's values are read as an evaluation prepares.
        for (g_node* handle : {point, circle, torus, cone})
            node(handle).update_cache(false, false);
    }
    KSV3_g_node& node(g_node* handle) const { return *KSV3_geometry_node_of(handle)->gnode(); }
    KSV3_basic_g_node* basic(g_node* handle) const { return KSV3_geometry_node_of(handle); }

    host::solid_host host;
    host::solid_system system{host};
    g_node* point = nullptr;
    g_node* circle = nullptr;
    g_node* torus = nullptr;
    g_node* cone = nullptr;
};

} // namespace

// A value change goes to the internal freedom the kind names on the
// geometry's type, as the difference from the present value; a kind the
// type does not offer, or a radius below resabs, is refused after the node
// was marked moved.
TEST(move_set_up, ValueChangesByGeometryType)
{
    struct row {
        g_node* move_model::*node;
        KSV3_move_eval_change change;
        double value;
        bool accepted;
        int freedom;
        double increment;
    };
    const row rows[] = {
        {&move_model::circle, KSV3_MOVE_EVAL_RADIUS, 3.5, true, 0, 1.5},
        {&move_model::circle, KSV3_MOVE_EVAL_MINOR_RADIUS, 3.0, false, 0, 0.0},
        {&move_model::circle, KSV3_MOVE_EVAL_RADIUS, 1e-12, false, 0, 0.0},
        {&move_model::torus, KSV3_MOVE_EVAL_MINOR_RADIUS, 1.5, true, 1, 0.5},
        {&move_model::torus, KSV3_MOVE_EVAL_MAJOR_RADIUS, 4.0, true, 0, -1.0},
        {&move_model::cone, KSV3_MOVE_EVAL_HALF_ANGLE, pi / 4.0, true, 0, pi / 4.0 - pi / 6.0},
        {&move_model::cone, KSV3_MOVE_EVAL_RADIUS, 3.0, true, 1, 2.0},
        // A point has no internal freedom: the value is not applied.
        {&move_model::point, KSV3_MOVE_EVAL_RADIUS, 3.0, true, -1, 0.0},
    };
    for (const row& r : rows) {
        move_model m;
        KSV3_graph& graph = graph_of(m.system);
        g_node* handle = m.*r.node;
        KSV3_basic_g_node* nodes[] = {m.basic(handle)};
        const double(*transforms[1])[4][4] = {nullptr};
        const double values[] = {r.value};
        const KSV3_move_eval_change changes[] = {r.change};
        EXPECT_EQ(graph.setup_for_move_and_evaluate(1, nodes, transforms, values, changes), r.accepted) << r.value;
        KSV3_g_node& node = m.node(handle);
        EXPECT_TRUE(node.was_interface_moved());
        ASSERT_EQ(graph.moved_nodes().size(), 1u);
        if (r.freedom < 0) {
            EXPECT_EQ(node.move(), nullptr);
        }
        if (r.accepted && r.freedom >= 0) {
            ASSERT_NE(node.move(), nullptr);
            EXPECT_NEAR(node.move()->increment[r.freedom], r.increment, 1e-12);
            EXPECT_EQ(node.move()->increment[1 - r.freedom], 0.0);
        }
        graph.conclude_for_move_and_evaluate(1, nodes);
        EXPECT_EQ(node.move(), nullptr);
        EXPECT_FALSE(node.was_interface_moved());
        EXPECT_TRUE(graph.moved_nodes().empty());
    }
}

// Transforms: without changes a given transform is recorded as given and a
// second one is composed after it; with the transform kind a missing one is
// refused. No nodes: accepted, nothing recorded.
TEST(move_set_up, TransformsAreRecordedAndComposed)
{
    move_model m;
    KSV3_graph& graph = graph_of(m.system);
    EXPECT_TRUE(graph.setup_for_move_and_evaluate(0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(graph.moved_nodes().empty());

    const double shift[4][4] = {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}};
    // A quarter turn about z.
    const double turn[4][4] = {{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    KSV3_basic_g_node* nodes[] = {m.basic(m.point)};
    const double(*first[1])[4][4] = {&shift};
    ASSERT_TRUE(graph.setup_for_move_and_evaluate(1, nodes, first, nullptr, nullptr));
    const double(*second[1])[4][4] = {&turn};
    ASSERT_TRUE(graph.setup_for_move_and_evaluate(1, nodes, second, nullptr, nullptr));
    double rows[4][4];
    m.node(m.point).move()->transform.get_transform(rows);
    // Shift first, then the turn: (x, y, z) -> (-(y + 2), x + 1, z + 3).
    const double expected[4][4] = {{0, -1, 0, -2}, {1, 0, 0, 1}, {0, 0, 1, 3}, {0, 0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(rows[i][k], expected[i][k], 1e-12) << i << "," << k;
    graph.conclude_for_move_and_evaluate(1, nodes);

    const double(*missing[1])[4][4] = {nullptr};
    const KSV3_move_eval_change transform_only[] = {KSV3_MOVE_EVAL_TRANSFORM};
    EXPECT_FALSE(graph.setup_for_move_and_evaluate(1, nodes, missing, nullptr, transform_only));
    graph.conclude_for_move_and_evaluate(1, nodes);
}

// Through the public call: a request the set-up refuses fails; every move
// record and moved mark is gone afterwards, and the long form journals
// under its own tag with the outcomes.
TEST(move_set_up, MoveAndEvaluateConcludes)
{
    journal_path path("move_and_evaluate", "moves_");
    move_model m;
    KSV3_dimension_system* s = m.system.get();
    ASSERT_EQ(KSV3_journal2(s, path.name().c_str()), 1);
    double shift[4][4] = {{1, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    g_node* nodes[] = {m.point, m.circle};
    double(*transforms[2])[4][4] = {&shift, nullptr};
    double values[] = {0.0, 3.0};
    KSV3_move_eval_change refused[] = {KSV3_MOVE_EVAL_TRANSFORM, KSV3_MOVE_EVAL_MINOR_RADIUS};
    KSV3_m_and_e_outcome outcomes[2] = {KSV3_M_AND_E_SOLVED, KSV3_M_AND_E_SOLVED};
    EXPECT_EQ(KSV3_move_and_evaluate3(s, 2, nodes, transforms, values, refused, KSV3_MOVE_EVAL_STANDARD, outcomes),
              KSV3_M_AND_E_FAILED);
    for (g_node* handle : nodes) {
        EXPECT_EQ(m.node(handle).move(), nullptr);
        EXPECT_FALSE(m.node(handle).was_interface_moved());
    }
    EXPECT_TRUE(graph_of(m.system).moved_nodes().empty());

    KSV3_move_eval_change accepted[] = {KSV3_MOVE_EVAL_TRANSFORM, KSV3_MOVE_EVAL_RADIUS};
    EXPECT_NE(KSV3_move_and_evaluate2(s, 2, nodes, transforms, values, accepted, KSV3_MOVE_EVAL_STANDARD),
              KSV3_M_AND_E_FAILED);
    EXPECT_EQ(m.node(m.point).move(), nullptr);
    EXPECT_EQ(m.node(m.circle).move(), nullptr);
    KSV3_journal2(s, path.name().c_str());
    const std::vector<std::string> records = lines_with(path.path(), "-> KSV3_move_and_evaluate3 ( 2");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_NE(records[1].find("KSV3_M_AND_E_FAILED"), std::string::npos) << records[1];
    EXPECT_NE(records[1].find("KSV3_MOVE_EVAL_MINOR_RADIUS"), std::string::npos) << records[1];
}
