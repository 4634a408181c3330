#pragma once
// KSV3_bs3_Arr2Ddouble: a row-major two-dimensional view of doubles that it
// does not own; element (r, c) is at r·columns + c. The basis evaluation
// writes its derivative rows into one.

class KSV3_bs3_Arr2Ddouble {
public:
    KSV3_bs3_Arr2Ddouble(double* storage, int rows, int columns) noexcept
        : m_storage(storage), m_rows(rows), m_columns(columns)
    {
    }

    double* Ptr() const noexcept { return m_storage; }
    int rows() const noexcept { return m_rows; }
    int columns() const noexcept { return m_columns; }
    // The first element of row r; no bounds check.
    double* row(int r) const noexcept { return m_storage + r * m_columns; }
    double& operator()(int r, int c) const noexcept { return m_storage[r * m_columns + c]; }

private:
    double* m_storage; // not owned
    int m_rows;
    int m_columns;
};
