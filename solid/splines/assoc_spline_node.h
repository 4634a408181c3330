#pragma once
// KSV3_assoc_spline_node: the entry on a geometry node's list that names a
// spline using the node as a control point or interpolation point; the
// list is KSV3_assoc_spline_node_list.

#include "solid/foundation/node.h"
#include "solid/foundation/node_list.h"

class KSV3_spline_g_node_data;

class KSV3_assoc_spline_node_list : public KSV3_node_list {
public:
    KSV3_assoc_spline_node_list() noexcept : KSV3_node_list("", -1) {}
    KSV3_assoc_spline_node_list(const KSV3_assoc_spline_node_list&) = delete;
    KSV3_assoc_spline_node_list& operator=(const KSV3_assoc_spline_node_list&) = delete;
    // The entries go with the list.
    ~KSV3_assoc_spline_node_list() { erase_list_members(); }
    // Whether an entry names spline.
    bool holds(const KSV3_spline_g_node_data* spline) const;
};

class KSV3_assoc_spline_node : public KSV3_node {
public:
    // Appended to list.
    KSV3_assoc_spline_node(KSV3_assoc_spline_node_list* list, KSV3_spline_g_node_data* spline) noexcept
        : KSV3_node(list), m_spline(spline)
    {
    }
    KSV3_spline_g_node_data* spline() const noexcept { return m_spline; }

private:
    KSV3_spline_g_node_data* m_spline; // not owned
};
