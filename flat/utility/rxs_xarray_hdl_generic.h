#pragma once
// RXS_xarray_hdl_generic: a growable array of handles to memory-managed
// objects; every stored handle holds a reference, so the array keeps its
// objects alive. Operations are protected, for typed arrays to offer.

#include "flat/utility/rxs_growable.h"
#include "flat/utility/rxs_mmgt_base.h"

class RXS_xarray_hdl_generic {
protected:
    explicit RXS_xarray_hdl_generic(int capacity = 7) : m_array(capacity) {}
    RXS_xarray_hdl_generic(const RXS_xarray_hdl_generic& other) = default;
    ~RXS_xarray_hdl_generic() = default;
    RXS_xarray_hdl_generic& operator=(const RXS_xarray_hdl_generic&) = delete;

    // Slots beyond the new count keep what they hold.
    void OpAssignmentProtected(const RXS_xarray_hdl_generic& other) { m_array.assign(other.m_array); }
    void AppendProtected(const RXS_MMgt_Base_Handle& h) { m_array.append(h); }
    void SetItemProtected(int index, const RXS_MMgt_Base_Handle& h);
    // Only sets the count: slots are neither released nor cleared.
    void SetNumProtected(int n) { m_array.set_count(n, nullptr); }
    RXS_MMgt_Base_Handle GetItemProtected(int index) const { return m_array.items()[index]; }
    const RXS_MMgt_Base_Handle* GetArrayProtected() const { return m_array.items(); }
    int GetNumProtected() const { return m_array.count(); }
    int GetCapacityProtected() const { return m_array.capacity(); }
    // Releases every held handle.
    void ResetProtected();
    // Releases the dropped handle.
    void RemoveProtected(int index);
    // Exchanges two handles when each object is held exactly once.
    bool SwapProtected(const RXS_MMgt_Base_Handle& p, const RXS_MMgt_Base_Handle& q);

private:
    RXS_growable<RXS_MMgt_Base_Handle> m_array;
};
