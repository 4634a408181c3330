#include "../graph/g_node_test_fixture.h"
#include "host/solid_host.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/plain_functions.h"
#include "solid/foundation/idimsys_abort_controller.h"
#include "solid/foundation/node_flags.h"
#include "solid/foundation/zq_stl_stack.h"
#include "solid/freedom/foa_processor.h"
#include "solid/geometry/abort_controller_factory.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/v_node_list.h"
#include "solid/journal/call_back_enums.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"
#include "solid/solve/solver_factory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct system_deleter {
    void operator()(KSV3_dimension_system* system) const { KSV3_delete_dimension_system(system); }
};
using system_ptr = std::unique_ptr<KSV3_dimension_system, system_deleter>;

KSV3_idimension_system& idim_of(KSV3_dimension_system* system)
{
    return *KSV3_idimension_system::idim_sys_of(*system);
}

// Counts its own deletion.
class counted_processor : public KSV3_foa_processor {
public:
    explicit counted_processor(int& deleted) : m_deleted(deleted) {}
    ~counted_processor() override { ++m_deleted; }

private:
    int& m_deleted;
};

} // namespace

// The plain system's hooks: its own solver factory, the unique partition's
// timer, a model never checked, and no rigid sets or incremental marker.
TEST(idimension_system_hooks, PlainSystemAnswersItsOwnWay)
{
    system_ptr system(KSV3_new_dimension_system(nullptr));
    KSV3_idimension_system& idim = idim_of(system.get());
    KSV3_partition* partition = idim.unique_partition();
    EXPECT_NE(idim.solver_factory().make_solver(partition), nullptr);
    EXPECT_EQ(idim.event_timer(), &partition->event_timer());
    EXPECT_EQ(idim.is_model_satisfied(), KSV3_SS_NOT_CHECKED);
    EXPECT_FALSE(idim.make_equal_radius_flip(2.0, 2.0));
    EXPECT_FALSE(idim.sufficient_evaluation_completed(0));
    EXPECT_FALSE(idim.sufficient_evaluation_completed(0, KSV3_g_node_stack{}));
    EXPECT_EQ(idim.unaffected_rigid_set(), nullptr);
    EXPECT_EQ(idim.fixed_rigid_set(), nullptr);
    EXPECT_EQ(idim.incremental_already_computed(), nullptr);
    EXPECT_DOUBLE_EQ(idim.get_tmp_resabs_for_huge_box(), 1e-8); // no parametric geometry
}

// Initialising throws away the first-order analysis state, but only when the
// model is not in its initialised state already.
TEST(idimension_system_hooks, InitialiseDeletesTheFirstOrderProcessor)
{
    system_ptr system(KSV3_new_dimension_system(nullptr));
    KSV3_idimension_system& idim = idim_of(system.get());
    idim.initialise();
    int deleted = 0;
    idim.set_foa_processor(std::make_unique<counted_processor>(deleted));
    idim.initialise(); // already initialised: kept
    EXPECT_NE(idim.foa_processor(), nullptr);
    EXPECT_EQ(deleted, 0);
    idim.initialise(false, true);
    EXPECT_EQ(idim.foa_processor(), nullptr);
    EXPECT_EQ(deleted, 1);
    idim.set_foa_processor(std::make_unique<counted_processor>(deleted));
    system.reset(); // the destructor deletes it too
    EXPECT_EQ(deleted, 2);
}

TEST(idimension_system_hooks, AbortControllerFactoryMakesControllers)
{
    host::solid_host host;
    host::solid_system system(host);
    KSV3_idimension_system& idim = idim_of(system.get());
    KSV3_partition& partition = *idim.unique_partition();
    std::unique_ptr<KSV3_abort_controller_factory> factory =
        idim.abort_controller_factory(partition.solver_stage(), idim.event_timer(), &partition);
    ASSERT_NE(factory, nullptr);
    const auto controller = factory->make_idimsys_controller();
    EXPECT_NE(controller, nullptr);
    EXPECT_NE(factory->current_idimsys_controller(), nullptr);
}

// The signature lines carry the given label; the transform output reaches
// the host's function as nine counters headed by version 1 and size 9.
TEST(idimension_system_hooks, SignaturesAndTransformsReachTheHost)
{
    static std::vector<int> seen;
    seen.clear();
    host::solid_host host;
    host::solid_system system(host);
    system.add(host.add_point({0, 0, 0}));
    KSV3_idimension_system& idim = idim_of(system.get());
    EXPECT_TRUE(idim.geometry_supported_for_rollback_mode());
    idim.calculate_signatures("MY LABEL");
    const std::string g = idim.g_signature_string();
    const std::string solve = idim.solve_signature_string();
    EXPECT_EQ(g.rfind("MY LABEL KSV_G_SIGNATURE: ", 0), 0U) << g;
    EXPECT_EQ(std::string(idim.d_signature_string()).rfind("MY LABEL", 0), 0U);
    EXPECT_EQ(std::count(solve.begin(), solve.end(), ','), 19);

    idim.output_transforms(); // nothing registered: nothing happens
    KSV3_register functions{};
    functions.transform_signature = [](const int* counters) { seen.assign(counters, counters + 9); };
    idim.register_optional(functions);
    idim.output_transforms();
    ASSERT_EQ(seen.size(), 9U);
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 9);
}

namespace {

struct rule_fixed_spread : graph_test::g_node_fixture {
    system_ptr system{KSV3_new_dimension_system(nullptr)};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    ~rule_fixed_spread() override { dimensions.erase_list_members(); }
    // On an internal dimension, so that the bond has an effective type.
    KSV3_d_node* bond(KSV3_g_node& a, KSV3_g_node& b, dimension_type type = DISTANCE)
    {
        return new KSV3_d_node(&globals, KSV3_int_dim_tv(&globals, type, 1.0), &a, &b, &dimensions);
    }
};

} // namespace

// r is fixed by a rule; each bond below is passive at r's end. Through b the
// distance reaches fixed c; free d ends nowhere; the angle to e follows only
// angles, so e's distance to c is not followed.
TEST_F(rule_fixed_spread, OverDefinitionReachesFixedGeometry)
{
    KSV3_g_node& r = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    KSV3_g_node& c = node(KSV3_GT_POINT);
    KSV3_g_node& d = node(KSV3_GT_POINT);
    KSV3_g_node& e = node(KSV3_GT_POINT);
    c.fix();
    KSV3_d_node* rb = bond(r, b);
    KSV3_d_node* bc = bond(b, c);
    KSV3_d_node* rd = bond(r, d);
    KSV3_d_node* re = bond(r, e, ANGLE);
    KSV3_d_node* ec = bond(e, c);
    for (KSV3_d_node* at_r : {rb, rd, re})
        at_r->end_a()->passify();
    for (KSV3_d_node* at_c : {bc, ec})
        at_c->end_o()->passify();
    KSV3_g_node_stack stack;
    stack.push(&r);

    idim_of(system.get()).propagate_overdefined_from_rule_fixed(stack);
    EXPECT_EQ(rb->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_EQ(bc->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_NE(rd->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_NE(re->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_NE(ec->output_status(), KSV3_D_OVER_DEFINED);
    // Every mark is gone afterwards.
    const KSV3_auto_flag fresh(idim_of(system.get()).globals());
    for (const KSV3_g_node* n : {&r, &b, &c, &d, &e})
        EXPECT_FALSE(n->flag(fresh));
}
