// Whether two bonds of a geometry node, with what joins their far ends,
// hold the node as a rigid triangle; and the measurement that decides when
// the bonds alone cannot: does the relation between two nodes change
// between the normal and the jiggled solution.

#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

#include <cmath>

namespace {

constexpr std::uint32_t circle_component = 195; // a bond on a whole circle is never narrowed
constexpr std::uint32_t radial_bits = KSV3_GC_RADIUS | KSV3_GC_MINOR_RADIUS;

// The alias under which a component of a node is measured.
KSV3_alias_type alias_of(std::uint32_t comp) noexcept
{
    if (comp == KSV3_GC_DIRECTION)
        return KSV3_ALIAS_SELF;
    if (comp == KSV3_GC_MAJOR_DIRECTION)
        return KSV3_ALIAS_MAJOR_AXIS;
    if ((comp & KSV3_GC_PLANE) != 0)
        return KSV3_ALIAS_PLANE;
    if ((comp & (KSV3_GC_CENTRE | KSV3_GC_AXIS)) != 0 && (comp & radial_bits) == 0)
        return KSV3_ALIAS_CENTRE;
    return KSV3_ALIAS_WHOLE;
}

// The radii of a node whose radius links take all its radial freedoms do
// not move; they are left out of the components compared.
std::uint32_t without_held_radii(const KSV3_g_node& node, std::uint32_t comp, std::uint32_t bits) noexcept
{
    const std::int32_t radial = node.radial_dof();
    if (radial > 0 && node.n_active_r() == radial)
        return comp & ~bits;
    return comp;
}

bool skipped_dimension(KSV3_d_node* d, bool angular)
{
    return d == nullptr || (angular && !d->purely_angular()) || d->star_d_node() != nullptr || d->dependence() ||
           d->resolving_dependence();
}

// Whether a bond of from on component comp reaches, on component target,
// a node equivalent to target_node: the same node or one identical with it.
bool bond_reaches(const KSV3_g_node& from, std::uint32_t comp, const KSV3_g_node& target_node, std::uint32_t target,
                  bool angular)
{
    for (KSV3_active_h_node_iter it(from.h_list()); it.cur() != nullptr; it.next()) {
        KSV3_h_node& link = *it.cur();
        if ((link.calculate_applies_to().bits() & comp) == 0 || skipped_dimension(link.d_node(), angular))
            continue;
        const KSV3_h_node* far = link.other();
        const KSV3_g_node* far_node = far != nullptr ? far->gnode() : nullptr;
        if (far_node == nullptr)
            continue;
        const std::uint32_t g = without_held_radii(target_node, far->calculate_applies_to().bits(), KSV3_GC_RADIUS);
        if (g == target && (far_node == &target_node || far_node->true_identical(target_node)))
            return true;
    }
    return false;
}

// The motion and the first internal-freedom change of a geometry from the
// normal to the jiggled solution.
struct jiggle_motion {
    KSV3_transform_3d motion;
    double offset = 0.0;
};

jiggle_motion motion_of(const KSV3_geometry& geometry)
{
    KSV3_g3_globals* g = geometry.globals();
    KSV3_transform_3d normal;
    double normal_offset = 0.0;
    {
        const KSV3_temp_apply_transforms at(g, KSV3_AT_STATUS_1);
        normal = geometry.transform();
        if (const double* o = geometry.intf_offset(0))
            normal_offset = *o;
    }
    const KSV3_temp_apply_transforms at(g, KSV3_AT_STATUS_3);
    jiggle_motion m;
    m.motion = geometry.transform() * normal.inverse();
    if (const double* o = geometry.intf_offset(0))
        m.offset = *o - normal_offset;
    return m;
}

} // namespace

