#pragma once
// KSV3_i_iterator: what graph walks see of an enumeration of edges or
// vertices. Iterators are made on the heap, shared through a managed_ptr and
// deleted through the virtual destructor by their last owner.

template <class Item> class KSV3_i_iterator {
public:
    virtual ~KSV3_i_iterator() = default;
    // Back to the first item (a new iterator already stands on it).
    virtual void first() = 0;
    virtual void next() = 0;
    // No current item.
    virtual bool at_end() const = 0;
    virtual Item& cur() = 0;

protected:
    KSV3_i_iterator() = default;
    KSV3_i_iterator(const KSV3_i_iterator&) = default;
    KSV3_i_iterator& operator=(const KSV3_i_iterator&) = default;
};
