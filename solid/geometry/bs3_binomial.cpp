#include "solid/geometry/bs3_binomial.h"

namespace {
constexpr int table_size = 8;
constexpr int binomial_table[table_size][table_size] = {
    {1, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0},   {1, 2, 1, 0, 0, 0, 0, 0},    {1, 3, 3, 1, 0, 0, 0, 0},
    {1, 4, 6, 4, 1, 0, 0, 0}, {1, 5, 10, 10, 5, 1, 0, 0}, {1, 6, 15, 20, 15, 6, 1, 0}, {1, 7, 21, 35, 35, 21, 7, 1},
};
} // namespace

int KSV3_bs3_binomial(int n, int k) noexcept
{
    if (n < table_size)
        return binomial_table[n][k];
    if (k == n)
        return 1;
    long long product = 1;
    for (int f = n - k + 1; f <= n; ++f)
        product *= f;
    // After dividing by 2..j the quotient is n!/((n-k)! j!), an integer.
    for (int j = 2; j <= k; ++j)
        product /= j;
    return static_cast<int>(product);
}
