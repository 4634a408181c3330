// Dense LU factorisation and one solve: the library against dgetrf + dgetrs.

#include "bench_matrices.h"
#include "lapack.h"
#include "numeric/matrix_lu_decom.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::matrix_lu_decom;
using Tarvo::ksv3::matrix::v1::vector;

void dense_lu_library(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const matrix& a = Tarvo::bench::dense_square(n);
    const vector& b = Tarvo::bench::right_hand_side(n);
    for (auto _ : state) {
        matrix_lu_decom lu(a);
        if (!lu.factorise())
            state.SkipWithError("singular");
        vector x(b);
        lu.solve(x);
        benchmark::DoNotOptimize(x.dar());
    }
}

void dense_lu_lapack(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const matrix& a = Tarvo::bench::dense_square(n);
    const vector& b = Tarvo::bench::right_hand_side(n);
    std::vector<double> factors(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    std::vector<double> x(static_cast<std::size_t>(n));
    std::vector<int> pivots(static_cast<std::size_t>(n));
    const int one = 1;
    for (auto _ : state) {
        factors.assign(&a(0, 0), &a(0, 0) + factors.size());
        x.assign(b.begin(), b.end());
        int info = 0;
        dgetrf_(&n, &n, factors.data(), &n, pivots.data(), &info);
        if (info != 0)
            state.SkipWithError("singular");
        dgetrs_("N", &n, &one, factors.data(), &n, pivots.data(), x.data(), &n, &info);
        benchmark::DoNotOptimize(x.data());
    }
}

} // namespace

BENCHMARK(dense_lu_library)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(dense_lu_lapack)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
