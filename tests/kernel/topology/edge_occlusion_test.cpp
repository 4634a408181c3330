// Whether an edge can be occluded: the world's occlusion setting as the
// default answer, and the host's own answer, asked once and kept on the
// original edge.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_callback_registry.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/geometry_base.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/cvec.h"
#include "kernel/topology/edge.h"
#include "tests/kernel/topology/owning_test_world.h"

namespace {

int host_flag = 1;
int host_calls = 0;
TPX_AG* const host_edge = reinterpret_cast<TPX_AG*>(&host_flag);

TPX_F_OUTCOME host_occludee(TPX_AP*, TPX_AG* edge, int* flag)
{
    ++host_calls;
    EXPECT_EQ(edge, host_edge);
    *flag = host_flag;
    return TPX_F_OUTCOME_OK;
}

class edge_occlusion : public owning_test_world {
protected:
    TPX_edge* edge(TPX_AG* geometry)
    {
        auto* line = TPX_new<QV_line>(world, QV_vec3(0, 0, 0), QV_vec3(1, 0, 0));
        return keep(TPX_new<TPX_linear_edge>(geometry, 1, line, QV_cvec(line, QV_vec3(0, 0, 0)),
                                             QV_cvec(line, QV_vec3(1, 0, 0)), world, nullptr));
    }
    void register_host()
    {
        TPX_QVF_register qv{};
        qv.edge_occludee = host_occludee;
        world->qvf_registry->register_me(qv, nullptr);
    }
    void SetUp() override
    {
        geometry_test_world::SetUp();
        host_calls = 0;
    }
};

TEST_F(edge_occlusion, without_options_the_world_setting_answers_as_a_default)
{
    TPX_edge* e = edge(host_edge);
    for (bool occlusion : {false, true}) {
        world->occlusion = occlusion;
        bool defaulted = false;
        EXPECT_EQ(e->can_be_occluded(nullptr, &defaulted), occlusion);
        EXPECT_TRUE(defaulted);
        EXPECT_EQ(e->can_be_occluded(nullptr, nullptr), occlusion);
    }
}

TEST_F(edge_occlusion, the_host_is_asked_once_and_its_answer_kept_on_the_original)
{
    register_host();
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        host_calls = 0;
        host_flag = flag;
        TPX_edge* original = edge(host_edge);
        TPX_edge* replica = edge(host_edge);
        replica->set_original_primitive(original);
        EXPECT_EQ(replica->can_be_occluded_complex(), flag != 0);
        EXPECT_EQ(original->is_occludee(), flag != 0 ? QV_YES : QV_NO);
        // The kept answer holds even when the host would now say otherwise.
        host_flag = 1 - flag;
        EXPECT_EQ(original->can_be_occluded_complex(), flag != 0);
        EXPECT_EQ(host_calls, 1);
    }
}

TEST_F(edge_occlusion, without_a_host_function_or_host_geometry_the_edge_can_be_occluded)
{
    // Unregistered: the preset answer, kept.
    TPX_edge* unregistered = edge(host_edge);
    EXPECT_TRUE(unregistered->can_be_occluded_complex());
    EXPECT_EQ(unregistered->is_occludee(), QV_YES);
    // An edge the host does not own is not asked and nothing is kept.
    register_host();
    host_flag = 0;
    TPX_edge* own = edge(nullptr);
    EXPECT_TRUE(own->can_be_occluded_complex());
    EXPECT_EQ(own->is_occludee(), QV_UNKNOWN);
    EXPECT_EQ(host_calls, 0);
}

} // namespace
