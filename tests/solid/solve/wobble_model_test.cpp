// The diagnostic wobble through the reference host: a member of a set ends
// on its set's transform, geometry outside sets keeps its own jiggle.
#include "host/solid_host.h"
#include "solid/api/backdoor_functions.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

KSV3_vec_3d moved_origin(KSV3_ksv3_globals& globals, const KSV3_g_node* node)
{
    const KSV3_at_status before = globals.apply_transforms();
    globals.set_apply_transforms(KSV3_AT_STATUS_3);
    const KSV3_vec_3d t = node->geometry()->transform().translation();
    globals.set_apply_transforms(before);
    return t;
}

TEST(wobble_model, AMemberEndsOnItsSetsTransform)
{
    host::solid_host host;
    host::solid_system system{host};
    KSV3_partition& partition = *system.get()->implementation().graph()->unique_partition();
    KSV3_ksv3_globals& globals = *partition.globals();
    KSV3_g_node* member = KSV3_geometry_node_of(system.add(host.add_point({0, 0, 0})))->gnode();
    KSV3_g_node* loose = KSV3_geometry_node_of(system.add(host.add_point({1, 0, 0})))->gnode();
    KSV3_set_g_node* set = KSV3_geometry_node_of(system.add(host.add_set()))->set_gnode();
    ASSERT_NE(set, nullptr);
    member->join_set(set);
    // A set solved member by member: the member reads its own transform.
    set->set_solved_as_rigid_body(false);
    member->geometry()->set_current_transformp_and_rigidity(false);
    ASSERT_TRUE(member->geometry()->independent_transform());
    globals.set_apply_transforms(KSV3_AT_STATUS_3);
    KSV3_transform_3d away;
    away.set_translation(KSV3_vec_3d(7, 0, 0));
    member->geometry()->set_transform(away);
    globals.set_apply_transforms(KSV3_AT_STATUS_1);

    KSV3_wobble_model(system.get(), "ignored");
    const KSV3_vec_3d on_set = moved_origin(globals, set);
    const KSV3_vec_3d on_member = moved_origin(globals, member);
    EXPECT_DOUBLE_EQ(on_member.x, on_set.x);
    EXPECT_DOUBLE_EQ(on_member.y, on_set.y);
    EXPECT_DOUBLE_EQ(on_member.z, on_set.z);
    const KSV3_vec_3d jiggled = moved_origin(globals, loose);
    EXPECT_GT(std::abs(jiggled.x) + std::abs(jiggled.y) + std::abs(jiggled.z), 0.0) << "the loose point is jiggled";
}

} // namespace
