// The solved transform and size changes of a geometry through the public api.
#include "host/solid_host.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"

#include <gtest/gtest.h>

namespace {

KSV3_geometry& geometry_of(g_node* node)
{
    return *KSV3_basic_of(node)->gnode()->geometry();
}

// Changes the geometry as a solve does: in the copy the solve writes.
template <class Change> void solve_changes(const host::solid_system& system, Change change)
{
    const KSV3_temp_apply_transforms solving(system.get()->implementation().master_globals(), KSV3_AT_STATUS_1);
    change();
}

void expect_identity(const double t[4][4])
{
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(t[i][k], i == k ? 1.0 : 0.0) << i << "," << k;
}

} // namespace

// An unmoved geometry answers 0 with the identity; a moved one answers bit 1
// with its transform; null answers 0.
TEST(transform_enquiry, MovedBitAndTransform)
{
    host::solid_host model;
    host::solid_system system(model);
    g_node* point = system.add(model.add_point({1, 2, 3}));
    KSV3_evaluate(system.get(), KSV3_EVALUATE_STANDARD);
    double t[4][4];
    EXPECT_EQ(KSV3_enquire_transform(system.get(), point, t), 0);
    expect_identity(t);
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(0.0, 0.0, 2.0));
    solve_changes(system, [&] { geometry_of(point).set_transform(shift); });
    EXPECT_EQ(KSV3_enquire_transform(system.get(), point, t), 1);
    EXPECT_EQ(t[2][3], 2.0);
    EXPECT_EQ(t[0][0], 1.0);
    EXPECT_EQ(KSV3_enquire_transform(system.get(), nullptr, t), 0);
}

// A circle whose radius changed by more than the linear accuracy (model
// size 1000 x 2.22e-15 x 0.2, about 4.4e-13) answers bit 2; the change
// reaches the host only through the value outputs.
TEST(transform_enquiry, RadiusChangeOfACircle)
{
    host::solid_host model;
    host::solid_system system(model);
    g_node* circle = system.add(model.add_circle({0, 0, 0}, {0, 0, 1}, 2.0));
    KSV3_evaluate(system.get(), KSV3_EVALUATE_STANDARD);
    solve_changes(system, [&] { geometry_of(circle).set_intf_offset(0.5, 0); });
    double t[4][4];
    double first = -1.0, second = -1.0;
    EXPECT_EQ(KSV3_enquire_transform2(system.get(), circle, t, &first, &second), 2);
    EXPECT_EQ(first, 0.5);
    EXPECT_EQ(second, 0.0);
    EXPECT_EQ(KSV3_enquire_transform(system.get(), circle, t), 2);
    solve_changes(system, [&] { geometry_of(circle).set_intf_offset(1e-14, 0); });
    EXPECT_EQ(KSV3_enquire_transform2(system.get(), circle, t, &first, nullptr), 0);
    EXPECT_EQ(first, 1e-14);
}
