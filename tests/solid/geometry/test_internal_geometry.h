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
    explicit internal_geometry(KSV3_geometry_type type) : KSV3_internal_geometry(nullptr), m_type(type) {}

    KSV3_geometry_type identify() const override { return m_type; }
    void concatenate_transform(const KSV3_transform_3d* t) override { transforms.push_back(*t); }
    void concatenate_intf_offset(double offset, int which) override { freedom_moves.emplace_back(which, offset); }
    KSV3_internal_geometry* copy() const override { return new internal_geometry(*this); }

    std::vector<KSV3_transform_3d> transforms;
    std::vector<std::pair<int, double>> freedom_moves;

private:
    KSV3_geometry_type m_type;
};

} // namespace test_support
