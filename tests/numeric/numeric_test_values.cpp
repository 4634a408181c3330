#include "numeric_test_values.h"

namespace numeric_test {

matrix rows_of(std::initializer_list<std::initializer_list<double>> rows)
{
    matrix a(static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()));
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (double x : row)
            a(i, j++) = x;
        ++i;
    }
    return a;
}

vector vec(std::initializer_list<double> values)
{
    vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v[i++] = x;
    return v;
}

triplets stored(const Tarvo::ksv3::matrix::v1::sparse_col<double>& s)
{
    triplets t;
    for (int c = 0; c < s.n_col(); ++c)
        for (int p = s.col_start()[c]; p < s.col_start()[c + 1]; ++p)
            t.emplace_back(s.row_index()[p], c, s.values()[p]);
    return t;
}

} // namespace numeric_test
