// Dimension jigglers against their closed forms, and jiggling the
// dimensions of a host's model: offsets, their sign rule and their removal.
#include "host/solid_host.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_globals.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/v_node.h"
#include "solid/solve/dimension_jiggler.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct jiggle_model {
    host::solid_host host;
    host::solid_system system{host};

    KSV3_partition& partition() const { return *system.get()->implementation().graph()->unique_partition(); }
    const KSV3_ksv_globals* globals() const { return partition().globals(); }
    // A distance of value between two free points, its dimension data
    // reading the host's dimension through the node's frustum.
    KSV3_d_node* distance(double value)
    {
        g_node* a = system.add(host.add_point({0, 0, 0}));
        g_node* b = system.add(host.add_point({value, 0, 0}));
        KSV3_d_node* d = KSV3_dimension_of(system.add(host.add_dimension(KSV3_DISTANCE, value), a, b));
        return d;
    }
};

// A radius node that limits jiggles.
class limiting_node final : public KSV3_v_node {
public:
    limiting_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, double distance, double angle)
        : KSV3_v_node(globals, list), m_distance(distance), m_angle(angle)
    {
    }
    bool max_distance_jiggle(double* value) const override { return (*value = m_distance) > 0.0; }
    bool max_angle_jiggle(double* value) const override { return (*value = m_angle) > 0.0; }

private:
    double m_distance;
    double m_angle;
};

// Always the same factor.
class constant_jiggler final : public KSV3_dimension_jiggler {
public:
    explicit constant_jiggler(double step) : KSV3_dimension_jiggler(nullptr, true, 0), m_step(step) {}
    double jiggle_factor(std::int32_t) const override { return m_step; }
    double angle_size() const override { return 1.0; }
    double distance_size() const override { return 1.0; }

private:
    double m_step;
};

TEST(dimension_jiggler, RigidToFixedSequencesAndTheirRestart)
{
    jiggle_model m;
    const double resabs = m.globals()->resabs();
    const double resnor = m.globals()->resnor();
    KSV3_rigid_to_fixed_dimension_jiggler up(m.globals(), true);
    EXPECT_DOUBLE_EQ(up.next_angle_jiggle(), 101.0 * 101.0 / 97.3 * std::sqrt(resnor));
    EXPECT_DOUBLE_EQ(up.next_distance_jiggle(), 101.0 * 101.0 / 97.3 * resabs / std::sqrt(resnor));
    EXPECT_DOUBLE_EQ(up.next_angle_jiggle(), 102.0 * 102.0 / 97.3 * std::sqrt(resnor)) << "the sequences are apart";

    KSV3_rigid_to_fixed_dimension_jiggler down(m.globals(), false);
    EXPECT_DOUBLE_EQ(down.next_distance_jiggle(), -101.0 * 101.0 / 97.3 * resabs / std::sqrt(resnor));
    for (int i = 0; i < 899; ++i)
        down.next_distance_jiggle();
    EXPECT_EQ(down.distance_count(), 1000);
    down.next_distance_jiggle();
    EXPECT_EQ(down.distance_count(), 100) << "past 1000 the count restarts";
    EXPECT_EQ(down.angle_count(), 100);
}

TEST(dimension_jiggler, SmallJigglerStaysUnderItsLimits)
{
    jiggle_model m;
    KSV3_small_dimension_jiggler fine(m.globals(), true, m.partition(), false);
    // Call 10: 100 / 101.2 lies in [0.9, 1.0) already.
    EXPECT_DOUBLE_EQ(fine.next_distance_jiggle(), 100.0 / 101.2 * 4e-4);
    EXPECT_DOUBLE_EQ(fine.next_angle_jiggle(), 100.0 / 101.2 * 0.17453292519943295);
    // Call 11: 121 / 101.2 = 1.1957 wraps by two periods of 0.1.
    const double wrapped = 121.0 / 101.2 - 0.2;
    EXPECT_NEAR(fine.next_distance_jiggle(), wrapped * 4e-4, 1e-18);

    KSV3_small_dimension_jiggler coarse(m.globals(), false, m.partition(), true);
    EXPECT_DOUBLE_EQ(coarse.distance_size(), 100 * m.globals()->resabs());
    EXPECT_DOUBLE_EQ(coarse.angle_size(), 100 * m.globals()->resnor());
    EXPECT_LT(coarse.next_distance_jiggle(), 0.0);

    // Radius nodes lower the limits to three quarters of theirs, when smaller.
    new limiting_node(m.partition().globals(), m.partition().radius_list(), 1e-4, 0.0);
    new limiting_node(m.partition().globals(), m.partition().radius_list(), 1.0, 0.02);
    KSV3_small_dimension_jiggler limited(m.globals(), true, m.partition(), false);
    EXPECT_DOUBLE_EQ(limited.distance_size(), 0.75e-4);
    EXPECT_DOUBLE_EQ(limited.angle_size(), 0.015);
}

TEST(dimension_jiggle, HostDimensionsTakeAndDropTheOffset)
{
    jiggle_model m;
    KSV3_d_node* d = m.distance(2.0);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->can_jiggle());
    std::unique_ptr<KSV3_solver> solver = m.partition().new_solver();
    bool both_ways = false;
    EXPECT_TRUE(solver->can_jiggle_dimensions(&both_ways));
    EXPECT_TRUE(both_ways) << "a value of 2 is above the resolution";

    KSV3_rigid_to_fixed_dimension_jiggler jiggler(m.globals(), true);
    EXPECT_TRUE(solver->jiggle_dimensions(&jiggler));
    const double resabs = m.globals()->resabs();
    const double resnor = m.globals()->resnor();
    EXPECT_DOUBLE_EQ(d->dimension_data()->jiggle_value(), 101.0 * 101.0 / 97.3 * resabs / std::sqrt(resnor));
    EXPECT_DOUBLE_EQ(d->dimension_data()->value(), 2.0 + d->dimension_data()->jiggle_value());
    solver->unjiggle_dimensions();
    EXPECT_EQ(d->dimension_data()->jiggle_value(), 0.0);

    // A driven dimension takes no offset.
    d->dimension_data()->make_variable();
    EXPECT_FALSE(d->can_jiggle());
    EXPECT_FALSE(solver->jiggle_dimensions(&jiggler));
    EXPECT_FALSE(solver->can_jiggle_dimensions(&both_ways));
    EXPECT_EQ(d->dimension_data()->jiggle_value(), 0.0);
}

TEST(dimension_jiggle, NegativeOffsetThatCountsTwiceBelowZeroIsDropped)
{
    jiggle_model m;
    KSV3_d_node* d = m.distance(1.0);
    ASSERT_NE(d, nullptr);
    const struct {
        double step;
        double kept;
    } cases[] = {{-0.4, -0.4}, {-0.6, 0.0}, {0.7, 0.7}};
    for (const auto& c : cases) {
        constant_jiggler jiggler(c.step);
        d->dimension_data()->jiggle(&jiggler, false, false);
        EXPECT_DOUBLE_EQ(d->dimension_data()->jiggle_value(), c.kept) << c.step;
        d->dimension_data()->jiggle(&jiggler, false, true);
        EXPECT_DOUBLE_EQ(d->dimension_data()->jiggle_value(), c.step) << "negative allowed";
    }
}

} // namespace
