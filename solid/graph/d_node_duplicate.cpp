// Copying a dimension node onto other geometry nodes, with the help
// parameters of its ends.

#include "solid/graph/copy_dimension.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/p_node.h"

namespace {

KSV3_geometry* geometry_of(KSV3_basic_g_node* node)
{
    const KSV3_g_node* g = node != nullptr ? node->gnode() : nullptr;
    return g != nullptr ? g->geometry() : nullptr;
}

// The data of source, or of what source stands in for, that names a host
// dimension; null when neither does.
KSV3_dimension_data_ptr host_data(KSV3_d_node& source)
{
    KSV3_dimension_data_ptr data = source.dimension_data_ptr();
    if (data.get() != nullptr && data->external() != nullptr)
        return data;
    data = source.original()->dimension_data_ptr();
    if (data.get() != nullptr && data->external() != nullptr)
        return data;
    return KSV3_dimension_data_ptr();
}

} // namespace

KSV3_d_node::KSV3_d_node(KSV3_ksv3_globals* globals, KSV3_d_node& source, KSV3_basic_g_node* first,
                         KSV3_basic_g_node* second, KSV3_node_list* list)
    : KSV3_v_node(globals, list), m_type(source.type()), m_edge(std::make_unique<KSV3_d_node_edge>(this))
{
    std::unique_ptr<KSV3_internal_dimension> own;
    if (const KSV3_dimension_data_ptr shared = host_data(source); shared.get() != nullptr)
        own = std::make_unique<KSV3_copy_dimension>(shared, geometry_of(first), geometry_of(second));
    else if (const KSV3_dimension_data* data = source.dimension_data(); data != nullptr && data->internal() != nullptr)
        own.reset(data->internal()->copy());
    if (own != nullptr) {
        auto* data = new KSV3_dimension_data(std::move(own));
        data->set_owner(this);
        set_dimension_data(KSV3_dimension_data_ptr(data));
    }
    init_d_node(first, second);
}

KSV3_d_node* KSV3_d_node::duplicate(KSV3_g_node* a, KSV3_g_node* o)
{
    auto* copy = new KSV3_d_node(globals(), *this, a, o, owner());
    copy->just_constructed(true);
    copy->verify_h3_node();
    copy->will_imply_status_of(this, 0);
    if (lnk_contact())
        contact_replaced_by(copy);
    copy->set_internal_help_points();
    return copy;
}

void KSV3_d_node::find_pnodes(KSV3_p_node** at_a, KSV3_p_node** at_o) const
{
    *at_a = m_end != nullptr ? m_end->p_node() : nullptr;
    *at_o = m_end != nullptr ? m_end->other()->p_node() : nullptr;
}

void KSV3_d_node::copy_p_node(KSV3_p_node* p, KSV3_g_node* g, KSV3_d_node* d)
{
    KSV3_p_node* copy = nullptr;
    if (p == nullptr || g == nullptr || !g->make_parameter_node(nullptr, d, &copy, true))
        return;
    if (p->fixed())
        copy->fix();
    if (p->h_node() != nullptr && copy->h_node() != nullptr)
        p->h_node()->make_equal_p_node(copy->h_node());
}

void KSV3_d_node::copy_p_nodes(KSV3_d_node* d)
{
    KSV3_p_node* at_a = nullptr;
    KSV3_p_node* at_o = nullptr;
    find_pnodes(&at_a, &at_o);
    copy_p_node(at_a, d->gact(), d);
    copy_p_node(at_o, d->goth(), d);
}
