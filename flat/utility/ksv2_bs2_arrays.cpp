#include "flat/utility/ksv2_bs2_arrays.h"

template <class T> KSV2_bs2_DynamicArr<T>::KSV2_bs2_DynamicArr(int n)
{
    if (n > 0) {
        this->m_ptr = new T[n];
        this->m_size = n;
        m_capacity = n;
    }
}

template <class T> KSV2_bs2_DynamicArr<T>& KSV2_bs2_DynamicArr<T>::operator=(const KSV2_bs2_Arr<T>& other)
{
    if (&other == this)
        return *this;
    const int n = other.Size();
    if (n != this->m_size && m_capacity < n)
        allocate(n, 0);
    this->m_size = n;
    std::copy(other.Ptr(), other.Ptr() + n, this->m_ptr);
    return *this;
}

template <class T> void KSV2_bs2_DynamicArr<T>::allocate(int n, int keep)
{
    // The new block is taken first so that a failed allocation leaves the array as it was.
    T* block = n > 0 ? new T[n] : nullptr;
    if (keep && this->m_ptr)
        std::copy(this->m_ptr, this->m_ptr + std::min(m_capacity, n), block);
    delete[] this->m_ptr;
    this->m_ptr = block;
    m_capacity = n;
}

template <class T> void KSV2_bs2_DynamicArr<T>::push(const T& v)
{
    if (this->m_size == m_capacity)
        allocate(m_capacity * 3 / 2 + 1, 1);
    this->m_ptr[this->m_size++] = v;
}

template <class T> void KSV2_bs2_DynamicArr<T>::insert(int pos, const T& v)
{
    if (m_capacity < this->m_size + 1)
        allocate(this->m_size + 1, 1);
    std::copy_backward(this->m_ptr + pos, this->m_ptr + this->m_size, this->m_ptr + this->m_size + 1);
    ++this->m_size;
    this->m_ptr[pos] = v;
}

template <class T> void KSV2_bs2_DynamicArr<T>::append(const KSV2_bs2_Arr<T>& other)
{
    const int old_size = this->m_size;
    const int n = old_size + other.Size();
    if (m_capacity < n)
        allocate(n, 1);
    std::copy(other.Ptr(), other.Ptr() + other.Size(), this->m_ptr + old_size);
    this->m_size = n;
}

template <class T> void KSV2_bs2_DynamicArr<T>::clear()
{
    delete[] this->m_ptr;
    this->m_ptr = nullptr;
    this->m_size = 0;
    m_capacity = 0;
}

template class KSV2_bs2_DynamicArr<int>;
template class KSV2_bs2_DynamicArr<double>;
template class KSV2_bs2_DynamicArr<KSV2_bs2_evec>;
template class KSV2_bs2_DynamicArr<KSV2_bs2_wvec>;
