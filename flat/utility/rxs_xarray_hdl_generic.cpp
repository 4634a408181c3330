#include "flat/utility/rxs_xarray_hdl_generic.h"

#include <utility>

void RXS_xarray_hdl_generic::SetItemProtected(int index, const RXS_MMgt_Base_Handle& h)
{
    m_array.set_item(index, h, RXS_MMgt_Base_Handle());
}

void RXS_xarray_hdl_generic::ResetProtected()
{
    RXS_MMgt_Base_Handle* items = m_array.items();
    for (int i = 0; i < m_array.count(); ++i)
        items[i].Nullify();
    m_array.reset();
}

void RXS_xarray_hdl_generic::RemoveProtected(int index)
{
    const RXS_MMgt_Base_Handle null;
    m_array.remove(index, &null);
}

bool RXS_xarray_hdl_generic::SwapProtected(const RXS_MMgt_Base_Handle& p, const RXS_MMgt_Base_Handle& q)
{
    if (p == q || m_array.occurrences(p) != 1 || m_array.occurrences(q) != 1)
        return false;
    RXS_MMgt_Base_Handle* items = m_array.items();
    const int i = m_array.entry_of(p);
    const int j = m_array.entry_of(q);
    const RXS_MMgt_Base_Handle held = items[i];
    items[i] = items[j];
    items[j] = held;
    return true;
}
