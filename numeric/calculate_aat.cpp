#include "numeric/calculate_aat.h"

#include "numeric/matrix_general_sparse.h"

namespace Tarvo::ksv3::matrix::v1 {

namespace {

// Above this share of non-zero entries the dense products are cheaper than
// building and merging sparse rows.
constexpr double dense_share = 0.1;

void store_symmetric(double* out, int m, int i, int j, double value)
{
    out[i * m + j] = value;
    out[j * m + i] = value;
}

} // namespace

void calculate_AAt(const double* a, int m, int n, double* out)
{
    int non_zero = 0;
    for (int k = 0; k < m * n; ++k)
        if (a[k] != 0.0)
            ++non_zero;
    if (non_zero > dense_share * m * n)
        calculate_AAt_non_sparse(a, m, n, out);
    else
        calculate_AAt_sparse(a, m, n, out);
}

void calculate_AAt_non_sparse(const double* a, int m, int n, double* out)
{
    for (int i = 0; i < m; ++i)
        for (int j = i; j < m; ++j) {
            double sum = 0.0;
            for (int k = 0; k < n; ++k)
                sum += a[i * n + k] * a[j * n + k];
            store_symmetric(out, m, i, j, sum);
        }
}

void calculate_AAt_sparse(const double* a, int m, int n, double* out)
{
    matrix_general_sparse rows(m, n);
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k)
            rows.add(i, k, a[i * n + k]);
    for (int i = 0; i < m; ++i)
        for (int j = i; j < m; ++j) {
            // Merge the two sorted rows, multiplying entries of equal column.
            double sum = 0.0;
            const sparse_element* x = rows.get_element(i);
            const sparse_element* y = rows.get_element(j);
            while (x != nullptr && y != nullptr) {
                if (x->column < y->column) {
                    x = x->next;
                } else if (y->column < x->column) {
                    y = y->next;
                } else {
                    sum += x->value * y->value;
                    x = x->next;
                    y = y->next;
                }
            }
            store_symmetric(out, m, i, j, sum);
        }
}

} // namespace Tarvo::ksv3::matrix::v1
