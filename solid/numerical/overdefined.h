#pragma once
// KSV3_overdefined: the report that the constraints tying two geometries of
// one equivalence component together over-define them; KSV3_d_node_overdefined
// names the constraint found redundant.

#include "solid/graph/g_component.h"

class KSV3_d_node;
class KSV3_g_node;

class KSV3_overdefined {
public:
    explicit KSV3_overdefined(KSV3_g_component component) noexcept : m_component(component) {}
    KSV3_overdefined(const KSV3_overdefined&) = delete;
    KSV3_overdefined& operator=(const KSV3_overdefined&) = delete;
    virtual ~KSV3_overdefined() = default;

    // The component the equivalence constrains: 1 direction, 129 planar,
    // any other a position.
    KSV3_g_component component() const noexcept { return m_component; }
    // The redundant constraint; null here.
    virtual KSV3_d_node* d_node() const { return nullptr; }
    // Marks the paths between g1 and g2 (g2 may be null) over-defined and,
    // with make_region, records an analytic region explaining it. Least
    // form: neither the path marking nor the region records are built yet,
    // so nothing is marked or recorded.
    void report(KSV3_g_node* g1, KSV3_g_node* g2, bool make_region, bool no_extension);

private:
    KSV3_g_component m_component;
};

class KSV3_d_node_overdefined : public KSV3_overdefined {
public:
    KSV3_d_node_overdefined(KSV3_d_node* node, KSV3_g_component component) noexcept
        : KSV3_overdefined(component), m_node(node)
    {
    }

    KSV3_d_node* d_node() const override { return m_node; }
    // The constraint becomes not resolvable, and the report runs between its
    // original ends, asking for a region unless it lies between rigid geometry.
    void mark();

private:
    KSV3_d_node* m_node; // not owned
};
