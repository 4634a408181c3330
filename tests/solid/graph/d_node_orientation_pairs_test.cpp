// Two tangencies of cylinders to planes: do their preferred surface
// orientations fit how the planes face?

#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/sroot.h"
#include "tests/solid/graph/d_node_host_fixture.h"

namespace {

struct orientation_pairs : graph_test::d_node_host_fixture {
    KSV3_g_node* plane(double z, double nz, std::int32_t alignment_class)
    {
        KSV3_g_node* p = node(host.add_plane({0, 0, z}, {0, 0, nz}), KSV3_GT_PLANE);
        p->geometry()->set_direction_alignment_class(0, KSV3_ALIAS_SELF, alignment_class);
        return p;
    }
    KSV3_g_node* cylinder() { return node(host.add_cylinder({0, 0, 0}, {1, 0, 0}, 1), KSV3_GT_CYLINDER); }
    KSV3_d_node* tangency(KSV3_g_node* curved, KSV3_g_node* p, KSV3_surface_orientation preferred,
                          dimension_type type = TANGENT)
    {
        auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, type, 0.0), curved, p, &dimensions);
        d->set_end_alias_codes(2, 2);
        d->set_carries_surface_orientation();
        d->dimension_data()->surf_root().set_specified_values(KSV3_HALF_SPACE_NOT_SPECIFIED,
                                                              KSV3_HALF_SPACE_NOT_SPECIFIED, preferred, false, false);
        return d;
    }
};

TEST_F(orientation_pairs, AlignedPlanesWantOppositeOrientationsAntiAlignedEqualOnes)
{
    constexpr auto align = KSV3_SURFACE_ORIENTATION_ALIGN;
    constexpr auto anti = KSV3_SURFACE_ORIENTATION_ANTI_ALIGN;
    constexpr auto none = KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
    struct row {
        const char* what;
        std::int32_t second_class;
        KSV3_surface_orientation o, t;
        std::int32_t expected;
    };
    const row rows[] = {
        {"aligned, 1 and 2", 5, align, anti, 1},
        {"aligned, 1 and 1", 5, align, align, 0},
        {"anti-aligned, 2 and 2", -5, anti, anti, 1},
        {"anti-aligned, 1 and 2", -5, align, anti, 0},
        {"no preference", 5, none, anti, 2},
        {"planes of two directions", 6, align, anti, 2},
    };
    for (const row& r : rows) {
        KSV3_d_node* first = tangency(cylinder(), plane(1, 1, 5), r.o);
        KSV3_d_node* second = tangency(cylinder(), plane(-1, 1, r.second_class), r.t);
        EXPECT_EQ(first->consistent_alignment_and_orientation(*second), r.expected) << r.what;
    }
}

TEST_F(orientation_pairs, UnsettledParallelPlanesDecideByTheirNormals)
{
    constexpr auto align = KSV3_SURFACE_ORIENTATION_ALIGN;
    constexpr auto anti = KSV3_SURFACE_ORIENTATION_ANTI_ALIGN;
    // One plane z = 1 twice, normals the same way, one cylinder: must differ.
    KSV3_g_node* c = cylinder();
    EXPECT_EQ(tangency(c, plane(1, 1, 0), align)->consistent_alignment_and_orientation(*tangency(c, plane(1, 1, 0), anti)),
              1);
    // Normals opposite: must be equal.
    EXPECT_EQ(tangency(c, plane(1, 1, 0), align)->consistent_alignment_and_orientation(*tangency(c, plane(1, -1, 0), anti)),
              0);
    // Different planes: not applicable.
    EXPECT_EQ(tangency(c, plane(1, 1, 0), align)->consistent_alignment_and_orientation(*tangency(c, plane(2, 1, 0), anti)),
              2);
    // Not both tangencies, or curved ends of two kinds.
    EXPECT_EQ(tangency(c, plane(1, 1, 5), align)->consistent_alignment_and_orientation(
                  *tangency(c, plane(1, 1, 5), anti, DISTANCE)),
              2);
    KSV3_g_node* s = node(host.add_sphere({0, 0, 0}, 1), KSV3_GT_SPHERE);
    EXPECT_EQ(tangency(c, plane(1, 1, 5), align)->consistent_alignment_and_orientation(*tangency(s, plane(1, 1, 5), anti)),
              2);
}

} // namespace
