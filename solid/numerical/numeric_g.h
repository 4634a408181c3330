#pragma once
// KSV3_numeric_g: the numeric record of a geometry node while a numerical
// solve holds it: the node, the numeric frame of its geometry and a marker
// whose negative value lets a flexible spline curve take the solve's
// canonical transform.

#include "solid/foundation/node.h"
#include "solid/numerical/numeric_geometry.h"

#include <cstdint>

class KSV3_g_node;
class KSV3_geometry;
class KSV3_transform_3d;

class KSV3_numeric_g : public KSV3_node {
public:
    // Appended to list.
    KSV3_numeric_g(KSV3_g3_globals* globals, KSV3_node_list* list) : KSV3_node(list), m_geometry(globals) {}

    KSV3_g_node* g_node() const noexcept { return m_g_node; }
    void set_g_node(KSV3_g_node* node) noexcept { m_g_node = node; }
    std::int32_t marker() const noexcept { return m_marker; }
    void set_marker(std::int32_t marker) noexcept { m_marker = marker; }
    KSV3_numeric_geometry& numeric_geometry() noexcept { return m_geometry; }
    const KSV3_numeric_geometry& numeric_geometry() const noexcept { return m_geometry; }

    // The solve's canonical transform: the numeric frame turns with it under
    // the current status and geometry concatenates it, but for a set's
    // geometry when the transform is the set's own.
    void canonical_transform(KSV3_geometry& geometry, const KSV3_transform_3d& transform, bool for_set);

private:
    KSV3_g_node* m_g_node = nullptr; // not owned
    KSV3_numeric_geometry m_geometry;
    std::int32_t m_marker = 0;
};
