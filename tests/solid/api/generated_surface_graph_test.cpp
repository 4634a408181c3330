// What ties a generated surface to its generator inside the solver: its
// graph edge, the preprocessing step that binds the two, and the copy a
// freedom analysis works on.
#include "cubic_bezier.h"
#include "host/solid_host.h"
#include "solid/api/generated_surface_data.h"
#include "solid/api/handle_cast.h"
#include "solid/foundation/node_list.h"
#include "solid/freedom/gen_surf_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/preprocess/preproc.h"
#include "solid/resolve/res_bias_comp.h"
#include "solid/solve/partition.h"
#include "solid/splines/spline_g_node_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct surface_in_graph : ::testing::Test {
    // A sweep along z of a rigid cubic Bezier in the plane y = 0, whose
    // generator the surface owns.
    KSV3_g_node& sweep()
    {
        KSV3_bs_data c = curve.record(false);
        KSV3_generated_surface_data s{};
        s.data_mask = KSV3_GS_TYPE | KSV3_GS_GENERATOR_BS | KSV3_GS_DIRECTION;
        s.type = KSV3_SWEEP_SPLINE_SURFACE;
        s.generator_bs = &c;
        s.direction[2] = 2.0;
        g_node* node = KSV3_add_generated_surface_g(system.get(), nullptr, &s, nullptr);
        EXPECT_NE(node, nullptr);
        return *KSV3_geometry_node_of(node)->gnode();
    }
    // The dimension nodes of the type from a to b on the partition's list.
    static std::vector<KSV3_d_node*> dimensions(KSV3_partition& partition, dimension_type type, KSV3_g_node* a,
                                                KSV3_g_node* b)
    {
        std::vector<KSV3_d_node*> found;
        for (KSV3_node_iter it(partition.dimension_list()); it.cur() != nullptr; ++it) {
            auto* d = static_cast<KSV3_v_node*>(it.cur())->dnode();
            if (d != nullptr && d->type() == type && d->bgact() == a && d->bgoth() == b)
                found.push_back(d);
        }
        return found;
    }

    host::solid_host model;
    host::solid_system system{model};
    cubic_bezier curve{{1, 0, 0, 2, 0, 1, 1, 0, 2, 2, 0, 3}};
};

TEST_F(surface_in_graph, TheEdgeConnectsTheSurfaceAndItsGenerator)
{
    KSV3_g_node& surface = sweep();
    const KSV3_gen_surf_data& data = *surface.generated_surface_data();
    ASSERT_NE(data.generator(), nullptr);
    auto walk = data.edge().connected_vertices();
    std::vector<KSV3_basic_g_node*> seen;
    for (int pass = 0; pass < 2; ++pass) {
        seen.clear();
        for (walk->first(); !walk->at_end(); walk->next())
            seen.push_back(walk->cur());
        EXPECT_EQ(seen, (std::vector<KSV3_basic_g_node*>{&surface, data.generator()})) << "pass " << pass;
    }
    walk->next();
    EXPECT_TRUE(walk->at_end()) << "stepping past the end stays there";
    EXPECT_EQ(data.edge().node(), &surface);
}

