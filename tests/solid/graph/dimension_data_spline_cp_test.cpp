// The measured value of an internal dimension that puts a curve's control
// point on a point: the distance from the control point it names to the
// other geometry's point, whichever end the curve is.

#include "solid/graph/dimension_data.h"

#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/int_dim_parts.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <cmath>
#include <memory>

namespace {

// Control points (i, 0, 0).
class line_of_points : public KSV3_base_geom_data {
public:
    explicit line_of_points(KSV3_geometry* g) : KSV3_base_geom_data(g, nullptr) {}
    KSV3_vec_3d my_control_point(int index, bool) const override { return KSV3_vec_3d(index, 0, 0); }
};

struct spline_control_point : test_support::geometry_host_fixture {
    std::unique_ptr<KSV3_geometry> curve(KSV3_geometry_type type)
    {
        auto g = std::make_unique<KSV3_geometry>(&globals, nullptr, type, nullptr);
        g->set_cache(std::make_unique<line_of_points>(g.get()));
        return g;
    }
};

TEST_F(spline_control_point, MeasuresFromTheNamedControlPoint)
{
    auto point = on(host.add_point({2, 4, 0}), KSV3_GT_POINT);
    auto spline = curve(KSV3_GT_SPLINE_CURVE);
    auto parametric = curve(KSV3_GT_PARAMETRIC_CURVE);
    struct row {
        KSV3_geometry* g1;
        KSV3_geometry* g2;
        int index;
        double expected; // |(index, 0, 0) - (2, 4, 0)|
    };
    const row rows[] = {
        {spline.get(), point.get(), 2, 4.0},
        {spline.get(), point.get(), 5, 5.0},
        {point.get(), parametric.get(), 2, 4.0}, // a parametric curve at end 2 gives the control point
        {point.get(), parametric.get(), 0, std::sqrt(20.0)},
    };
    for (const row& r : rows) {
        KSV3_dimension_data d(std::make_unique<KSV3_int_dim_cp>(r.g1, r.g2, r.index));
        d.set_globals(&graph_globals);
        ASSERT_EQ(d.type(), SPLINE_CP_COI);
        double value = -1.0;
        EXPECT_TRUE(d.measured_distance(&value, r.g1, r.g2, d.circle_root(), false, 0.0, nullptr, nullptr, false,
                                        false, false, nullptr, false));
        EXPECT_NEAR(value, r.expected, 1e-12) << r.index;
    }
}

} // namespace
