#pragma once
// RXS_xarray_ptr_generic: an untyped growable array of pointers. Its
// operations are protected: typed pointer arrays derive from it and offer
// them for their element type. It never owns what the pointers point to.

#include "flat/utility/rxs_growable.h"

class RXS_sort_orderer_class;

class RXS_xarray_ptr_generic {
protected:
    explicit RXS_xarray_ptr_generic(int capacity = 7) : m_array(capacity) {}
    RXS_xarray_ptr_generic(const RXS_xarray_ptr_generic& other) = default;
    ~RXS_xarray_ptr_generic() = default;
    RXS_xarray_ptr_generic& operator=(const RXS_xarray_ptr_generic&) = delete;

    void OpAssignmentProtected(const RXS_xarray_ptr_generic& other) { m_array.assign(other.m_array); }
    void AppendProtected(void* p) { m_array.append(p); }
    // Beyond the count, the entries in between become null.
    void SetItemProtected(int index, void* p) { m_array.set_item(index, p, nullptr); }
    // Growing sets the new entries to null; shrinking keeps the storage.
    void SetNumProtected(int n);
    void* GetItemProtected(int index) const { return m_array.items()[index]; }
    void*& GetRefProtected(int index) { return m_array.items()[index]; }
    void* const* GetArrayProtected() const { return m_array.items(); }
    void** GetArrayProtectedNonConst() { return m_array.items(); }
    int GetNumProtected() const { return m_array.count(); }
    int GetCapacityProtected() const { return m_array.capacity(); }
    void ResetProtected() { m_array.reset(); }
    bool ContainsProtected(const void* p) const { return EntryOf(p) >= 0; }
    void RemoveProtected(int index);
    // Removes the first element equal to p.
    bool RemoveProtected(const void* p);
    // Exchanges p and q when each is present exactly once.
    bool SwapProtected(const void* p, const void* q);
    void SortProtected(int (*less)(const void*, const void*));
    void SortProtected(const RXS_sort_orderer_class& orderer);

private:
    int EntryOf(const void* p) const { return m_array.entry_of(const_cast<void*>(p)); }

    RXS_growable<void*> m_array;
};
