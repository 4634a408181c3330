#pragma once
// A help point kind that only keeps the position it is given, so that the
// near- and turning-point answers of values can be read back.

#include "solid/graph/help_point.h"

namespace test_support {

class position_help : public KSV3_help_point {
public:
    position_help() : KSV3_help_point(nullptr) {}
    KSV3_vec_3d vector() const override { return position; }
    void set_value(const KSV3_vec_3d& p) override { position = p; }
    using KSV3_help_point::set_value;

    KSV3_vec_3d position;
};

} // namespace test_support
