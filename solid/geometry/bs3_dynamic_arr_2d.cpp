#include "solid/geometry/bs3_dynamic_arr_2d.h"

#include <algorithm>
#include <cstddef>

KSV3_bs3_DynamicArr2DKSV3_bs3_wvec::KSV3_bs3_DynamicArr2DKSV3_bs3_wvec(const KSV3_bs3_DynamicArr2DKSV3_bs3_wvec& other)
{
    *this = other;
}

KSV3_bs3_DynamicArr2DKSV3_bs3_wvec&
KSV3_bs3_DynamicArr2DKSV3_bs3_wvec::operator=(const KSV3_bs3_DynamicArr2DKSV3_bs3_wvec& other)
{
    if (this != &other) {
        resize(other.m_rows, other.m_columns);
        std::copy_n(other.m_storage, m_rows * m_columns, m_storage);
    }
    return *this;
}

void KSV3_bs3_DynamicArr2DKSV3_bs3_wvec::resize(int rows, int columns)
{
    const int count = rows * columns;
    if (count > m_capacity) {
        KSV3_bs3_wvec* storage = new KSV3_bs3_wvec[static_cast<std::size_t>(count)];
        delete[] m_storage;
        m_storage = storage;
        m_capacity = count;
    }
    m_rows = rows;
    m_columns = columns;
}

void KSV3_bs3_DynamicArr2DKSV3_bs3_wvec::clear() noexcept
{
    delete[] m_storage;
    m_storage = nullptr;
    m_rows = 0;
    m_columns = 0;
    m_capacity = 0;
}
