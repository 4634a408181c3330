// The equal-derivative checks through the reference host: a torus or a cone
// counts as an alias of a parametric geometry, not as a plain directional one.
#include "host/solid_host.h"

#include <gtest/gtest.h>

TEST(equal_derivative_check, TorusAndConeCountAsAliasParametric)
{
    host::solid_host host;
    host::solid_system system{host};
    g_node* line = system.add(host.add_line({0, 0, 0}, {1, 0, 0}));
    g_node* circle = system.add(host.add_circle({0, 0, 5}, {0, 0, 1}, 2.0));
    g_node* torus = system.add(host.add_torus({0, 0, 0}, {0, 0, 1}, 5.0, 1.0));
    g_node* cone = system.add(host.add_cone({9, 0, 0}, {0, 0, 1}, 1.0, 0.5));
    g_node* plane = system.add(host.add_plane({0, 0, 0}, {0, 0, 1}));
    struct row {
        const char* what;
        g_node* a;
        g_node* b;
        KSV3_d_type kind;
        bool possible;
    };
    // One alias with one directional geometry takes equal direction only;
    // one alias with a circle also takes equal curvature; two directional
    // geometries without any alias take nothing.
    const row rows[] = {
        {"line, torus: direction", line, torus, KSV3_EQUAL_DIRECTION, true},
        {"line, torus: curvature", line, torus, KSV3_EQUAL_CURVATURE, false},
        {"circle, cone: curvature", circle, cone, KSV3_EQUAL_CURVATURE, true},
        {"circle, cone: first derivative", circle, cone, KSV3_EQUAL_FIRST_DERIVATIVE, false},
        {"torus, cone: first derivative", torus, cone, KSV3_EQUAL_FIRST_DERIVATIVE, true},
        {"line, plane: direction", line, plane, KSV3_EQUAL_DIRECTION, false},
    };
    for (const row& r : rows) {
        host::solid_dimension* dimension = host.add_dimension(r.kind, 0.0);
        EXPECT_EQ(KSV3_check(system.get(), dimension, r.a, r.b) != KSV3_CHECK_NOT_POSSIBLE, r.possible) << r.what;
    }
}
