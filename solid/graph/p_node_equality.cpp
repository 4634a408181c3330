// Whether two help parameters can still be made equal: fixing, the fixed
// node a free one must equal, and the help-point position.

#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/help_point.h"
#include "solid/graph/p_node.h"
#include "solid/preprocess/equal_size.h"

KSV3_fixed_type KSV3_p_node::fixed_type(bool own_only) const
{
    return m_fixed_type != KSV3_FT_FREE ? m_fixed_type : KSV3_basic_g_node::fixed_type(own_only);
}

bool KSV3_p_node::has_internal_freedom() const
{
    return !KSV3_counts_fixed(fixed_type(false));
}

KSV3_p_node* KSV3_p_node::fixed_equivalent()
{
    if (!has_internal_freedom())
        return this;
    KSV3_equal_size* first = equal_size(0);
    if (n_freedoms() != 1 || first == nullptr)
        return nullptr;
    for (KSV3_node_iter it(first->hes_list()); it.cur() != nullptr; it.next()) {
        const auto* link = dynamic_cast<KSV3_equal_r_node*>(it.cur());
        if (link != nullptr && link->pnode() != nullptr && !link->pnode()->has_internal_freedom())
            return link->pnode();
    }
    return nullptr;
}

KSV3_vec_3d KSV3_p_node::vector() const
{
    const KSV3_d_node* d = d_node();
    KSV3_g_node* g = geometry_node();
    const KSV3_dimension_data* data = d != nullptr ? d->dimension_data() : nullptr;
    if (data == nullptr || g == nullptr || g->geometry() == nullptr)
        return KSV3_vec_3d(0, 0, 0);
    KSV3_help_point point(g->geometry()->globals(), *g->geometry(), d->to_alias_type(g));
    const bool first = m_h_node == d->end_a();
    if (!data->help_point_available(first))
        return KSV3_vec_3d(0, 0, 0);
    data->enquire_help_point(first, point);
    return point.vector();
}

bool KSV3_p_node::cannot_be_equal(KSV3_p_node* other)
{
    KSV3_p_node* mine = fixed_equivalent();
    KSV3_p_node* theirs = other->fixed_equivalent();
    if (mine == nullptr)
        mine = this;
    if (theirs == nullptr)
        theirs = other;
    if (mine->has_internal_freedom() || theirs->has_internal_freedom())
        return false;
    return distance_to_vec(mine->vector(), theirs->vector()) >= globals()->resabs();
}
