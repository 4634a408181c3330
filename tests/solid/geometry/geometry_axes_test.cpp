#include "geometry_host_fixture.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/g_node.h"

#include <cmath>
#include <memory>

namespace {

struct axes_fixture : test_support::geometry_host_fixture {};

// A circle in a set whose host gives an instance transform (a quarter turn
// about x): the circle's frame stays normal to the host's own axis however
// often it is refreshed and output, while values read in the instance
// position are turned; the in-instance flag is left as it was.
TEST_F(axes_fixture, FrameIsKeptOutOfTheInstancePosition)
{
    host::solid_geometry* set_host = host.add_set();
    set_host->instance_given = true;
    set_host->instance = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    KSV3_set_g_node& set_node = make_node<KSV3_set_g_node>();
    set_node.set_geometry(on(set_host, KSV3_GT_SET));
    KSV3_g_node& node = make_node<KSV3_g_node>();
    node.set_geometry(on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE));
    node.join_set(&set_node);
    KSV3_geometry& circle = *node.geometry();
    ASSERT_TRUE(globals.g3_partition_globals()->in_instance_position());

    // Read in the instance position the axis lies along y.
    EXPECT_NEAR(std::fabs(circle.circle_axis().vec_3d().y), 1.0, 1e-15);

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        circle.cache()->update_cache(false, false);
        const KSV3_vec_3d x = circle.cache()->x_axis().vec_3d();
        const KSV3_vec_3d y = circle.cache()->y_axis().vec_3d();
        EXPECT_NEAR(x.z, 0.0, 1e-15);
        EXPECT_NEAR(y.z, 0.0, 1e-15);
        EXPECT_NEAR(cross(x, y).z, 1.0, 1e-15);
        bool transformed = false;
        int sizes = 0;
        circle.apply_transform(&transformed, &sizes);
        EXPECT_TRUE(globals.g3_partition_globals()->in_instance_position());
    }
}

} // namespace
