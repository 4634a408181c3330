#pragma once
// Small B-spline records: the evaluation vector KSV3_bs3_evec and fixed
// views of arrays it does not own (a pointer to the first element and a size).

#include <cstdint>

class KSV3_bs3_wvec;

class KSV3_bs3_evec {
public:
    // Leaves the components unset.
    KSV3_bs3_evec() noexcept {}
    KSV3_bs3_evec(double x, double y, double z) noexcept : x(x), y(y), z(z) {}
    KSV3_bs3_evec(const KSV3_bs3_evec&) noexcept = default;
    KSV3_bs3_evec& operator=(const KSV3_bs3_evec&) noexcept = default;
    void set(double new_x, double new_y, double new_z) noexcept
    {
        x = new_x;
        y = new_y;
        z = new_z;
    }

    double x;
    double y;
    double z;
};

template <class T> class KSV3_bs3_Arr {
public:
    KSV3_bs3_Arr() noexcept = default;
    KSV3_bs3_Arr(T* first, std::int32_t size) noexcept : m_first(first), m_size(size) {}

    T* Ptr() const noexcept { return m_first; }
    T* first() const noexcept { return m_first; }
    std::int32_t Size() const noexcept { return m_size; }
    bool has_size(std::int32_t n) const noexcept { return m_size == n; }
    bool in_range(std::int32_t i) const noexcept { return i >= 0 && i < m_size; }
    T& last() const noexcept { return m_first[m_size - 1]; }
    T& operator[](std::int32_t i) const noexcept { return m_first[i]; }
    // Copies this view's size of elements from the other view's storage.
    void set(const KSV3_bs3_Arr& other) const
    {
        for (std::int32_t i = 0; i < m_size; ++i)
            m_first[i] = other.m_first[i];
    }
    // The elements from to to, inclusive.
    KSV3_bs3_Arr sub(std::int32_t from, std::int32_t to) const noexcept
    {
        return KSV3_bs3_Arr(m_first + from, to - from + 1);
    }

private:
    T* m_first = nullptr; // not owned
    std::int32_t m_size = 0;
};

using KSV3_bs3_ArrKSV3_bs3_evec = KSV3_bs3_Arr<KSV3_bs3_evec>;
using KSV3_bs3_ArrKSV3_bs3_wvec = KSV3_bs3_Arr<KSV3_bs3_wvec>;
using KSV3_bs3_Arrdouble = KSV3_bs3_Arr<double>;
using KSV3_bs3_Arrint = KSV3_bs3_Arr<int>;
