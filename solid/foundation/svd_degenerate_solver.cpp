#include "solid/foundation/svd_degenerate_solver.h"

#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/numeric_constants.h"
#include "solid/foundation/singular_value_decomposition.h"
#include "solid/foundation/sort_descending.h"

#include <algorithm>

namespace {

// A singular value below this fraction of the largest entry of A is noise.
constexpr double relative_noise = 1e-12;
// Values within 1% below the rank boundary are kept with it.
constexpr double keep_margin = 0.99;

} // namespace

// The decomposition is of the zero-padded N x N copy of A, so the right-hand
// side is padded the same way; reading past a short b would be out of bounds.
void KSV3_svd_degenerate_solver::substitute(const vector& b, vector& x) const
{
    KSV3_svd_back_substitute(*u_, *w_, *v_, vector(b, u_->n_row()), x);
}

void KSV3_svd_degenerate_solver::load_matrix(const matrix& a)
{
    a_ = std::make_unique<matrix>(a);
}

void KSV3_svd_degenerate_solver::load_vector(const vector& b)
{
    b_ = std::make_unique<vector>(b);
}

bool KSV3_svd_degenerate_solver::svd()
{
    const int m = a_->n_row(), n = a_->n_col(), big_n = std::max(m, n);
    u_ = std::make_unique<matrix>(big_n, big_n);
    u_->copy_submatrix(*a_);
    largest_entry_ = a_->max_absolute_value();
    if (largest_entry_ < KSV3_negligible)
        return false;
    v_ = std::make_unique<matrix>(big_n, big_n);
    w_ = std::make_unique<vector>(big_n);
    solved_ = KSV3_singular_value_decomposition(*u_, *w_, *v_, true, true);
    return solved_;
}

bool KSV3_svd_degenerate_solver::process_singular_values(const KSV3_ksv_globals& globals)
{
    sorted_values_ = std::make_unique<vector>(*w_);
    vector& s = *sorted_values_;
    KSV3_sort_descending(s.begin(), s.end());
    if (s[0] < globals.resnor()) {
        solved_ = false;
        return false;
    }
    // Scan up from the smallest value: the boundary moves up past every
    // negligible neighbour, and values above 1 are never dropped.
    const int big_n = s.size();
    int r = big_n - 1;
    for (int i = big_n - 1; i >= 0; --i) {
        const double next = i == big_n - 1 ? 0.0 : s[i + 1];
        if (next < relative_noise * largest_entry_ || next == 0.0)
            r = i;
        if (next > 1.0)
            break;
    }
    rank_ = r + 1;
    const double bound = keep_margin * s[r];
    for (double& value : *w_)
        if (value < bound)
            value = 0.0;
    return true;
}

int KSV3_svd_degenerate_solver::rank(const KSV3_ksv_globals& globals, const matrix& a)
{
    load_matrix(a);
    if (svd() && process_singular_values(globals))
        return rank_;
    return 0;
}

bool KSV3_svd_degenerate_solver::degenerate_solve(const KSV3_ksv_globals& globals, const matrix& a, const vector& b,
                                                  vector& x)
{
    load_matrix(a);
    load_vector(b);
    if (!svd() || !process_singular_values(globals)) {
        solved_ = false;
        return false;
    }
    solved_ = true;
    solution_ = &x;
    if (x.size() == a_->n_row())
        substitute(*b_, x);
    return solved_;
}

void KSV3_svd_degenerate_solver::back_substitute()
{
    if (solution_ && a_ && solution_->size() == a_->n_row())
        substitute(*b_, *solution_);
}

void KSV3_svd_degenerate_solver::back_substitute(const vector& b)
{
    substitute(b, *solution_);
}
