#pragma once
// Array family of the 2D B-spline code: non-owning views, growable owners and
// small-buffer work arrays. One template serves every element type; the names
// the rest of the system uses are the aliases at the end of this file.
// No member checks indices, sizes or aliasing: these sit on evaluation paths.

#include <algorithm>

// A point or vector of the plane.
struct KSV2_bs2_evec {
    double x;
    double y;
};

// A weighted control point (w·X, w·Y, w) of a point (X, Y) with weight w.
struct KSV2_bs2_wvec {
    double x;
    double y;
    double w;
};

// A view of `size` elements starting at `ptr`; it never owns them.
template <class T> class KSV2_bs2_Arr {
public:
    KSV2_bs2_Arr() = default;
    KSV2_bs2_Arr(T* ptr, int size) : m_ptr(ptr), m_size(size) {}
    KSV2_bs2_Arr(const KSV2_bs2_Arr&) = default;
    virtual ~KSV2_bs2_Arr() = default;

    T& operator[](int i) { return m_ptr[i]; }
    const T& operator[](int i) const { return m_ptr[i]; }
    T* Ptr() const { return m_ptr; }
    T& first() const { return m_ptr[0]; }
    T& last() const { return m_ptr[m_size - 1]; }
    int Size() const { return m_size; }
    int has_size(int n) const { return n == m_size ? 1 : 0; }
    int in_range(int i) const { return (i >= 0 && i < m_size) ? 1 : 0; }

    // Copies the first Size() elements of `other`; the sizes are not compared.
    void set(const KSV2_bs2_Arr& other) { std::copy(other.m_ptr, other.m_ptr + m_size, m_ptr); }

    // Elements a to b inclusive, sharing this view's storage.
    KSV2_bs2_Arr sub(int a, int b) { return KSV2_bs2_Arr(m_ptr + a, b - a + 1); }
    const KSV2_bs2_Arr sub(int a, int b) const { return KSV2_bs2_Arr(m_ptr + a, b - a + 1); }

    KSV2_bs2_Arr& operator=(const KSV2_bs2_Arr&) = default;

protected:
    T* m_ptr = nullptr; // first element
    int m_size = 0;     // number of elements viewed
};

// A view that owns its storage (array new / delete). Invariant: size <= capacity,
// except right after allocate(), whose caller keeps it.
template <class T> class KSV2_bs2_DynamicArr : public KSV2_bs2_Arr<T> {
public:
    KSV2_bs2_DynamicArr() = default;
    explicit KSV2_bs2_DynamicArr(int n);
    KSV2_bs2_DynamicArr(const KSV2_bs2_DynamicArr& other) : KSV2_bs2_Arr<T>() { *this = other; }
    ~KSV2_bs2_DynamicArr() override { clear(); }

    KSV2_bs2_DynamicArr& operator=(const KSV2_bs2_DynamicArr& other)
    {
        return *this = static_cast<const KSV2_bs2_Arr<T>&>(other);
    }
    KSV2_bs2_DynamicArr& operator=(const KSV2_bs2_Arr<T>& other);

    // Replaces the storage by exactly n elements, keeping min(capacity, n) of the
    // old ones when `keep`; the size is left alone.
    void allocate(int n, int keep);
    // allocate(n, keep) when the size (not the capacity) is below n.
    void allocate_atleast(int n, int keep)
    {
        if (this->m_size < n)
            allocate(n, keep);
    }
    void resize(int n, int keep)
    {
        if (n != this->m_size)
            do_resize(n, keep);
    }
    void push(const T& v);
    void insert(int pos, const T& v);
    void append(const KSV2_bs2_Arr<T>& other);
    void clear();
    int Allocated() const { return m_capacity; }

protected:
    void do_resize(int n, int keep)
    {
        if (m_capacity < n)
            allocate(n, keep);
        this->m_size = n;
    }

private:
    int m_capacity = 0; // elements the storage holds
};

// A view over an inline buffer of N elements, or over a heap block of exactly
// the requested count when that is larger. Contents are not initialised.
template <class T, int N> class KSV2_bs2_SmallArr : public KSV2_bs2_Arr<T> {
public:
    explicit KSV2_bs2_SmallArr(int n) : KSV2_bs2_Arr<T>(n <= N ? m_inline : new T[n], n) {}
    KSV2_bs2_SmallArr(const KSV2_bs2_SmallArr&) = delete;
    KSV2_bs2_SmallArr& operator=(const KSV2_bs2_SmallArr&) = delete;
    ~KSV2_bs2_SmallArr() override
    {
        if (this->m_ptr != m_inline)
            delete[] this->m_ptr;
        this->m_ptr = nullptr;
        this->m_size = 0;
    }
    bool uses_inline_buffer() const { return this->m_ptr == m_inline; }

private:
    T m_inline[N];
};