std::int32_t KSV3_g_node::rigid_triangle(const KSV3_h_node& first, const KSV3_h_node& second) const
{
    KSV3_d_node* d1 = first.d_node();
    KSV3_d_node* d2 = second.d_node();
    if (d1 == nullptr || d2 == nullptr || d1->star_d_node() != nullptr || d2->star_d_node() != nullptr)
        return -1;
    if (d1->dependence() || d2->dependence() || d1->resolving_dependence() || d2->resolving_dependence())
        return 0;
    const bool angular = d1->purely_angular() && d2->purely_angular();
    if (!angular && !(d1->purely_positional() && d2->purely_positional()))
        return -1;
    std::uint32_t c1 = first.calculate_applies_to().bits();
    std::uint32_t c2 = second.calculate_applies_to().bits();
    if (c1 != c2 && c1 != circle_component && c2 != circle_component) {
        c1 = without_held_radii(*this, c1, radial_bits);
        c2 = without_held_radii(*this, c2, radial_bits);
        if ((c1 & c2) == 0)
            return 0;
    }
    const KSV3_h_node* far1 = first.other();
    const KSV3_h_node* far2 = second.other();
    const KSV3_g_node* g1 = far1 != nullptr ? far1->gnode() : nullptr;
    const KSV3_g_node* g2 = far2 != nullptr ? far2->gnode() : nullptr;
    if (g1 == nullptr || g2 == nullptr)
        return -1;
    if (KSV3_counts_fixed(g1->fixed_type(false)) && KSV3_counts_fixed(g2->fixed_type(false)))
        return 1;
    if (g1->active_in_set() && g2->active_in_set() && g1->set() == g2->set())
        return 1;
    const std::uint32_t e1 = without_held_radii(*g1, far1->calculate_applies_to().bits(), radial_bits);
    const std::uint32_t e2 = without_held_radii(*g2, far2->calculate_applies_to().bits(), radial_bits);
    if (bond_reaches(*g1, e1, *g2, e2, angular) || bond_reaches(*g2, e2, *g1, e1, angular))
        return 1;
    bool changed = false;
    if (!g1->measured_degrees_of_freedom(e1, *g2, e2, changed))
        return -1;
    return changed ? 0 : 1;
}

bool KSV3_g_node::measured_degrees_of_freedom(std::uint32_t comp, const KSV3_g_node& other, std::uint32_t other_comp,
                                              bool& changed) const
{
    changed = false;
    if (!jiggled_computed() || !other.jiggled_computed())
        return false;
    changed = status() == KSV3_NS_UNDER_DEFINED || other.status() == KSV3_NS_UNDER_DEFINED;
    if (status() == KSV3_NS_WELL_DEFINED && other.status() == KSV3_NS_WELL_DEFINED)
        return true;
    if (m_geometry == nullptr || other.geometry() == nullptr)
        return false;
    const jiggle_motion mine = motion_of(*m_geometry);
    const jiggle_motion theirs = motion_of(*other.geometry());
    // Copies of both geometries where they stood before solving, and the
    // same carried by each node's motion, compared under the normal status.
    KSV3_g3_globals* g = m_geometry->globals();
    const KSV3_temp_apply_transforms at(g, KSV3_AT_STATUS_1);
    KSV3_geometry base(m_geometry.get());
    KSV3_geometry other_base(other.geometry());
    KSV3_geometry moved(m_geometry.get());
    KSV3_geometry other_moved(other.geometry());
    base.set_at_identity();
    other_base.set_at_identity();
    moved.set_transform(mine.motion);
    moved.concatenate_offset(mine.offset, 0);
    other_moved.set_transform(theirs.motion);
    other_moved.concatenate_offset(theirs.offset, 0);
    const KSV3_alias_type alias = alias_of(comp);
    const KSV3_alias_type other_alias = alias_of(other_comp);
    if ((comp & KSV3_GC_DIRECTION) != 0 && (other_comp & KSV3_GC_DIRECTION) != 0) {
        double before = 0.0;
        double after = 0.0;
        if (!base.measured_angle(other_base, &before, nullptr, KSV3_ALIAS_SELF, KSV3_ALIAS_SELF, KSV3_ALIAS_SELF) ||
            !moved.measured_angle(other_moved, &after, nullptr, KSV3_ALIAS_SELF, KSV3_ALIAS_SELF, KSV3_ALIAS_SELF))
            return false;
        changed = std::fabs(after - before) > g->resnor();
        if (changed || comp == KSV3_GC_DIRECTION)
            return true;
    }
    if (m_geometry->n_parameters(alias) > 0 || other.geometry()->n_parameters(other_alias) > 0)
        return false;
    KSV3_vec_3d p;
    KSV3_vec_3d q;
    KSV3_vec_3d p_moved;
    KSV3_vec_3d q_moved;
    if (!base.near_point(&p, &q, other_base, alias, other_alias) ||
        !moved.near_point(&p_moved, &q_moved, other_moved, alias, other_alias))
        return false;
    changed = std::fabs(distance_to_vec(p, q) - distance_to_vec(p_moved, q_moved)) > g->resabs();
    return true;
}
