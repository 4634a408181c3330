#include "solid/foundation/matrix_rank.h"

#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/numeric_constants.h"
#include "solid/foundation/singular_value_decomposition.h"
#include "solid/foundation/sort_descending.h"

#include <algorithm>
#include <cmath>

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::vector;

namespace {

// A singular value at most this is dropped whatever its neighbours.
constexpr double absolute_negligible = 1e-9;
// Gaps between neighbours below 1, relative to the largest entry: above the
// big gap the smaller value is dropped, above the small gap it is weak.
// Tiny matrices (fewer than 3 columns) have no neighbours to judge a gap by,
// so their gaps must be 100 times wider.
constexpr double big_gap = 5000.0;
constexpr double small_gap = 5.0;
constexpr double tiny_matrix_gap_factor = 100.0;
// Values within 1% below a boundary count with it.
constexpr double keep_margin = 0.99;
// A component of a row along a direction counts when above sqrt(ten epsilon).
const double significant_component = std::sqrt(KSV3_negligible);

std::unique_ptr<matrix> identity(int n)
{
    auto m = std::make_unique<matrix>(n, n);
    m->set_identity();
    return m;
}

// Copies the columns of from whose singular value passes the test into the
// next free columns of to, in index order.
template <class Test> void copy_columns(const matrix& from, const vector& w, Test test, matrix& to, int& filled)
{
    for (int j = 0; j < w.size() && filled < to.n_col(); ++j) {
        if (!test(w[j]))
            continue;
        for (int i = 0; i < from.n_row(); ++i)
            to(i, filled) = from(i, j);
        ++filled;
    }
}

} // namespace

int KSV3_matrix_rank(const KSV3_ksv_globals& globals, const matrix& a, KSV3_row_dependence* dependence,
                     double* conditioning, int* weak_offset, std::unique_ptr<matrix>* null_space,
                     std::unique_ptr<matrix>* left_null_space, bool absolute_only, vector* singular_values)
{
    const int big_n = std::max(a.n_row(), a.n_col());
    matrix u(big_n, big_n);
    u.copy_submatrix(a);
    if (dependence)
        std::fill(dependence, dependence + a.n_col(), KSV3_ROW_DEPENDENT);
    if (conditioning)
        *conditioning = 0.0;
    if (weak_offset)
        *weak_offset = 0;
    if (a.max_absolute_value() < KSV3_negligible) {
        if (null_space)
            *null_space = identity(big_n);
        if (left_null_space)
            *left_null_space = identity(big_n);
        return 0;
    }
    const bool want_v = null_space != nullptr;
    const bool want_u = dependence || left_null_space;
    matrix v = want_v ? matrix(big_n, big_n) : matrix(1, 1);
    vector w(big_n);
    if (!KSV3_singular_value_decomposition(u, w, v, want_u, want_v))
        return 0;
    return KSV3_determine_rank(globals, a, u, w, v, dependence, conditioning, weak_offset, null_space, left_null_space,
                               absolute_only, singular_values);
}

int KSV3_determine_rank(const KSV3_ksv_globals& globals, const matrix& a, const matrix& u, const vector& w,
                        const matrix& v, KSV3_row_dependence* dependence, double* conditioning, int* weak_offset,
                        std::unique_ptr<matrix>* null_space, std::unique_ptr<matrix>* left_null_space,
                        bool absolute_only, vector* singular_values)
{
    vector s(w);
    KSV3_sort_descending(s.begin(), s.end());
    if (singular_values)
        for (int i = 0; i < s.size(); ++i)
            (*singular_values)[i] = s[i];
    const double largest = a.max_absolute_value();
    if (s[0] < globals.resnor() || largest < KSV3_negligible)
        return 0;

    const double factor = u.n_col() < 3 ? tiny_matrix_gap_factor : 1.0;
    const double big = big_gap * largest * factor, small = small_gap * largest * factor;
    const int big_n = s.size();
    int r = big_n - 1, g = 0;
    for (int i = big_n - 1; i >= 0; --i) {
        const double next = i == big_n - 1 ? 0.0 : s[i + 1];
        if (next <= absolute_negligible) {
            r = i;
        } else if (!absolute_only && next < 1.0) {
            const double ratio = s[i] / next;
            if (ratio > big)
                r = i;
            else if (ratio > small)
                g = i - r;
        }
        if (next > 1.0)
            break;
    }
    if (r + g < 0)
        g = 0;
    const int rank = r + 1;
    if (weak_offset)
        *weak_offset = g;
    if (conditioning)
        *conditioning = s[r] / s[0];

    const double keep = keep_margin * s[r], weak = keep_margin * s[r + g];
    if (dependence) {
        for (int i = 0; i < u.n_row(); ++i) {
            KSV3_row_dependence& d = dependence[i];
            d = KSV3_ROW_INDEPENDENT;
            if (rank + g == big_n)
                continue;
            for (int j = 0; j < u.n_col(); ++j) {
                if (std::abs(u(i, j)) <= significant_component)
                    continue;
                if (w[j] < keep) {
                    d = KSV3_ROW_DEPENDENT;
                    break;
                }
                if (w[j] < weak)
                    d = KSV3_ROW_NEARLY_DEPENDENT;
            }
        }
    }
    const int dropped = static_cast<int>(std::count_if(w.begin(), w.end(), [&](double x) { return x < keep; }));
    if (null_space && dropped > 0) {
        auto basis = std::make_unique<matrix>(big_n, dropped);
        int filled = 0;
        copy_columns(
            v, w, [&](double x) { return x < keep; }, *basis, filled);
        *null_space = std::move(basis);
    }
    if (left_null_space && dropped - g > 0) {
        // Dropped directions first, then the weak ones.
        auto basis = std::make_unique<matrix>(big_n, dropped - g);
        int filled = 0;
        copy_columns(
            u, w, [&](double x) { return x < keep; }, *basis, filled);
        copy_columns(
            u, w, [&](double x) { return x == keep && x < weak; }, *basis, filled);
        copy_columns(
            u, w, [&](double x) { return x > keep && x < weak; }, *basis, filled);
        *left_null_space = std::move(basis);
    }
    return rank;
}
