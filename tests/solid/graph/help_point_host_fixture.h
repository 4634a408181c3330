#pragma once
// A unit circle and a line of the reference host, each with a help point:
// 0.75 on the circle, (3, 0, 5) on the line.

#include "solid/geometry/geometry_type.h"
#include "solid/graph/help_point.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <memory>

namespace test_support {

struct circle_line_help_fixture : geometry_host_fixture {
    std::unique_ptr<KSV3_geometry> circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE);
    std::unique_ptr<KSV3_geometry> line = on(host.add_line({0, 0, 5}, {1, 0, 0}), KSV3_GT_LINE);
    KSV3_help_point on_circle{&globals, *circle, KSV3_ALIAS_WHOLE};
    KSV3_help_point on_line{&globals, *line, KSV3_ALIAS_WHOLE};

    circle_line_help_fixture()
    {
        on_circle.set_value(0.75);
        on_line.set_value(KSV3_vec_3d(3, 0, 5));
    }
};

} // namespace test_support
