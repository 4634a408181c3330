// Information coincidences through the public api: only a point, circle or
// curve with a swept, spun or parametric surface, and only a coincidence.
#include "host/solid_host.h"
#include "solid/api/generated_surface_data.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A sweep spline surface of the solver's own: a straight cubic swept along z.
g_node* sweep(KSV3_dimension_system* system)
{
    static std::vector<double> points = {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0};
    static std::vector<double> knots = {0, 0, 0, 0, 1, 1, 1, 1};
    KSV3_bs_data curve{};
    curve.data_mask = KSV3_BS_RIGIDITY | KSV3_BS_PERIODICITY | KSV3_BS_DEGREE | KSV3_BS_CP_N | KSV3_BS_CP_VECTORS |
                      KSV3_BS_RATIONALITY | KSV3_BS_KNOT_VECTOR;
    curve.degree = 3;
    curve.cp_n = 4;
    curve.cp_vectors = points.data();
    curve.knot_vector = knots.data();
    KSV3_generated_surface_data s{};
    s.data_mask = KSV3_GS_TYPE | KSV3_GS_GENERATOR_BS | KSV3_GS_DIRECTION;
    s.type = KSV3_SWEEP_SPLINE_SURFACE;
    s.generator_bs = &curve;
    s.direction[2] = 1.0;
    return KSV3_add_generated_surface_g(system, nullptr, &s, nullptr);
}

} // namespace

TEST(info_dimension, OnlyInformingCoincidencesOfTheListedPairs)
{
    host::solid_host model;
    host::solid_system system(model);
    KSV3_dimension_system* s = system.get();
    g_node* point = system.add(model.add_point({1, 0, 2}));
    g_node* other = system.add(model.add_point({0, 0, 0}));
    g_node* surface = sweep(s);
    ASSERT_NE(surface, nullptr);
    host::solid_dimension* coincidence = model.add_dimension(KSV3_COINCIDENT, 0.0);
    host::solid_dimension* distance = model.add_dimension(KSV3_DISTANCE, 1.0);

    EXPECT_EQ(KSV3_add_info_d(s, coincidence, point, other), nullptr) << "two points";
    EXPECT_EQ(KSV3_add_info_d(s, distance, point, surface), nullptr) << "not a coincidence";
    EXPECT_EQ(KSV3_add_info_d(s, nullptr, point, surface), nullptr) << "no host dimension";
    EXPECT_EQ(KSV3_add_info_d(s, coincidence, point, point), nullptr) << "one geometry twice";
    EXPECT_EQ(KSV3_list_d_nodes(s, 0, nullptr, nullptr), 0);

    d_node* info = KSV3_add_info_d(s, coincidence, surface, point);
    ASSERT_NE(info, nullptr);
    KSV3_d_node& node = *KSV3_dimension_of(info);
    EXPECT_TRUE(node.info());
    ASSERT_NE(node.dimension_data(), nullptr);
    EXPECT_NE(node.dimension_data()->end(true), nullptr) << "the ends are recorded as for every host dimension";
    ASSERT_NE(node.dimension_data()->end(false), nullptr);
    // Each end names the geometry it measures.
    EXPECT_EQ(node.dimension_data()->end(true)->geometry, KSV3_basic_of(surface)->gnode()->geometry());
    EXPECT_EQ(node.dimension_data()->end(false)->geometry, KSV3_basic_of(point)->gnode()->geometry());
    EXPECT_EQ(KSV3_list_d_nodes(s, 0, nullptr, nullptr), 1);
}
