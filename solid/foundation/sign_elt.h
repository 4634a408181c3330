#pragma once
// Disjoint-set elements whose classes keep a ring of their members, and the
// signed kind that also records, for every pair in a class, whether the two
// agree (+1) or are opposed (-1).
//
// Union by size with full path compression; a root's link names its ring's
// entry, a non-root's link its parent. The effective sign of an element is
// its own sign times the signs of the non-root elements above it; every root
// has sign +1 between operations. Nothing is allocated.

class KSV3_eq_elt {
public:
    KSV3_eq_elt() = default;
    virtual ~KSV3_eq_elt();
    KSV3_eq_elt(const KSV3_eq_elt&) = delete;
    KSV3_eq_elt& operator=(const KSV3_eq_elt&) = delete;

    // Called whenever the element is hung under a new parent (old is null for a former root).
    virtual void parent_changed(KSV3_eq_elt* old_parent, KSV3_eq_elt* new_parent);

    // The root of the class, hanging every element on the path directly under it.
    KSV3_eq_elt* find();
    // The root, leaving this element at most two steps below it.
    KSV3_eq_elt* near_root();
    // Unites the two classes.
    void merge(KSV3_eq_elt& other);

    bool is_root() const { return size_ > 0; }
    // Number of elements of the class for a root; 0 for every other element.
    int size() const { return size_; }
    KSV3_eq_elt* ring_next() const { return ring_next_; }

protected:
    KSV3_eq_elt* link() const { return link_; }

private:
    KSV3_eq_elt* link_ = this;      // parent, or for a root its ring's entry
    int size_ = 1;                  // class size for a root, 0 otherwise
    KSV3_eq_elt* ring_next_ = this; // next member of the class's ring
};

class KSV3_sign_elt : public KSV3_eq_elt {
public:
    // Negates the own sign when the old and new parents' signs differ, which
    // keeps the effective sign when an element moves up to the root.
    void parent_changed(KSV3_eq_elt* old_parent, KSV3_eq_elt* new_parent) override;

    // Unites the classes so that this element's effective sign equals the
    // other's times the sign of the relation; nothing for relation 0 or for
    // elements already in one class.
    void join(KSV3_sign_elt& other, int relation);
    // 0 in different classes, +1 for equal effective signs, -1 otherwise.
    int relation(KSV3_sign_elt& other);

    int sign() const { return sign_; }

private:
    int effective_sign() const;

    int sign_ = 1;
};
