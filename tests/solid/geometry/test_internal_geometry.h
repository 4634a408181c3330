#pragma once
// A solver-made geometry for tests: it answers the type it is given and
// records the transforms and freedom changes it receives.

#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/transform_3d.h"

#include <utility>
#include <vector>

namespace test_support {

class internal_geometry : public KSV3_internal_geometry {
public:
    explicit internal_geometry(KSV3_geometry_type type) : KSV3_internal_geometry(0), m_type(type) {}

    KSV3_geometry_type type() const override { return m_type; }
    void apply_transform(const KSV3_transform_3d& t) override { transforms.push_back(t); }
    void move_internal_freedom(int index, double offset) override { freedom_moves.emplace_back(index, offset); }

    std::vector<KSV3_transform_3d> transforms;
    std::vector<std::pair<int, double>> freedom_moves;

private:
    KSV3_geometry_type m_type;
};

} // namespace test_support
