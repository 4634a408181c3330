#pragma once
// In-place heapsorts: not stable, no recursion, O(n log n), and no memory
// beyond one element (or the key copy of RXS_sort2). Plus RXS_utils, small
// bit-mask and min/max helpers.

#include <cstddef>

// Orders items for RXS_sort5: a comes before b when compare(a, b) is 0.
class RXS_sort_orderer_class {
public:
    virtual ~RXS_sort_orderer_class() = default;
    virtual int compare(const void* a, const void* b) const = 0;
};

// The runtime qsort's interface: ascending by cmp.
void RXS_heapsort(void* base, std::size_t count, std::size_t size, int (*cmp)(const void*, const void*));

void RXS_sort(double* values, unsigned n);
void RXS_sort(double* values, int n);

// Rearranges values so that their keys ascend; the keys stay as they are.
void RXS_sort2(int n, int* values, const int* keys);
void RXS_sort2(int n, int* values, const double* keys);
// Keys compared as unsigned addresses, or by less (non-zero: first before second).
void RXS_sort2(int n, int* values, const void* const* keys);
void RXS_sort2(int n, int* values, const void* const* keys, int (*less)(const void*, const void*));

// Sorts the keys in place, moving values alongside.
void RXS_sort3(int n, int* values, int* keys);
void RXS_sort3(int n, int* values, double* keys);
void RXS_sort3(int n, int* values, const void** keys);
void RXS_sort3(int n, int* values, const void** keys, int (*less)(const void*, const void*));

// Non-zero less(a, b): a comes before b.
void RXS_sort4(int n, const void** items, int (*less)(const void*, const void*));
void RXS_sort5(int n, const void** items, const RXS_sort_orderer_class& orderer);

class RXS_utils {
public:
    // Masks are bit masks (such as 0x4000), not bit numbers.
    static bool bit_set(int mask, unsigned flags) { return bit_set(static_cast<unsigned>(mask), flags); }
    static bool bit_set(unsigned mask, unsigned flags) { return (flags & mask) == mask; }
    static void set_bit(int mask, unsigned* flags) { set_bit(static_cast<unsigned>(mask), flags); }
    static void set_bit(unsigned mask, unsigned* flags) { *flags |= mask; }
    static void unset_bit(int mask, unsigned* flags) { unset_bit(static_cast<unsigned>(mask), flags); }
    static void unset_bit(unsigned mask, unsigned* flags) { *flags &= ~mask; }
    static double max(double a, double b) { return a > b ? a : b; }
    static double min(double a, double b) { return a < b ? a : b; }
};
