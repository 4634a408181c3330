#pragma once
// KSV3_star_node: the node through which a patterned constraint ties its two
// geometry nodes to a pattern; it records the geometry node at each end.

#include "solid/geometry/geometry_type.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/g_component.h"

#include <cstdint>

class KSV3_g_node;
class KSV3_curve_length_star;
class KSV3_midpt_star;
class KSV3_snl_node;

class KSV3_star_node : public KSV3_basic_g_node {
public:
    static constexpr std::int32_t star_type = 29;

    KSV3_star_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, KSV3_g_node* gact, KSV3_g_node* goth);
    // Takes its entry off its third geometry's star list.
    ~KSV3_star_node() override;

    // The geometry nodes at the constraint's first and second end.
    KSV3_g_node* gact_node() const noexcept { return m_gact; }
    KSV3_g_node* goth_node() const noexcept { return m_goth; }

    // The components that cannot be resolved through the star: a component
    // counts only when every one of its bits was marked, any when one was.
    void set_gc_not_resolvable(KSV3_g_component component) noexcept { m_not_resolvable |= component.bits(); }
    bool gc_not_resolvable(KSV3_g_component component) const noexcept
    {
        return (m_not_resolvable & component.bits()) == component.bits();
    }
    bool gc_any_not_resolvable(KSV3_g_component component) const noexcept
    {
        return (m_not_resolvable & component.bits()) != 0;
    }
    // A star ties one position and is seen whole.
    std::int32_t n_positional_constraints() const noexcept { return 1; }
    KSV3_alias_type canonical_alias_type() const noexcept { return KSV3_ALIAS_WHOLE; }
    // The star as a midpoint star; null for other kinds.
    virtual KSV3_midpt_star* midpt_star() { return nullptr; }
    // The star as a curve-length star; null for other kinds.
    virtual KSV3_curve_length_star* curve_length_star() { return nullptr; }
    // The entry registering the star with its third geometry; null when none.
    KSV3_snl_node* snl_node() const noexcept { return m_snl_node; }
    void set_snl_node(KSV3_snl_node* entry) noexcept { m_snl_node = entry; }

private:
    KSV3_g_node* m_gact; // not owned
    KSV3_g_node* m_goth; // not owned
    std::uint32_t m_not_resolvable = 0;
    KSV3_snl_node* m_snl_node = nullptr; // owned by the third geometry's star list
};
