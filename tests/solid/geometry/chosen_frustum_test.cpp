#include "solid/geometry/chosen_frustum.h"

#include "solid/geometry/application_frustum.h"
#include "solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

namespace {

// Two frustums whose hosts answer differently: the system's (1) and one
// given for a node (2), and a third of another node (3).
struct chooser_fixture : ::testing::Test {
    chooser_fixture()
    {
        KSV3_frustum_functions table{};
        table.dimension_parameter = [](void*, void*) { return 1.0; };
        table.equation_derivative_value = [](void*, void*, void*, double* d) {
            *d = 1.0;
            return KSV3_EQUATION_OK;
        };
        application.set_functions(&table);
        table.dimension_parameter = [](void*, void*) { return 2.0; };
        table.equation_derivative_value = [](void*, void*, void*, double* d) {
            *d = 2.0;
            return KSV3_EQUATION_OK;
        };
        own.set_functions(&table);
        table.dimension_parameter = [](void*, void*) { return 3.0; };
        table.equation_derivative_value = [](void*, void*, void*, double* d) {
            *d = 3.0;
            return KSV3_EQUATION_OK;
        };
        other.set_functions(&table);
    }
    test_support::geometry_globals globals;
    KSV3_application_frustum application{&globals, nullptr, nullptr};
    KSV3_application_frustum own{&globals, nullptr, nullptr};
    KSV3_application_frustum other{&globals, nullptr, nullptr};
};

TEST_F(chooser_fixture, AFrustumOfItsOwnWinsOverTheApplicationFrustum)
{
    struct pair {
        KSV3_base_frustum* first;
        KSV3_base_frustum* second;
        double answered;
    };
    for (const pair& p : {pair{&application, &application, 1.0}, pair{&application, &own, 2.0},
                          pair{&own, &application, 2.0}, pair{&own, &other, 2.0}, pair{&other, &own, 3.0}}) {
        EXPECT_EQ(chosen_frustum_dimension_parameter(&application, nullptr, nullptr, p.first, p.second), p.answered);
        double derivative = 0.0;
        EXPECT_EQ(chosen_frustum_equation_derivative_value(&application, nullptr, nullptr, nullptr, &derivative,
                                                           p.first, p.second),
                  KSV3_EQUATION_OK);
        EXPECT_EQ(derivative, p.answered);
    }
}

} // namespace
