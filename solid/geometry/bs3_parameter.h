#pragma once
// KSV3_bs3_parameter: a B-spline parameter value with either the span it
// lies in, when the caller already knows it, or the side of a knot that a
// value exactly on an interior knot belongs to. Evaluation at a requested
// discontinuity side takes the lower side for KSV3_DS_LOWER and the upper
// side for any other.

class KSV3_bs3_parameter {
public:
    enum Side : int {
        // A value on an interior knot belongs to the span that ends there.
        LOWER_SIDE = -1,
        // A value on an interior knot belongs to the span that starts there.
        UPPER_SIDE = -2
    };

    // span_or_side: a span index when >= 0, else a Side.
    KSV3_bs3_parameter(double u, int span_or_side = LOWER_SIDE) noexcept : m_u(u), m_span_or_side(span_or_side) {}

    double u() const noexcept { return m_u; }
    // The span index when >= 0, else the Side.
    int span_or_side() const noexcept { return m_span_or_side; }

private:
    double m_u;
    int m_span_or_side;
};
