#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/spline_constraint_d_node.h"
#include "solid/preprocess/equal_size.h"
#include "solid/splines/spline_g_node_data.h"

#include <cmath>

bool KSV3_d_node::defining_equal_size() const
{
    const KSV3_hes_node* link = hes_node();
    if (link == nullptr)
        return false;
    return between_rigid() || link->equal_size()->defining_node() == link;
}

bool KSV3_d_node::directional_component() const
{
    // The const node asks its own kind; the answer changes nothing.
    const KSV3_spline_constraint_d_node* spline = const_cast<KSV3_d_node*>(this)->my_spline_constraint_d_node();
    if (spline == nullptr)
        return false;
    if (m_type == DERIVATIVE1 || m_type == DERIV1_DIR)
        return true;
    if (m_type != DERIVATIVE2)
        return false;
    const KSV3_vec_3d& target = spline->target_vector();
    return std::hypot(target.x, target.y, target.z) > 2.220446049250313e-15;
}

bool KSV3_d_node::do_not_restore_reassigned() const
{
    if (m_type == DEPENDENCE)
        return false;
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (a == nullptr || o == nullptr)
        return false;
    const KSV3_g_node* spline = a->a_spline_curve() ? a : o;
    const KSV3_g_node* plane = spline == a ? o : a;
    if (!spline->a_spline_curve() || !plane->a_plane())
        return false;
    if (spline->set() == nullptr || spline->set() != plane->set())
        return false;
    const KSV3_spline_g_node_data* data = spline->spline_g_node();
    if (data == nullptr || data->coincident_plane() == nullptr)
        return false;
    return plane->coincident_bond(*data->coincident_plane()) != nullptr;
}
