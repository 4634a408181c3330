#pragma once
// KSV3_snl_node: registers a star with its third geometry. It lives on that
// geometry node's star list and the star keeps it as its entry; erasing
// either side clears the other's hold on it.

#include "solid/foundation/node.h"

class KSV3_star_node;

class KSV3_snl_node : public KSV3_node {
public:
    // Joins list and becomes the star's entry.
    KSV3_snl_node(KSV3_star_node* star, KSV3_node_list* list);
    // The star no longer names this entry.
    void erase() override;
    KSV3_star_node* star() const noexcept { return m_star; }

private:
    KSV3_star_node* m_star; // not owned
};
