#include "bench_matrices.h"

#include <map>
#include <random>

namespace Tarvo::bench {

using ksv3::matrix::v1::matrix;
using ksv3::matrix::v1::vector;

namespace {

double uniform(std::mt19937& random)
{
    return std::uniform_real_distribution<double>(-1.0, 1.0)(random);
}

} // namespace

const matrix& dense_square(int n)
{
    static std::map<int, matrix> cache;
    auto [it, inserted] = cache.try_emplace(n, n, n);
    if (inserted) {
        std::mt19937 random(static_cast<unsigned>(n));
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                it->second(i, j) = uniform(random);
    }
    return it->second;
}

const vector& right_hand_side(int n)
{
    static std::map<int, vector> cache;
    auto [it, inserted] = cache.try_emplace(n, n);
    if (inserted) {
        std::mt19937 random(static_cast<unsigned>(n) + 1u);
        for (int i = 0; i < n; ++i)
            it->second[i] = uniform(random);
    }
    return it->second;
}

const matrix& sparse_jacobian(int m)
{
    static std::map<int, matrix> cache;
    const int n = 2 * m;
    auto [it, inserted] = cache.try_emplace(m, m, n);
    if (inserted) {
        std::mt19937 random(static_cast<unsigned>(m) + 2u);
        matrix& j = it->second;
        for (int i = 0; i < m; ++i) {
            for (int k = 0; k < 4; ++k)
                j(i, (2 * i + k) % n) = uniform(random);
            j(i, 2 * i) += 3.0; // keeps J J^T well conditioned
            // Two long-range couplings, as rigid sets and patterns bring.
            j(i, static_cast<int>(random() % static_cast<unsigned>(n))) = uniform(random);
            j(i, static_cast<int>(random() % static_cast<unsigned>(n))) = uniform(random);
        }
    }
    return it->second;
}

} // namespace Tarvo::bench
