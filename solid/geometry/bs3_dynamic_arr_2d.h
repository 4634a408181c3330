#pragma once
// KSV3_bs3_DynamicArr2DKSV3_bs3_wvec: the owning row-major control net of a
// B-spline surface. Point (a, b), a counting in u and b in v, is element
// a·columns + b.

#include "solid/geometry/bs3_wvec.h"

class KSV3_bs3_DynamicArr2DKSV3_bs3_wvec {
public:
    // No storage, 0 × 0.
    KSV3_bs3_DynamicArr2DKSV3_bs3_wvec() noexcept = default;
    KSV3_bs3_DynamicArr2DKSV3_bs3_wvec(const KSV3_bs3_DynamicArr2DKSV3_bs3_wvec& other);
    KSV3_bs3_DynamicArr2DKSV3_bs3_wvec& operator=(const KSV3_bs3_DynamicArr2DKSV3_bs3_wvec& other);
    ~KSV3_bs3_DynamicArr2DKSV3_bs3_wvec() { delete[] m_storage; }

    KSV3_bs3_wvec* Ptr() const noexcept { return m_storage; }
    int rows() const noexcept { return m_rows; }
    int columns() const noexcept { return m_columns; }
    int Allocated() const noexcept { return m_capacity; }
    KSV3_bs3_wvec& operator()(int a, int b) const noexcept { return m_storage[a * m_columns + b]; }

    // Sets both counts; when rows·columns exceeds the capacity the storage is
    // replaced by exactly that many elements and the contents are dropped.
    void resize(int rows, int columns);
    // Frees the storage and zeroes the counts and the capacity.
    void clear() noexcept;

private:
    KSV3_bs3_wvec* m_storage = nullptr; // owned, m_capacity elements
    int m_rows = 0;
    int m_columns = 0;
    int m_capacity = 0;
};
