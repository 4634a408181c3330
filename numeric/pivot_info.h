#pragma once
// A pivot candidate of the sparse simplex method and the two orders in which
// candidates compete: `pivot_info` prefers the larger pivot element, then the
// larger objective improvement, then the earlier column; `faster_pivot_info`
// prefers the larger improvement once both pivots are at least one, so that
// well-conditioned candidates compete on progress.

namespace Tarvo::ksv3::matrix::v1 {

class pivot_info {
public:
    pivot_info() = default;
    pivot_info(int row, int column, double pivot, double score, int order)
        : row(row), column(column), pivot(pivot), score(score), order(order)
    {
    }
    virtual ~pivot_info() = default;
    pivot_info(const pivot_info&) = default;
    pivot_info& operator=(const pivot_info&) = default;

    // True when this candidate should be taken before other; never for a
    // candidate without a row.
    virtual bool better_than(const pivot_info& other) const;

    int row = -1;       // leaving row, -1 when none
    int column = 0;     // entering column
    double pivot = 0.0; // pivot element
    double score = 0.0; // objective improvement, |ratio x reduced cost|
    int order = 0;      // position of the reduced cost among row 0's entries
};

class faster_pivot_info : public pivot_info {
public:
    using pivot_info::pivot_info;

    bool better_than(const pivot_info& other) const override;
};

} // namespace Tarvo::ksv3::matrix::v1
