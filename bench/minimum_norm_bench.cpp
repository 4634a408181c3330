// The minimum-norm solution of an under-determined sparse system J x = -r:
// the library's sparse Cholesky of J J^T against dense dgels on the same J.

#include "bench_matrices.h"
#include "lapack.h"
#include "numeric/sparse_col.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::sparse_col;
using Tarvo::ksv3::matrix::v1::vector;

void minimum_norm_library(benchmark::State& state)
{
    const int m = static_cast<int>(state.range(0));
    sparse_col<double> j;
    j.load(Tarvo::bench::sparse_jacobian(m));
    const vector& r = Tarvo::bench::right_hand_side(m);
    for (auto _ : state) {
        vector x;
        bool singular = false;
        if (!j.sparse_minimum_norm_solve(r, x, true, &singular))
            state.SkipWithError("factorisation failed");
        benchmark::DoNotOptimize(x.dar());
    }
}

void minimum_norm_lapack(benchmark::State& state)
{
    const int m = static_cast<int>(state.range(0));
    const matrix& j = Tarvo::bench::sparse_jacobian(m);
    const vector& r = Tarvo::bench::right_hand_side(m);
    const int n = j.n_col();
    const int one = 1;
    std::vector<double> a(static_cast<std::size_t>(m) * static_cast<std::size_t>(n));
    std::vector<double> x(static_cast<std::size_t>(n));
    int info = 0;
    int lwork = -1;
    double best_work = 0.0;
    dgels_("N", &m, &n, &one, a.data(), &m, x.data(), &n, &best_work, &lwork, &info);
    lwork = static_cast<int>(best_work);
    std::vector<double> work(static_cast<std::size_t>(lwork));
    for (auto _ : state) {
        a.assign(&j(0, 0), &j(0, 0) + a.size());
        for (int i = 0; i < m; ++i)
            x[static_cast<std::size_t>(i)] = -r[i];
        dgels_("N", &m, &n, &one, a.data(), &m, x.data(), &n, work.data(), &lwork, &info);
        if (info != 0)
            state.SkipWithError("rank deficient");
        benchmark::DoNotOptimize(x.data());
    }
}

} // namespace

BENCHMARK(minimum_norm_library)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(minimum_norm_lapack)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
