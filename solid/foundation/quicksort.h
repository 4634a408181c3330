#pragma once
// An iterative quicksort with a randomised median-of-three pivot.
//
// Ranges are kept on an explicit stack instead of recursion; short ranges are
// sorted by straight insertion. The pivot candidates are drawn from a Lehmer
// generator seeded afresh at every call, so the same input always takes the
// same path; sorted and reverse-sorted inputs (the usual case for singular
// values) do not degrade. Equal elements keep no particular order.

#include "solid/foundation/lehmer_random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Tarvo::ksv3::utility {
inline namespace v1 {

namespace quicksort_detail {

// Ranges this short are sorted by insertion.
constexpr std::ptrdiff_t insertion_limit = 35;
// Fixed seed: every call sorts the same input the same way.
constexpr std::int32_t seed = 1234;
// Pending ranges kept without reallocating.
constexpr std::size_t reserved_ranges = 32;

template <class Iter, class Less> void insertion_sort(Iter first, Iter last, Less less)
{
    for (Iter i = first; i != last; ++i) {
        auto value = std::move(*i);
        Iter j = i;
        for (; j != first && less(value, *(j - 1)); --j)
            *j = std::move(*(j - 1));
        *j = std::move(value);
    }
}

// The index, among the three, of the median value.
template <class Iter, class Less>
std::ptrdiff_t median_of_three(Iter first, std::ptrdiff_t a, std::ptrdiff_t b, std::ptrdiff_t c, Less less)
{
    if (less(first[a], first[b])) {
        if (less(first[b], first[c]))
            return b;
        return less(first[a], first[c]) ? c : a;
    }
    if (less(first[a], first[c]))
        return a;
    return less(first[b], first[c]) ? c : b;
}

} // namespace quicksort_detail

// Sorts [first, last) ascending under less.
template <class Iter, class Less> void quicksort(Iter first, Iter last, Less less)
{
    using namespace quicksort_detail;
    const std::ptrdiff_t length = last - first;
    if (length < 2)
        return;
    if (length <= insertion_limit) {
        insertion_sort(first, last, less);
        return;
    }
    std::int32_t state = seed;
    std::vector<std::pair<Iter, Iter>> pending;
    pending.reserve(reserved_ranges);
    pending.emplace_back(first, last);
    while (!pending.empty()) {
        const auto [lo, hi] = pending.back();
        pending.pop_back();
        const std::ptrdiff_t n = hi - lo;
        if (n < 2)
            continue;
        if (n <= insertion_limit) {
            insertion_sort(lo, hi, less);
            continue;
        }
        const auto draw = [&] { return static_cast<std::ptrdiff_t>(KSV3_lehmer_next(&state) / 2147483647.0 * n); };
        const std::ptrdiff_t a = n / 2;
        const std::ptrdiff_t b = draw();
        const std::ptrdiff_t c = draw();
        std::swap(lo[median_of_three(lo, a, b, c, less)], hi[-1]);
        Iter store = lo;
        for (Iter i = lo; i != hi - 1; ++i)
            if (less(*i, hi[-1]))
                std::swap(*i, *store++);
        std::swap(*store, hi[-1]);
        pending.emplace_back(lo, store);
        pending.emplace_back(store + 1, hi);
    }
}

} // namespace v1
} // namespace Tarvo::ksv3::utility
