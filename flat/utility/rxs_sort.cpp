#include "flat/utility/rxs_sort.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// The one heapsort behind every routine. An array adapter supplies:
// less(i, j); hold(i) to set element i aside; held_less(j) (the held element
// is less than element j); less_than_held(j); move(from, to); place(i) to
// store the held element; swap(i, j).
template <class Array> void sift_down(Array& a, int i, int m, bool move_equal)
{
    a.hold(i);
    while (2 * i + 1 < m) {
        int child = 2 * i + 1;
        if (child + 1 < m && a.less(child, child + 1))
            ++child;
        // The qsort form also lifts a child equal to the held element.
        const bool lift = move_equal ? !a.less_than_held(child) : a.held_less(child);
        if (!lift)
            break;
        a.move(child, i);
        i = child;
    }
    a.place(i);
}

template <class Array> void heap_sort(int n, Array& a, bool move_equal = false)
{
    if (n < 2)
        return;
    for (int i = n / 2 - 1; i >= 0; --i)
        sift_down(a, i, n, move_equal);
    for (int e = n - 1; e >= 1; --e) {
        a.swap(0, e);
        sift_down(a, 0, e, move_equal);
    }
}

// Elements of one type ordered by a comparison of two elements.
template <class T, class Less> struct typed_array {
    T* data;
    Less less_of;
    T held{};

    bool less(int i, int j) const { return less_of(data[i], data[j]); }
    void hold(int i) { held = data[i]; }
    bool held_less(int j) const { return less_of(held, data[j]); }
    bool less_than_held(int j) const { return less_of(data[j], held); }
    void move(int from, int to) { data[to] = data[from]; }
    void place(int i) { data[i] = held; }
    void swap(int i, int j)
    {
        const T t = data[i];
        data[i] = data[j];
        data[j] = t;
    }
};

// Keys ordered by a comparison, with integer values moving alongside.
template <class K, class Less> struct keyed_array {
    K* keys;
    int* values;
    Less less_of;
    K held_key{};
    int held_value = 0;

    bool less(int i, int j) const { return less_of(keys[i], keys[j]); }
    void hold(int i)
    {
        held_key = keys[i];
        held_value = values[i];
    }
    bool held_less(int j) const { return less_of(held_key, keys[j]); }
    bool less_than_held(int j) const { return less_of(keys[j], held_key); }
    void move(int from, int to)
    {
        keys[to] = keys[from];
        values[to] = values[from];
    }
    void place(int i)
    {
        keys[i] = held_key;
        values[i] = held_value;
    }
    void swap(int i, int j)
    {
        hold(i);
        move(j, i);
        place(j);
    }
};

// Elements of a run-time size ordered by a qsort comparison; one buffer
// serves for the held element and for exchanges.
struct byte_array {
    char* base;
    std::size_t size;
    int (*cmp)(const void*, const void*);
    std::unique_ptr<char[]> held;

    char* at(int i) const { return base + static_cast<std::size_t>(i) * size; }
    bool less(int i, int j) const { return cmp(at(i), at(j)) < 0; }
    void hold(int i) { std::memcpy(held.get(), at(i), size); }
    bool held_less(int j) const { return cmp(held.get(), at(j)) < 0; }
    bool less_than_held(int j) const { return cmp(at(j), held.get()) < 0; }
    void move(int from, int to) { std::memcpy(at(to), at(from), size); }
    void place(int i) { std::memcpy(at(i), held.get(), size); }
    void swap(int i, int j)
    {
        hold(i);
        move(j, i);
        place(j);
    }
};

template <class K, class Less> void sort_keyed(int n, int* values, K* keys, Less less)
{
    keyed_array<K, Less> a{keys, values, less};
    heap_sort(n, a);
}

// Sorts values by a copy of the keys: small arrays keep it on the stack.
template <class K, class Less> void sort_by_copy(int n, int* values, const K* keys, Less less)
{
    constexpr int local_size = 10;
    K local[local_size];
    std::unique_ptr<K[]> heap;
    K* copy = local;
    if (n > local_size) {
        heap = std::make_unique<K[]>(static_cast<std::size_t>(n));
        copy = heap.get();
    }
    for (int i = 0; i < n; ++i)
        copy[i] = keys[i];
    sort_keyed(n, values, copy, less);
}

struct address_less {
    bool operator()(const void* a, const void* b) const
    {
        return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
    }
};

struct plain_less {
    template <class T> bool operator()(const T& a, const T& b) const { return a < b; }
};

struct function_less {
    int (*less)(const void*, const void*);
    bool operator()(const void* a, const void* b) const { return less(a, b) != 0; }
};

} // namespace

void RXS_heapsort(void* base, std::size_t count, std::size_t size, int (*cmp)(const void*, const void*))
{
    if (count < 2)
        return;
    byte_array a{static_cast<char*>(base), size, cmp, std::make_unique<char[]>(size)};
    heap_sort(static_cast<int>(count), a, true);
}

void RXS_sort(double* values, unsigned n)
{
    typed_array<double, plain_less> a{values, {}};
    heap_sort(static_cast<int>(n), a);
}

void RXS_sort(double* values, int n)
{
    RXS_sort(values, static_cast<unsigned>(n));
}

void RXS_sort2(int n, int* values, const int* keys)
{
    sort_by_copy(n, values, keys, plain_less{});
}

void RXS_sort2(int n, int* values, const double* keys)
{
    sort_by_copy(n, values, keys, plain_less{});
}

void RXS_sort2(int n, int* values, const void* const* keys)
{
    sort_by_copy(n, values, keys, address_less{});
}

void RXS_sort2(int n, int* values, const void* const* keys, int (*less)(const void*, const void*))
{
    sort_by_copy(n, values, keys, function_less{less});
}

void RXS_sort3(int n, int* values, int* keys)
{
    sort_keyed(n, values, keys, plain_less{});
}

void RXS_sort3(int n, int* values, double* keys)
{
    sort_keyed(n, values, keys, plain_less{});
}

void RXS_sort3(int n, int* values, const void** keys)
{
    sort_keyed(n, values, keys, address_less{});
}

void RXS_sort3(int n, int* values, const void** keys, int (*less)(const void*, const void*))
{
    sort_keyed(n, values, keys, function_less{less});
}

void RXS_sort4(int n, const void** items, int (*less)(const void*, const void*))
{
    typed_array<const void*, function_less> a{items, function_less{less}};
    heap_sort(n, a);
}

void RXS_sort5(int n, const void** items, const RXS_sort_orderer_class& orderer)
{
    const auto before = [&orderer](const void* a, const void* b) { return orderer.compare(a, b) == 0; };
    typed_array<const void*, decltype(before)> a{items, before};
    heap_sort(n, a);
}
