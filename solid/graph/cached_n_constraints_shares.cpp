#include "solid/geometry/geometry.h"
#include "solid/graph/cached_n_constraints.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"

namespace {

bool of_type(const KSV3_g_node* g, KSV3_geometry_type type)
{
    return g != nullptr && g->type() == type;
}

// What a contact or distance with a cone at one original end shares out:
// the kind of the other end (a cone when both are cones) decides.
enum class cone_partner { none, axial, plane, other };

cone_partner partner_of_cone(const KSV3_d_node& d)
{
    const KSV3_g_node* a = d.gorig_a();
    const KSV3_g_node* o = d.gorig_o();
    const KSV3_g_node* other = nullptr;
    if (of_type(a, KSV3_GT_CONE))
        other = o;
    else if (of_type(o, KSV3_GT_CONE))
        other = a;
    else
        return cone_partner::none;
    if (of_type(other, KSV3_GT_LINE) || of_type(other, KSV3_GT_CYLINDER) || of_type(other, KSV3_GT_CONE))
        return cone_partner::axial;
    if (of_type(other, KSV3_GT_PLANE))
        return cone_partner::plane;
    return cone_partner::other;
}

bool ellipses_in_one_direction_class(const KSV3_d_node& d)
{
    const KSV3_g_node* a = d.gorig_a();
    const KSV3_g_node* o = d.gorig_o();
    return of_type(a, KSV3_GT_ELLIPSE) && of_type(o, KSV3_GT_ELLIPSE) && a->parallel(*o);
}

bool both_ellipses(const KSV3_d_node& d)
{
    return of_type(d.gorig_a(), KSV3_GT_ELLIPSE) && of_type(d.gorig_o(), KSV3_GT_ELLIPSE);
}

// The freedoms of end a's original geometry, seen whole.
std::int32_t end_a_dofs(const KSV3_d_node& d, bool angular)
{
    const KSV3_g_node* a = d.gorig_a();
    if (a == nullptr || a->geometry() == nullptr)
        return 0;
    return angular ? a->geometry()->n_angular_dofs(KSV3_ALIAS_WHOLE)
                   : a->geometry()->n_positional_dofs(KSV3_ALIAS_WHOLE);
}

// The contact type 64 counts as a distance.
constexpr std::int32_t contact_64 = 64;

} // namespace

std::int32_t KSV3_cached_n_constraints::enquire_n_angular_constraints() const
{
    const KSV3_d_node& d = *m_owner;
    const std::int32_t n = n_constraints();
    switch (static_cast<std::int32_t>(d.type())) {
    case ANGLE:
    case PERPENDICULAR:
    case EQUAL_CURVATURE_DIRECTION:
        return 1;
    case PARALLEL:
        return ellipses_in_one_direction_class(d) ? 1 : 2;
    case EQUAL_DIRECTION:
        return n;
    case SYMMETRIC:
    case RIGIDITY:
        return end_a_dofs(d, true);
    case DEPENDENCE:
        return d.goth() != nullptr && d.goth()->directed() ? 1 : 0;
    case COINCIDENT:
        if (both_ellipses(d))
            return 3;
        [[fallthrough]];
    case DISTANCE:
    case TANGENT:
    case contact_64:
        switch (partner_of_cone(d)) {
        case cone_partner::axial: return n > 1 ? 1 : 0;
        case cone_partner::plane: return n == 2 ? 1 : 0;
        default: return 0;
        }
    default:
        return 0;
    }
}

std::int32_t KSV3_cached_n_constraints::enquire_n_positional_constraints() const
{
    const KSV3_d_node& d = *m_owner;
    const std::int32_t n = n_constraints();
    switch (static_cast<std::int32_t>(d.type())) {
    case DISTANCE:
    case COINCIDENT:
    case TANGENT:
    case contact_64:
        switch (partner_of_cone(d)) {
        case cone_partner::axial: return n > 1 ? n - 1 : n;
        case cone_partner::plane: return 1;
        default: return n;
        }
    case CONCENTRIC:
    case EQUAL_PARAMETER:
    case CURVE_LENGTH:
    case COINCIDENT_WITH_SPINE:
    case SURFACE_NORMAL:
    case INTERSECT:
    case COPLANAR:
    case DIRECTED_DISTANCE:
    case PARAMETER1:
    case PARAMETER2:
        return n;
    case MIDPOINT:
    case SYMMETRIC:
    case MIDSTAR_END:
    case MIDSTAR_CEN:
    case RIGIDITY:
        return end_a_dofs(d, false);
    case DEPENDENCE:
        return 1;
    case COINCIDENT_AROUND_SPINE:
    case SPLINE_CP_COI:
        return 3;
    default:
        return 0;
    }
}
