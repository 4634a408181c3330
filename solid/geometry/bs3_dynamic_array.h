#pragma once
// Growable B-spline arrays: the owning counterparts of the fixed views
// KSV3_bs3_Arr. Each is its view followed by a capacity, so it is accepted
// wherever the view is expected. Storage is always an array of exactly
// `Allocated()` elements; growth rules are those the B-spline code relies on
// (push grows by half plus one, insert and append to exactly what they need).

#include "solid/foundation/bs3_arrays.h"

template <class T> class KSV3_bs3_DynamicArr : public KSV3_bs3_Arr<T> {
public:
    // (null, 0, 0).
    KSV3_bs3_DynamicArr() noexcept = default;
    // Size k (unset elements) when k is not 0, else empty.
    explicit KSV3_bs3_DynamicArr(int k);
    // An empty array assigned from other.
    KSV3_bs3_DynamicArr(const KSV3_bs3_DynamicArr& other);
    ~KSV3_bs3_DynamicArr();
    // Both take other's size and elements; storage is replaced only when it is too small.
    KSV3_bs3_DynamicArr& operator=(const KSV3_bs3_DynamicArr& other);
    KSV3_bs3_DynamicArr& operator=(const KSV3_bs3_Arr<T>& other);

    // The capacity.
    int Allocated() const noexcept { return m_capacity; }
    // New storage of exactly k elements, keeping the first min(capacity, k)
    // when keep is not 0; the size is unchanged.
    void allocate(int k, int keep);
    // allocate(k, keep) when the size (not the capacity) is below k.
    void allocate_atleast(int k, int keep);
    // Grows to k when the capacity is below k, then makes the size k.
    void do_resize(int k, int keep);
    // do_resize(k, keep) unless the size is already k.
    void resize(int k, int keep);
    // Appends v, growing to 3/2 of the capacity plus one when full.
    void push(const T& v);
    // Stores v at pos (0 <= pos <= size), moving the later elements up.
    void insert(int pos, const T& v);
    // Appends every element of other.
    void append(const KSV3_bs3_Arr<T>& other);
    // Frees the storage: (null, 0, 0).
    void clear() noexcept;

private:
    void reset_view(T* first, int size) noexcept { KSV3_bs3_Arr<T>::operator=(KSV3_bs3_Arr<T>(first, size)); }
    // Storage of exactly k elements holding the first `keep_count` current
    // ones; the old storage is freed only after the copy, so an argument that
    // lives in it stays readable until then.
    T* fresh_storage(int k, int keep_count) const;
    void adopt(T* storage, int size, int capacity) noexcept;

    int m_capacity = 0; // elements in the storage
};

class KSV3_bs3_wvec;

extern template class KSV3_bs3_DynamicArr<double>;
extern template class KSV3_bs3_DynamicArr<int>;
extern template class KSV3_bs3_DynamicArr<KSV3_bs3_evec>;
extern template class KSV3_bs3_DynamicArr<KSV3_bs3_wvec>;

using KSV3_bs3_DynamicArrdouble = KSV3_bs3_DynamicArr<double>;
using KSV3_bs3_DynamicArrint = KSV3_bs3_DynamicArr<int>;
using KSV3_bs3_DynamicArrKSV3_bs3_evec = KSV3_bs3_DynamicArr<KSV3_bs3_evec>;
using KSV3_bs3_DynamicArrKSV3_bs3_wvec = KSV3_bs3_DynamicArr<KSV3_bs3_wvec>;
