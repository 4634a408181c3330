#pragma once
// KSV3_curve_length_dimension_data: the data of a curve-length star member
// (types 118 and 119). Its solved value belongs to the star, so a new value
// is only kept in the copy of the current applied-transform state and never
// handed to the internal dimension.

#include "solid/graph/dimension_data.h"

class KSV3_curve_length_dimension_data : public KSV3_dimension_data {
public:
    explicit KSV3_curve_length_dimension_data(std::unique_ptr<KSV3_internal_dimension> internal) noexcept
        : KSV3_dimension_data(std::move(internal))
    {
    }

    void set_variable_value(double value) override { store_variable_value(value); }
};
