#include "solid/geometry/bs3_dynamic_array.h"

#include "solid/geometry/bs3_wvec.h"

#include <algorithm>

template <class T> KSV3_bs3_DynamicArr<T>::KSV3_bs3_DynamicArr(int k)
{
    if (k != 0)
        do_resize(k, 0);
}

template <class T> KSV3_bs3_DynamicArr<T>::KSV3_bs3_DynamicArr(const KSV3_bs3_DynamicArr& other) : KSV3_bs3_Arr<T>()
{
    *this = other;
}

template <class T> KSV3_bs3_DynamicArr<T>::~KSV3_bs3_DynamicArr()
{
    delete[] this->Ptr();
}

template <class T> KSV3_bs3_DynamicArr<T>& KSV3_bs3_DynamicArr<T>::operator=(const KSV3_bs3_DynamicArr& other)
{
    return *this = static_cast<const KSV3_bs3_Arr<T>&>(other);
}

template <class T> KSV3_bs3_DynamicArr<T>& KSV3_bs3_DynamicArr<T>::operator=(const KSV3_bs3_Arr<T>& other)
{
    const int k = other.Size();
    if (k != this->Size() && m_capacity < k) {
        T* storage = fresh_storage(k, 0);
        std::copy_n(other.Ptr(), k, storage);
        adopt(storage, k, k);
        return *this;
    }
    reset_view(this->Ptr(), k);
    if (other.Ptr() != this->Ptr())
        std::copy_n(other.Ptr(), k, this->Ptr());
    return *this;
}

template <class T> T* KSV3_bs3_DynamicArr<T>::fresh_storage(int k, int keep_count) const
{
    T* storage = new T[static_cast<std::size_t>(k)];
    std::copy_n(this->Ptr(), keep_count, storage);
    return storage;
}

template <class T> void KSV3_bs3_DynamicArr<T>::adopt(T* storage, int size, int capacity) noexcept
{
    delete[] this->Ptr();
    reset_view(storage, size);
    m_capacity = capacity;
}

template <class T> void KSV3_bs3_DynamicArr<T>::allocate(int k, int keep)
{
    adopt(fresh_storage(k, keep != 0 ? std::min(m_capacity, k) : 0), this->Size(), k);
}

template <class T> void KSV3_bs3_DynamicArr<T>::allocate_atleast(int k, int keep)
{
    if (this->Size() < k)
        allocate(k, keep);
}

template <class T> void KSV3_bs3_DynamicArr<T>::do_resize(int k, int keep)
{
    if (m_capacity < k)
        allocate(k, keep);
    reset_view(this->Ptr(), k);
}

template <class T> void KSV3_bs3_DynamicArr<T>::resize(int k, int keep)
{
    if (k != this->Size())
        do_resize(k, keep);
}

template <class T> void KSV3_bs3_DynamicArr<T>::push(const T& v)
{
    const int size = this->Size();
    if (size == m_capacity) {
        const int grown = 3 * m_capacity / 2 + 1;
        T* storage = fresh_storage(grown, size);
        storage[size] = v;
        adopt(storage, size + 1, grown);
        return;
    }
    this->Ptr()[size] = v;
    reset_view(this->Ptr(), size + 1);
}

template <class T> void KSV3_bs3_DynamicArr<T>::insert(int pos, const T& v)
{
    const int size = this->Size();
    if (size == m_capacity) {
        T* storage = fresh_storage(size + 1, pos);
        storage[pos] = v;
        std::copy_n(this->Ptr() + pos, size - pos, storage + pos + 1);
        adopt(storage, size + 1, size + 1);
        return;
    }
    const T value = v; // v may be one of the elements about to move
    std::copy_backward(this->Ptr() + pos, this->Ptr() + size, this->Ptr() + size + 1);
    this->Ptr()[pos] = value;
    reset_view(this->Ptr(), size + 1);
}

template <class T> void KSV3_bs3_DynamicArr<T>::append(const KSV3_bs3_Arr<T>& other)
{
    const int size = this->Size();
    const int k = size + other.Size();
    if (k > m_capacity) {
        T* storage = fresh_storage(k, size);
        std::copy_n(other.Ptr(), other.Size(), storage + size);
        adopt(storage, k, k);
        return;
    }
    std::copy_n(other.Ptr(), other.Size(), this->Ptr() + size);
    reset_view(this->Ptr(), k);
}

template <class T> void KSV3_bs3_DynamicArr<T>::clear() noexcept
{
    adopt(nullptr, 0, 0);
}

template class KSV3_bs3_DynamicArr<double>;
template class KSV3_bs3_DynamicArr<int>;
template class KSV3_bs3_DynamicArr<KSV3_bs3_evec>;
template class KSV3_bs3_DynamicArr<KSV3_bs3_wvec>;