// A rigid generator joins its surface in a new solver-made set, and the
// dependence between them gives way to a resolving dependence; a flexible
// generator only gets the dependence.
TEST_F(surface_in_graph, PreprocessingTiesTheSurfaceToItsGenerator)
{
    for (const bool rigid : {true, false}) {
        SCOPED_TRACE(rigid ? "rigid generator" : "flexible generator");
        KSV3_g_node& surface = sweep();
        KSV3_g_node& generator = *surface.generated_surface_data()->generator();
        if (!rigid)
            generator.spline_g_node()->set_rigidity(KSV3_BS_RIGIDITY_FLEXIBLE);
        surface.add_user_bias(KSV3_RES_BIAS_WEAK, 0.25, KSV3_BIAS_COMPONENT_DIRECTION);
        KSV3_partition& partition = *surface.partition();

        KSV3_preproc preproc;
        EXPECT_TRUE(preproc.process_generated_surfaces(partition));

        const std::vector<KSV3_d_node*> dependences = dimensions(partition, DEPENDENCE, &surface, &generator);
        const std::vector<KSV3_d_node*> resolving = dimensions(partition, RESOLVING_DEPENDENCE, &surface, &generator);
        ASSERT_EQ(dependences.size(), 1u);
        const KSV3_res_bias_comp* bias = generator.real_user_res_bias(KSV3_BIAS_COMPONENT_DIRECTION);
        ASSERT_NE(bias, nullptr);
        EXPECT_EQ(bias->original_user_bias(KSV3_RES_BIAS_WEAK), 0.25);
        if (rigid) {
            KSV3_set_g_node* set = surface.set();
            ASSERT_NE(set, nullptr);
            EXPECT_TRUE(set->system()) << "the solver made the set";
            EXPECT_EQ(set->type(), KSV3_GT_SET);
            EXPECT_EQ(generator.set(), set);
            const std::vector<KSV3_g_node*> members{&surface, &generator};
            EXPECT_EQ(set->members(), members);
            EXPECT_TRUE(dependences[0]->pruned());
            ASSERT_EQ(resolving.size(), 1u);
            EXPECT_FALSE(resolving[0]->pruned());
        } else {
            EXPECT_EQ(surface.set(), nullptr);
            EXPECT_EQ(generator.set(), nullptr);
            EXPECT_FALSE(dependences[0]->pruned());
            EXPECT_TRUE(resolving.empty());
        }
        KSV3_erase_all(system.get());
    }
}

TEST_F(surface_in_graph, APartitionWithoutGeneratedSurfacesIsLeftAlone)
{
    KSV3_bs_data c = curve.record(false);
    g_node* node = KSV3_add_spline_g(system.get(), nullptr, &c, nullptr);
    ASSERT_NE(node, nullptr);
    KSV3_partition& partition = *KSV3_geometry_node_of(node)->partition();
    const std::int32_t before = partition.dimension_list()->count();
    KSV3_preproc preproc;
    EXPECT_FALSE(preproc.process_generated_surfaces(partition));
    EXPECT_EQ(partition.dimension_list()->count(), before);
}

// The copy sweeps its own copy of the generator: P = G(u) + v d as before,
// and the model's generator knows nothing of it.
TEST_F(surface_in_graph, TheFreedomCopyGeneratesFromItsOwnCurve)
{
    KSV3_g_node& surface = sweep();
    const KSV3_gen_surf_data& data = *surface.generated_surface_data();
    KSV3_node_list copies{"copies", -1};
    KSV3_g_node* copy = data.make_freedom_copy(surface.globals(), &copies);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), KSV3_GT_SWEEP_SPLINE_SURFACE);
    EXPECT_EQ(copy->owner(), &copies);
    const KSV3_gen_surf_data& copied = *copy->generated_surface_data();
    KSV3_g_node* curve_copy = copied.generator();
    ASSERT_NE(curve_copy, nullptr);
    EXPECT_NE(curve_copy, data.generator());
    EXPECT_EQ(curve_copy->type(), KSV3_GT_SPLINE_CURVE);
    EXPECT_EQ(curve_copy->owner(), &copies);
    EXPECT_EQ(curve_copy->application_pointer(), nullptr);
    EXPECT_TRUE(copied.own_generator());
    const auto& listed = curve_copy->spline_g_node()->generated_surfaces();
    EXPECT_NE(std::find(listed.begin(), listed.end(), &copied), listed.end());
    const auto& original_list = data.generator_data()->generated_surfaces();
    EXPECT_EQ(std::find(original_list.begin(), original_list.end(), &copied), original_list.end());
    EXPECT_EQ(curve_copy->spline_g_node()->rigidity(), KSV3_BS_RIGIDITY_RIGID);

    std::vector<double> out(9, -1.0);
    const double u = 0.4;
    const double v = 1.5;
    ASSERT_EQ(KSV3_generated_surface_evaluator(system.get(), KSV3_handle_of(copy), u, v, 1, KSV3_DS_UPPER, out.data()),
              0u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(out[k], curve.at(u, k) + (k == 2 ? v : 0.0), 1e-9);
        EXPECT_NEAR(out[3 + k], curve.first(u, k), 1e-9);
        EXPECT_NEAR(out[6 + k], k == 2 ? 1.0 : 0.0, 1e-9);
    }
    copies.erase_list_members();
}

} // namespace
