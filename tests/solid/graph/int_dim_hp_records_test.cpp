// The help-points part on its records: undo states of both ends, the record
// form of the end enquiry, curve-length references handed to a reader, the
// geometry handed to a record, and help points that follow a shared
// dimension data.
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/help_point.h"
#include "solid/graph/int_dim_hprl.h"
#include "tests/solid/graph/help_point_host_fixture.h"

#include <cmath>
#include <memory>

namespace {

struct hp_records : test_support::circle_line_help_fixture {
    // The first end's parameter as a reader on the circle sees it.
    double first_parameter(const KSV3_internal_dimension& d)
    {
        KSV3_help_point read(&globals, *circle, KSV3_ALIAS_WHOLE);
        return d.enquire_help_point(true, read) ? read.parameter() : std::nan("");
    }
};

TEST_F(hp_records, EndsMoveThroughTheirUndoStates)
{
    KSV3_int_dim_tvhp d(DISTANCE, 2.0, circle.get(), line.get(), &on_circle, &on_line);
    const KSV3_dd_help_point* record = d.enquire_help_point(true);
    ASSERT_NE(record, nullptr);
    d.set_help_parameter(true, 1.5);
    d.set_help_vector(false, KSV3_vec_3d(4, 0, 5));
    EXPECT_DOUBLE_EQ(first_parameter(d), 1.5);
    EXPECT_DOUBLE_EQ(d.parameter_value(circle.get()), 1.5);

    d.toggle_with_start();
    EXPECT_DOUBLE_EQ(first_parameter(d), 0.75);
    EXPECT_EQ(d.help_vector(false).x, 3.0);
    d.toggle_with_start();
    EXPECT_DOUBLE_EQ(first_parameter(d), 1.5);
    EXPECT_EQ(d.help_vector(false).x, 4.0);

    // From the intermediate state on, toggling with it goes back there.
    d.set_inter_from_current();
    d.set_help_parameter(true, 2.5);
    d.toggle_with_inter();
    EXPECT_DOUBLE_EQ(first_parameter(d), 1.5);
    d.toggle_with_inter();
    EXPECT_DOUBLE_EQ(first_parameter(d), 2.5);

    // Resetting brings both ends back to what they were made with.
    d.reset_help_points();
    EXPECT_DOUBLE_EQ(first_parameter(d), 0.75);
    EXPECT_EQ(d.help_vector(false).x, 3.0);
    EXPECT_EQ(d.enquire_help_point(true), record) << "the same record throughout";
}

TEST_F(hp_records, OneEndedRecordsAndCurveLengthReferences)
{
    KSV3_int_dim_tvhp d(DISTANCE, 2.0, circle.get(), line.get(), nullptr, &on_circle);
    EXPECT_EQ(d.n_help_points(), 1);
    EXPECT_FALSE(d.help_point_available(true));
    EXPECT_EQ(d.enquire_help_point(true), nullptr);
    EXPECT_EQ(d.parameter_value(circle.get()), 0.0);

    KSV3_int_dim_tvhp counted(DISTANCE, 2.0, circle.get(), line.get(), &on_circle, nullptr);
    counted.add_curve_length_ref(circle.get());
    for (const bool reader_counted : {false, true}) {
        KSV3_help_point read(&globals, *circle, KSV3_ALIAS_WHOLE);
        if (reader_counted)
            read.add_curve_length_ref();
        ASSERT_TRUE(counted.enquire_help_point(true, read));
        EXPECT_TRUE(read.unmapped());
        read.remove_curve_length_ref();
        EXPECT_FALSE(read.unmapped()) << "exactly one reference: " << reader_counted;
    }
    double t = 0.0;
    bool is_counted = false;
    ASSERT_TRUE(counted.help_parameter(true, &t, nullptr, &is_counted));
    EXPECT_TRUE(is_counted);
    counted.remove_curve_length_ref(circle.get());
    ASSERT_TRUE(counted.help_parameter(true, &t, nullptr, &is_counted));
    EXPECT_FALSE(is_counted);
}

TEST_F(hp_records, NewGeometryIsHandedToTheRecord)
{
    std::unique_ptr<KSV3_geometry> larger = on(host.add_circle({0, 0, 1}, {0, 0, 1}, 2.0), KSV3_GT_CIRCLE);
    KSV3_int_dim_tvhp d(DISTANCE, 2.0, circle.get(), line.get(), &on_circle, &on_line);
    d.set_geometry_data(true, larger.get());
    EXPECT_EQ(d.geom1(), larger.get());
    const KSV3_vec_3d expected = KSV3_vec_3d(0, 0, 1) + larger->x_axis().vec_3d() * (2.0 * std::cos(0.75)) +
                                 larger->y_axis().vec_3d() * (2.0 * std::sin(0.75));
    EXPECT_LT(length(d.help_vector(true) - expected), 1e-12);
}

TEST_F(hp_records, FollowingEndsTakeTheSharedDatasParameterOnReset)
{
    KSV3_help_point followed_point(&globals, *circle, KSV3_ALIAS_WHOLE);
    followed_point.set_value(2.0);
    const KSV3_int_dim_hprl::data_ptr shared(new KSV3_dimension_data(
        std::make_unique<KSV3_int_dim_tvhp>(DISTANCE, 1.0, circle.get(), line.get(), &followed_point, &on_line)));

    KSV3_int_dim_tvhprl d(DISTANCE, 3.0, circle.get(), KSV3_ALIAS_WHOLE, true, &on_circle, line.get(),
                          KSV3_ALIAS_CENTRE, false, &on_line, shared);
    EXPECT_NE(d.hprl(), nullptr);
    EXPECT_EQ(d.value(), 3.0);
    EXPECT_EQ(d.alias_type_of(false, nullptr), KSV3_ALIAS_CENTRE);
    EXPECT_DOUBLE_EQ(first_parameter(d), 0.75);
    d.set_help_vector(false, KSV3_vec_3d(7, 0, 5));

    d.reset_help_points();
    EXPECT_DOUBLE_EQ(first_parameter(d), 2.0) << "end 1 follows the shared data";
    EXPECT_EQ(d.help_vector(false).x, 3.0) << "end 2 is only reset";

    // A copy shares the followed data and follows it too.
    const std::unique_ptr<KSV3_internal_dimension> copy(d.copy());
    copy->set_help_parameter(true, 0.25);
    copy->reset_help_points();
    EXPECT_DOUBLE_EQ(first_parameter(*copy), 2.0);
}

} // namespace
