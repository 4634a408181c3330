#include "solid/foundation/sign_elt.h"

#include <utility>

KSV3_eq_elt::~KSV3_eq_elt()
{
    size_ = 0;
}

void KSV3_eq_elt::parent_changed(KSV3_eq_elt*, KSV3_eq_elt*) {}

// Recursion compresses the parent's path first, so each element is re-hung
// after everything above it already sits under the root (depth stays
// logarithmic by union by size).
KSV3_eq_elt* KSV3_eq_elt::find()
{
    if (is_root())
        return this;
    KSV3_eq_elt* root = link_->find();
    if (link_ != root) {
        parent_changed(link_, root);
        link_ = root;
    }
    return root;
}

KSV3_eq_elt* KSV3_eq_elt::near_root()
{
    return is_root() ? this : link_->find();
}

void KSV3_eq_elt::merge(KSV3_eq_elt& other)
{
    KSV3_eq_elt* child = find();
    KSV3_eq_elt* survivor = other.find();
    if (child == survivor)
        return;
    KSV3_eq_elt* other_entry = survivor->link_;
    if (child->size_ > survivor->size_)
        std::swap(child, survivor);
    KSV3_eq_elt* child_entry = child->link_;
    KSV3_eq_elt* survivor_entry = survivor->link_;
    child->link_ = survivor;
    survivor->size_ += child->size_;
    child->size_ = 0;
    std::swap(child_entry->ring_next_, survivor_entry->ring_next_);
    survivor->link_ = other_entry;
    child->parent_changed(nullptr, survivor);
}

void KSV3_sign_elt::parent_changed(KSV3_eq_elt* old_parent, KSV3_eq_elt* new_parent)
{
    if (!old_parent || !new_parent)
        return;
    if (static_cast<KSV3_sign_elt*>(old_parent)->sign_ != static_cast<KSV3_sign_elt*>(new_parent)->sign_)
        sign_ = -sign_;
}

void KSV3_sign_elt::join(KSV3_sign_elt& other, int relation)
{
    if (relation == 0)
        return;
    auto* root = static_cast<KSV3_sign_elt*>(find());
    auto* other_root = static_cast<KSV3_sign_elt*>(other.find());
    if (root == other_root)
        return;
    root->sign_ = (relation > 0 ? sign_ : -sign_) * other.sign_;
    root->merge(*other_root);
    // Whichever root survived, bring its sign back to +1 and carry the
    // correction into the other old root.
    const int s = static_cast<KSV3_sign_elt*>(find())->sign_;
    root->sign_ *= s;
    other_root->sign_ *= s;
}

int KSV3_sign_elt::relation(KSV3_sign_elt& other)
{
    if (near_root() != other.near_root())
        return 0;
    return effective_sign() == other.effective_sign() ? 1 : -1;
}

int KSV3_sign_elt::effective_sign() const
{
    return is_root() ? sign_ : sign_ * static_cast<const KSV3_sign_elt*>(link())->sign_;
}
