// Singular value decomposition with both singular vector sets: the library's
// Golub-Reinsch decomposition against dgesdd on the same square matrices.

#include "bench_matrices.h"
#include "solid/foundation/singular_value_decomposition.h"

#include <benchmark/benchmark.h>

#include <vector>

extern "C" {
// Divide-and-conquer singular value decomposition.
void dgesdd_(const char* jobz, const int* m, const int* n, double* a, const int* lda, double* s, double* u,
             const int* ldu, double* vt, const int* ldvt, double* work, const int* lwork, int* iwork, int* info);
}

namespace {

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::vector;

void svd_library(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const matrix& a = Tarvo::bench::dense_square(n);
    for (auto _ : state) {
        matrix u(a), v(n, n);
        vector w(n);
        if (!KSV3_singular_value_decomposition(u, w, v, true, true))
            state.SkipWithError("no convergence");
        benchmark::DoNotOptimize(w.dar());
    }
}

void svd_lapack(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const matrix& a = Tarvo::bench::dense_square(n);
    const auto count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    std::vector<double> copy(count), s(static_cast<std::size_t>(n)), u(count), vt(count);
    std::vector<int> iwork(8 * static_cast<std::size_t>(n));
    // Workspace query, outside the timing.
    double optimal = 0.0;
    int query = -1, info = 0;
    dgesdd_("S", &n, &n, copy.data(), &n, s.data(), u.data(), &n, vt.data(), &n, &optimal, &query, iwork.data(), &info);
    const int lwork = static_cast<int>(optimal);
    std::vector<double> work(static_cast<std::size_t>(lwork));
    for (auto _ : state) {
        copy.assign(&a(0, 0), &a(0, 0) + count);
        dgesdd_("S", &n, &n, copy.data(), &n, s.data(), u.data(), &n, vt.data(), &n, work.data(), &lwork, iwork.data(),
                &info);
        if (info != 0)
            state.SkipWithError("no convergence");
        benchmark::DoNotOptimize(s.data());
    }
}

} // namespace

BENCHMARK(svd_library)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(svd_lapack)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
