#include "flat/utility/rxs_xarray_ptr_generic.h"

#include "flat/utility/rxs_sort.h"

void RXS_xarray_ptr_generic::SetNumProtected(int n)
{
    void* const null = nullptr;
    m_array.set_count(n, &null);
}

void RXS_xarray_ptr_generic::RemoveProtected(int index)
{
    void* const null = nullptr;
    m_array.remove(index, &null);
}

bool RXS_xarray_ptr_generic::RemoveProtected(const void* p)
{
    const int index = EntryOf(p);
    if (index < 0)
        return false;
    RemoveProtected(index);
    return true;
}

bool RXS_xarray_ptr_generic::SwapProtected(const void* p, const void* q)
{
    void* const mp = const_cast<void*>(p);
    void* const mq = const_cast<void*>(q);
    if (p == q || m_array.occurrences(mp) != 1 || m_array.occurrences(mq) != 1)
        return false;
    void** items = m_array.items();
    std::swap(items[EntryOf(p)], items[EntryOf(q)]);
    return true;
}

void RXS_xarray_ptr_generic::SortProtected(int (*less)(const void*, const void*))
{
    RXS_sort4(m_array.count(), const_cast<const void**>(m_array.items()), less);
}

void RXS_xarray_ptr_generic::SortProtected(const RXS_sort_orderer_class& orderer)
{
    RXS_sort5(m_array.count(), const_cast<const void**>(m_array.items()), orderer);
}
