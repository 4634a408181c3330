#include "solid/foundation/linear_system.h"

#include "solid/foundation/numeric_constants.h"

#include <algorithm>
#include <cmath>
#include <utility>

KSV3_LINEAR_SYSTEM::KSV3_LINEAR_SYSTEM(int order) : n_(order) {}

std::unique_ptr<KSV3_LINEAR_SYSTEM> KSV3_LINEAR_SYSTEM::construct_linear_system(int order)
{
    if (order == 1)
        return std::make_unique<KSV3_LINEAR_SYSTEM_1x1>();
    if (order == 2)
        return std::make_unique<KSV3_LINEAR_SYSTEM_2x2>();
    return std::make_unique<KSV3_LINEAR_SYSTEM_nxn>(order);
}

void KSV3_LINEAR_SYSTEM::set_up(const double* lhs, const double* rhs, double* solution)
{
    lhs_ = lhs;
    set_up_rhs_only(rhs, solution);
    new_lhs_ = true;
}

void KSV3_LINEAR_SYSTEM::set_up_rhs_only(const double* rhs, double* solution)
{
    rhs_ = rhs;
    solution_ = solution;
}

bool KSV3_LINEAR_SYSTEM_1x1::solve()
{
    const double a = lhs_[0];
    if (std::abs(a) < KSV3_negligible)
        return false;
    solution_[0] = -rhs_[0] / a;
    return true;
}

bool KSV3_LINEAR_SYSTEM_2x2::solve()
{
    const double a00 = lhs_[0], a01 = lhs_[1], a10 = lhs_[2], a11 = lhs_[3];
    if (new_lhs_) {
        determinant_ = a11 * a00 - a10 * a01;
        const double largest = std::max({0.0, std::abs(a00), std::abs(a01), std::abs(a10), std::abs(a11)});
        // The threshold scales with the largest entry, not its square, so
        // small but well-conditioned matrices are still accepted.
        const bool singular = largest < KSV3_negligible || std::abs(determinant_) <= KSV3_negligible * largest;
        if (singular)
            determinant_ = 0.0;
        reset_new_lhs();
        if (singular)
            return false;
    } else if (determinant_ == 0.0) {
        return false;
    }
    const double b0 = rhs_[0], b1 = rhs_[1];
    solution_[0] = -(b0 * a11 - b1 * a01) / determinant_;
    solution_[1] = -(b1 * a00 - b0 * a10) / determinant_;
    return true;
}

KSV3_LINEAR_SYSTEM_nxn::KSV3_LINEAR_SYSTEM_nxn(int order)
    : KSV3_LINEAR_SYSTEM(order), lu_(inline_lu_), pivot_rows_(inline_pivot_rows_), row_sizes_(inline_row_sizes_)
{
    if (order > inline_order) {
        const auto count = static_cast<std::size_t>(order);
        heap_lu_ = std::make_unique<double[]>(count * count);
        heap_pivot_rows_ = std::make_unique<int[]>(count);
        heap_row_sizes_ = std::make_unique<double[]>(count);
        lu_ = heap_lu_.get();
        pivot_rows_ = heap_pivot_rows_.get();
        row_sizes_ = heap_row_sizes_.get();
    }
}

bool KSV3_LINEAR_SYSTEM_nxn::solve()
{
    if (new_lhs_) {
        plu_factorise();
        reset_new_lhs();
    }
    if (singular_)
        return false;
    double* x = solution_;
    std::copy(rhs_, rhs_ + n_, x);
    for (int i = 0; i < n_; ++i) {
        const int p = pivot_rows_[i];
        if (p != i)
            std::swap(x[i], x[p]);
        double sum = 0.0;
        for (int j = 0; j < i; ++j)
            sum += lu(i, j) * x[j];
        x[i] -= sum;
    }
    for (int i = n_ - 1; i >= 0; --i) {
        double sum = 0.0;
        for (int j = i + 1; j < n_; ++j)
            sum += lu(i, j) * x[j];
        x[i] = (-x[i] - sum) / lu(i, i);
    }
    return true;
}

void KSV3_LINEAR_SYSTEM_nxn::plu_factorise()
{
    std::copy(lhs_, lhs_ + static_cast<std::size_t>(n_) * static_cast<std::size_t>(n_), lu_);
    singular_ = !factorise();
}

// Scaled partial pivoting: each candidate is judged relative to the size of
// its own row, so a row that is large everywhere does not win the pivot just
// by its scale. A row negligible against the largest entry of the matrix
// makes the system singular before any elimination.
bool KSV3_LINEAR_SYSTEM_nxn::factorise()
{
    double largest = 0.0;
    for (int i = 0; i < n_; ++i) {
        double row_size = 0.0;
        for (int j = 0; j < n_; ++j) {
            const double v = std::abs(lu(i, j));
            if (!std::isnan(v))
                row_size = std::max(row_size, v);
        }
        row_sizes_[i] = row_size;
        largest = std::max(largest, row_size);
    }
    if (largest < KSV3_negligible)
        return false;
    for (int i = 0; i < n_; ++i)
        if (row_sizes_[i] <= largest * KSV3_negligible)
            return false;

    for (int k = 0; k + 1 < n_; ++k) {
        int choice = -1;
        double magnitude = -1.0;
        for (int r = k; r < n_; ++r) {
            // A candidate's scaled magnitude is compared with the plain
            // magnitude of the choice so far.
            if (std::abs(lu(r, k)) / row_sizes_[r] > magnitude) {
                choice = r;
                magnitude = std::abs(lu(r, k));
            }
        }
        if (choice < 0 || row_sizes_[choice] < KSV3_negligible ||
            std::abs(lu(choice, k)) <= KSV3_negligible * row_sizes_[choice])
            return false;
        if (choice != k) {
            std::swap_ranges(&lu(k, 0), &lu(k, 0) + n_, &lu(choice, 0));
            std::swap(row_sizes_[k], row_sizes_[choice]);
        }
        pivot_rows_[k] = choice;
        for (int r = k + 1; r < n_; ++r) {
            const double g = lu(r, k) / lu(k, k);
            for (int j = k + 1; j < n_; ++j)
                lu(r, j) -= g * lu(k, j);
            lu(r, k) = g;
        }
    }
    const int last = n_ - 1;
    pivot_rows_[last] = last;
    return row_sizes_[last] >= KSV3_negligible && std::abs(lu(last, last)) > KSV3_negligible * row_sizes_[last];
}
