// Whether the whole model holds at resolutions the host chooses, through the public api.
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/journal_lines.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int help_points_v46 = 30090;

// Two free points 5 apart with an exact distance and one asking for 5 + 1e-6,
// and two fixed points 2 apart with a distance asking for 2 + 1e-6.
struct model {
    host::solid_host host;
    host::solid_system system{host};
    g_node* a = system.add(host.add_point({0, 0, 0}));
    g_node* b = system.add(host.add_point({3, 4, 0}));
    host::solid_dimension* exact = host.add_dimension(KSV3_DISTANCE, 5.0);
    host::solid_dimension* near = host.add_dimension(KSV3_DISTANCE, 5.0 + 1e-6);
    g_node* p = system.add(host.add_point({0, 0, 10}));
    g_node* q = system.add(host.add_point({0, 2, 10}));
    host::solid_dimension* rigid = host.add_dimension(KSV3_DISTANCE, 2.0 + 1e-6);

    model()
    {
        system.add(exact, a, b);
        system.add(near, a, b);
        system.add(rigid, p, q);
        KSV3_fix(system.get(), p);
        KSV3_fix(system.get(), q);
    }
};

} // namespace

// Each row asks once on a fresh model: the answer, and the status each
// dimension was told (the starting value 0 when it was told nothing).
TEST(model_satisfied, AnswersAndTellsEachDimension)
{
    constexpr KSV3_satisfied_status untold{};
    struct row {
        const char* what;
        int flag;
        double linear;
        double size;
        KSV3_satisfied_status answer, exact, near, rigid;
    };
    const row rows[] = {
        {"fine, rigid checked", 1, 1e-8, 1000.0, KSV3_SS_NOT_SATISFIED, untold, KSV3_SS_NOT_SATISFIED,
         KSV3_SS_NOT_SATISFIED},
        {"fine, rigid not checked", 0, 1e-8, 1000.0, KSV3_SS_NOT_SATISFIED, untold, KSV3_SS_NOT_SATISFIED,
         KSV3_SS_NOT_CHECKED},
        {"coarse, rigid checked", 1, 1e-5, 1000.0, KSV3_SS_SATISFIED, untold, untold, untold},
        {"coarse, rigid not checked", 0, 1e-5, 1000.0, KSV3_SS_SATISFIED, untold, untold, KSV3_SS_NOT_CHECKED},
        {"model size 0", 1, 1e-8, 0.0, KSV3_SS_INVALID_RESOLUTION, untold, untold, untold},
        {"negative resolution", 0, -1e-8, 1000.0, KSV3_SS_INVALID_RESOLUTION, untold, untold, untold},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        model m;
        EXPECT_EQ(KSV3_model_satisfied(m.system.get(), r.flag, r.linear, r.size), r.answer);
        EXPECT_EQ(m.exact->satisfied, r.exact);
        EXPECT_EQ(m.near->satisfied, r.near);
        EXPECT_EQ(m.rigid->satisfied, r.rigid);
    }
}

// The only failing dimension lies between fixed points: not checking it
// leaves the model satisfied.
TEST(model_satisfied, UncheckedRigidDimensionLeavesTheModelSatisfied)
{
    host::solid_host host;
    host::solid_system system(host);
    g_node* p = system.add(host.add_point({1, 1, 1}));
    g_node* q = system.add(host.add_point({1, 1, 4}));
    host::solid_dimension* rigid = host.add_dimension(KSV3_DISTANCE, 3.5);
    system.add(rigid, p, q);
    KSV3_fix(system.get(), p);
    KSV3_fix(system.get(), q);
    EXPECT_EQ(KSV3_model_satisfied(system.get(), 0, 1e-8, 1000.0), KSV3_SS_SATISFIED);
    EXPECT_EQ(rigid->satisfied, KSV3_SS_NOT_CHECKED);
    EXPECT_EQ(KSV3_model_satisfied(system.get(), 1, 1e-8, 1000.0), KSV3_SS_NOT_SATISFIED);
    EXPECT_EQ(rigid->satisfied, KSV3_SS_NOT_SATISFIED);
}

// The resolutions and the help-point setting are back as they were.
TEST(model_satisfied, SettingsComeBack)
{
    model m;
    ASSERT_EQ(KSV3_set_option2(m.system.get(), help_points_v46, 1), KSV3_SET_OPT_OK_CHANGE);
    EXPECT_EQ(KSV3_model_satisfied(m.system.get(), 1, 1e-5, 10.0), KSV3_SS_SATISFIED);
    int state = 0;
    KSV3_option_state(m.system.get(), help_points_v46, &state);
    EXPECT_EQ(state, 1);
    double linear = 0.0;
    double size = 0.0;
    KSV3_get_resolution(m.system.get(), &linear, &size);
    EXPECT_DOUBLE_EQ(linear, 1e-8);
    EXPECT_DOUBLE_EQ(size, 1000.0);
}

TEST(model_satisfied, JournalNamesTheAnswer)
{
    model m;
    journal_path path("model_satisfied", "enquiry_");
    ASSERT_EQ(KSV3_journal2(m.system.get(), path.name().c_str()), 1);
    EXPECT_EQ(KSV3_model_satisfied(m.system.get(), 0, 1e-8, 1000.0), KSV3_SS_NOT_SATISFIED);
    KSV3_journal2(m.system.get(), path.name().c_str());
    const auto lines = lines_with(path.path(), "KSV3_model_satisfied");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("FALSE"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("KSV3_SS_NOT_SATISFIED"), std::string::npos) << lines[1];
}

// The coarsest resolutions: the model size and a full turn, lowered by every
// radius and by the cone's half angle.
TEST(model_satisfied, MaximumResolutionsFollowTheSmallestFreedom)
{
    host::solid_host host;
    host::solid_system system(host);
    const KSV3_graph& graph = *KSV3_idimension_system::graph_of(*system.get());
    double linear = 0.0;
    double angular = 0.0;
    graph.maximum_resolutions(graph, &linear, &angular);
    EXPECT_DOUBLE_EQ(linear, 1000.0);
    EXPECT_DOUBLE_EQ(angular, 2.0 * std::acos(-1.0));

    system.add(host.add_point({0, 0, 0}));
    system.add(host.add_circle({0, 0, 0}, {0, 0, 1}, 0.25));
    system.add(host.add_cone({0, 0, 0}, {0, 0, 1}, 1.0, 0.3));
    // The caller prepares the partition: its caches hold the host's geometry.
    graph.unique_partition()->update_cache(false, false, true);
    graph.maximum_resolutions(graph, &linear, &angular);
    EXPECT_DOUBLE_EQ(linear, 0.25);
    EXPECT_DOUBLE_EQ(angular, 0.3);

    system.add(host.add_torus({5, 0, 0}, {0, 0, 1}, 2.0, 0.1));
    graph.unique_partition()->update_cache(false, false, true);
    graph.maximum_resolutions(graph, &linear, &angular);
    EXPECT_DOUBLE_EQ(linear, 0.1);
    EXPECT_DOUBLE_EQ(angular, 0.3);
}
