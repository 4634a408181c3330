#pragma once
// Test values written as literals: matrices row by row, vectors element by
// element, and the stored entries of a compressed-column matrix.

#include "numeric/matrix.h"
#include "numeric/sparse_col.h"

#include <initializer_list>
#include <tuple>
#include <vector>

namespace numeric_test {

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::vector;

// A matrix whose rows are the given lists (all of one length).
matrix rows_of(std::initializer_list<std::initializer_list<double>> rows);

// A vector of the given elements.
vector vec(std::initializer_list<double> values);

using triplets = std::vector<std::tuple<int, int, double>>;

// The stored entries as (row, column, value), column by column.
triplets stored(const Tarvo::ksv3::matrix::v1::sparse_col<double>& s);

} // namespace numeric_test