// A row-major view of rows × columns doubles; element (r, c) is at r·columns + c.
class KSV2_bs2_Arr2Ddouble {
public:
    KSV2_bs2_Arr2Ddouble() = default;
    KSV2_bs2_Arr2Ddouble(double* ptr, int rows, int columns) : m_ptr(ptr), m_rows(rows), m_columns(columns) {}
    KSV2_bs2_Arr2Ddouble(const KSV2_bs2_Arr2Ddouble&) = default;
    KSV2_bs2_Arr2Ddouble& operator=(const KSV2_bs2_Arr2Ddouble&) = default;
    virtual ~KSV2_bs2_Arr2Ddouble() = default;

    double& operator()(int r, int c) { return m_ptr[r * m_columns + c]; }
    double operator()(int r, int c) const { return m_ptr[r * m_columns + c]; }
    double* Ptr() const { return m_ptr; }
    double* row(int r) const { return m_ptr + r * m_columns; }
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    void set(double* ptr, int rows, int columns)
    {
        m_ptr = ptr;
        m_rows = rows;
        m_columns = columns;
    }

protected:
    double* m_ptr = nullptr; // element (0, 0)
    int m_rows = 0;
    int m_columns = 0;
};

// A 2D view over an inline buffer of N doubles, or a heap block when larger.
template <int N> class KSV2_bs2_Small2D : public KSV2_bs2_Arr2Ddouble {
public:
    KSV2_bs2_Small2D(int rows, int columns)
        : KSV2_bs2_Arr2Ddouble(rows * columns <= N ? m_inline : new double[rows * columns], rows, columns)
    {
    }
    KSV2_bs2_Small2D(const KSV2_bs2_Small2D&) = delete;
    KSV2_bs2_Small2D& operator=(const KSV2_bs2_Small2D&) = delete;
    ~KSV2_bs2_Small2D() override
    {
        if (m_ptr != m_inline)
            delete[] m_ptr;
        m_ptr = nullptr;
        m_rows = 0;
        m_columns = 0;
    }
    bool uses_inline_buffer() const { return m_ptr == m_inline; }

private:
    double m_inline[N];
};

using KSV2_bs2_Arrint = KSV2_bs2_Arr<int>;
using KSV2_bs2_Arrdouble = KSV2_bs2_Arr<double>;
using KSV2_bs2_ArrKSV2_bs2_evec = KSV2_bs2_Arr<KSV2_bs2_evec>;
using KSV2_bs2_ArrKSV2_bs2_wvec = KSV2_bs2_Arr<KSV2_bs2_wvec>;
using KSV2_bs2_DynamicArrint = KSV2_bs2_DynamicArr<int>;
using KSV2_bs2_DynamicArrdouble = KSV2_bs2_DynamicArr<double>;
using KSV2_bs2_DynamicArrKSV2_bs2_evec = KSV2_bs2_DynamicArr<KSV2_bs2_evec>;
using KSV2_bs2_DynamicArrKSV2_bs2_wvec = KSV2_bs2_DynamicArr<KSV2_bs2_wvec>;
using KSV2_bs2_work_array = KSV2_bs2_SmallArr<double, 6>;
using KSV2_bs2_e3_curve_eval_array = KSV2_bs2_SmallArr<KSV2_bs2_evec, 3>;
using KSV2_bs2_w3_curve_eval_array = KSV2_bs2_SmallArr<KSV2_bs2_wvec, 3>;
using KSV2_bs2_work_array2D = KSV2_bs2_Small2D<36>;
using KSV2_bs2_bf_eval_array = KSV2_bs2_Small2D<18>;

// The owners' out-of-line members are built once, in ksv2_bs2_arrays.cpp.
extern template class KSV2_bs2_DynamicArr<int>;
extern template class KSV2_bs2_DynamicArr<double>;
extern template class KSV2_bs2_DynamicArr<KSV2_bs2_evec>;
extern template class KSV2_bs2_DynamicArr<KSV2_bs2_wvec>;
