#pragma once
// The numeric library's quicksort: a randomised median-of-three quicksort on
// an explicit stack of ranges, with straight insertion for ranges of at most
// insertion_cutoff elements. `better` (x, y) is true when x must come before
// y. Reproducible: the random pivot positions come from a Lehmer generator
// that restarts from the same state at every call. Not stable.

#include "numeric/lehmer_step.h"

#include <utility>
#include <vector>

namespace Tarvo::ksv3::utility::v1 {

// Ranges up to this length are sorted by insertion: below it the quicksort's
// bookkeeping costs more than the quadratic moves.
constexpr int quicksort_insertion_cutoff = 35;

// Each element moves before its predecessor while it is better.
template <class Iterator, class Better> void insertion_sort(Iterator first, Iterator last, Better better)
{
    for (Iterator next = first; next != last; ++next)
        for (Iterator at = next; at != first && better(*at, *(at - 1)); --at)
            std::iter_swap(at, at - 1);
}

template <class Iterator, class Better> void quicksort(Iterator first, Iterator last, Better better)
{
    using index = decltype(last - first);
    int state = 1234;
    // A random position in [0, n).
    const auto random_position = [&state](index n) {
        state = lehmer_step(state);
        return static_cast<index>(static_cast<double>(state) / lehmer_modulus * static_cast<double>(n));
    };
    // The median of the elements at positions i, j and k by `better`.
    const auto median = [&better](Iterator i, Iterator j, Iterator k) {
        if (better(*i, *j)) {
            if (better(*j, *k))
                return j;
            return better(*i, *k) ? k : i;
        }
        if (better(*i, *k))
            return i;
        return better(*j, *k) ? k : j;
    };

    std::vector<std::pair<Iterator, Iterator>> ranges;
    ranges.reserve(32);
    ranges.emplace_back(first, last);
    while (!ranges.empty()) {
        const auto [begin, end] = ranges.back();
        ranges.pop_back();
        const index n = end - begin;
        if (n < 2)
            continue;
        if (n <= quicksort_insertion_cutoff) {
            insertion_sort(begin, end, better);
            continue;
        }
        const Iterator middle = begin + n / 2;
        const Iterator first_draw = begin + random_position(n);
        const Iterator second_draw = begin + random_position(n);
        const Iterator pivot = end - 1;
        std::iter_swap(median(middle, first_draw, second_draw), pivot);
        // Everything better than the pivot moves to the front in one pass.
        Iterator split = begin;
        for (Iterator at = begin; at != pivot; ++at)
            if (better(*at, *pivot))
                std::iter_swap(at, split++);
        std::iter_swap(split, pivot);
        // Elements as good as the pivot next to it are already in place.
        Iterator left_end = split;
        while (left_end - begin > 1 && !better(*(left_end - 1), *split))
            --left_end;
        Iterator right_begin = split + 1;
        while (right_begin != end && !better(*split, *right_begin))
            ++right_begin;
        ranges.emplace_back(begin, left_end);
        ranges.emplace_back(right_begin, end);
    }
}

} // namespace Tarvo::ksv3::utility::v1
