#pragma once
// KSV3_subdiagram: a set of geometry nodes solved together numerically.
// Least form: it keeps its geometry nodes in the order they joined, which
// is dependees first, and the secondary subdiagram solved alongside it for
// the jiggled evaluations.

#include "solid/graph/regen_state.h"

#include <memory>
#include <vector>

class KSV3_g_node;

class KSV3_subdiagram {
public:
    KSV3_subdiagram() = default;
    KSV3_subdiagram(const KSV3_subdiagram&) = delete;
    KSV3_subdiagram& operator=(const KSV3_subdiagram&) = delete;
    ~KSV3_subdiagram();

    // Joins node after the nodes it depends on.
    void add_node(KSV3_g_node* node);
    // The geometry nodes, dependees first.
    const std::vector<KSV3_g_node*>& nodes() const noexcept { return m_nodes; }
    // The copy solved for the jiggled evaluations, null when none; owned.
    KSV3_subdiagram* secondary_subdiagram() const noexcept { return m_secondary.get(); }
    void set_secondary_subdiagram(std::unique_ptr<KSV3_subdiagram> secondary) noexcept;
    // Set when solving found no freedom left in the subdiagram's geometry.
    bool well_defined() const noexcept { return m_well_defined; }
    void set_well_defined(bool on) noexcept { m_well_defined = on; }

    // Whether the subdiagram covers node: the node or its set among its
    // geometry nodes, or a node still moving with its set.
    bool covers(const KSV3_g_node& node) const;
    // Whether the subdiagram solves spline curves as its own unknowns.
    // Least form: spline subdiagrams are not built yet, so none is one.
    bool spline_subdiagram() const noexcept { return false; }
    // Whether a drag needs the full transform of its geometry: set by whoever
    // solves the subdiagram for a drag (least form: nothing does yet).
    bool full_transform() const noexcept { return m_full_transform; }
    void set_full_transform(bool on) noexcept { m_full_transform = on; }

    // Applies the shape change of each geometry node, dependees first, from
    // start (from the first when null) on: with the given regeneration state
    // (0 when none) and, while undoing, the undo state of an undo back to
    // the start.
    void regenerate_in_dependence_order(const KSV3_regen_state* state, const KSV3_g_node* start, bool undoing);

private:
    std::vector<KSV3_g_node*> m_nodes; // not owned; dependees first
    std::unique_ptr<KSV3_subdiagram> m_secondary;
    bool m_well_defined = false;
    bool m_full_transform = false;
};
