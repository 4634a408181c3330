// Giving a dimension node its dimension data and readying it after
// construction.

#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/curve_length_dimension_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/equal_parameter_d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/p_node.h"
#include "solid/journal/dimension_flags.h"
#include "solid/solve/partition.h"

namespace {

KSV3_geometry* geometry_of(const KSV3_g_node* g) noexcept
{
    return g != nullptr ? g->geometry() : nullptr;
}

// The pair of geometries under data as the dimension flags read it.
KSV3_dimension_pair dimension_pair(const KSV3_geometry& g1, const KSV3_dimension_data& data, const KSV3_geometry& g2)
{
    KSV3_dimension_pair p{};
    p.t1 = g1.type();
    p.t2 = g2.type();
    p.d = data.type();
    p.e1 = data.applies_to(&g1, true);
    p.e2 = data.applies_to(&g2, false);
    p.k1 = data.alias_type_of(true);
    p.k2 = data.alias_type_of(false);
    p.r1 = g1.alias_type(static_cast<KSV3_alias_type>(p.k1));
    p.r2 = g2.alias_type(static_cast<KSV3_alias_type>(p.k2));
    p.c1 = g1.centre_alias();
    p.c2 = g2.centre_alias();
    p.rigid1 = g1.rigid_alias();
    p.rigid2 = g2.rigid_alias();
    p.surface_orientable = data.surface_orientable(&g1, &g2);
    return p;
}

} // namespace

void KSV3_d_node::make_dimension_data(void* host_dimension, dimension_type type, KSV3_base_frustum* frustum)
{
    // The host's facts are read through the frustum as they are asked.
    auto* data = new KSV3_dimension_data(host_dimension, frustum);
    data->set_type(type);
    data->set_owner(this);
    set_dimension_data(KSV3_dimension_data_ptr(data));
    clear_attributes();
}

void KSV3_d_node::make_dimension_data(const KSV3_internal_dimension& internal)
{
    std::unique_ptr<KSV3_internal_dimension> own(internal.copy());
    auto* data = new KSV3_dimension_data(std::move(own));
    data->set_owner(this);
    data->set_alias_types(KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE);
    set_dimension_data(KSV3_dimension_data_ptr(data));
    data->initialise();
    clear_attributes();
}

void KSV3_d_node::make_dimension_data(void* host_dimension, KSV3_g_node* first, KSV3_g_node* second,
                                      dimension_type type, KSV3_base_frustum* frustum, std::int32_t /*first_component*/,
                                      std::int32_t /*second_component*/, bool /*flag*/)
{
    // The host names each end's component through the frustum when the data
    // asks; the cached form reads it there.
    auto* data = new KSV3_cached_dimension_data(globals(), host_dimension, type, frustum);
    data->set_owner(this);
    set_dimension_data(KSV3_dimension_data_ptr(data));
    data->initialise();
    if (frustum != nullptr)
        data->update_cache(false);
    take_dimension_flags(geometry_of(first), geometry_of(second));
}

void KSV3_d_node::make_dimension_data(const KSV3_internal_dimension& internal, KSV3_g_node* first,
                                      KSV3_g_node* second, bool /*flag*/)
{
    std::unique_ptr<KSV3_internal_dimension> own(internal.copy());
    const dimension_type type = own->type();
    KSV3_dimension_data* data = type == CLSTAR_END || type == CLSTAR_CURVE
                                    ? new KSV3_curve_length_dimension_data(std::move(own))
                                    : new KSV3_dimension_data(std::move(own));
    data->set_owner(this);
    set_dimension_data(KSV3_dimension_data_ptr(data));
    data->initialise();
    clear_attributes();
    take_dimension_flags(geometry_of(first), geometry_of(second));
}

void KSV3_d_node::take_dimension_flags(const KSV3_geometry* first, const KSV3_geometry* second)
{
    const KSV3_dimension_data* data = dimension_data();
    if (first == nullptr || second == nullptr || data == nullptr) {
        clear_attributes();
        return;
    }
    std::int32_t type = data->type();
    m_attributes = KSV3_dimension_flags(dimension_pair(*first, *data, *second), type);
    m_type = static_cast<dimension_type>(type);
}

void KSV3_d_node::clear_attributes() noexcept
{
    // The end alias codes share the word and stay.
    m_attributes &= 0xffff0000u;
}

void KSV3_d_node::just_constructed(bool /*update_classes*/)
{
    KSV3_partition* owner = partition();
    const auto* system =
        globals() != nullptr ? static_cast<const KSV3_idimension_system*>(globals()->idim_sys()) : nullptr;
    if ((owner != nullptr && owner->incremental_fopa()) || (system != nullptr && system->making_dormant())) {
        make_dormant();
        return;
    }
    if (snap())
        return;
    initialise();
    // A node made inside a set already placed is computed with it.
    if (owner == nullptr || owner->incremental() || still_inside_set() == nullptr)
        return;
    const KSV3_basic_g_node* a = bgact();
    const KSV3_basic_g_node* o = bgoth();
    if ((a != nullptr && a->resolved()) || (o != nullptr && o->resolved())) {
        set_status(KSV3_NS_RESOLVED);
        make_passive();
    }
}

KSV3_d_node* KSV3_d_node::make_equal_p_node(KSV3_g_node* first, KSV3_g_node* second, KSV3_d_node* other)
{
    KSV3_p_node* mine = nullptr;
    KSV3_p_node* theirs = nullptr;
    if (first == nullptr || second == nullptr || other == nullptr ||
        !first->make_parameter_node(nullptr, this, &mine, true) ||
        !second->make_parameter_node(nullptr, other, &theirs, true))
        return nullptr;
    KSV3_partition* p = partition();
    return new KSV3_equal_parameter_d_node(globals(), KSV3_int_dim_tv(nullptr, EQUAL_PARAMETER, 0.0), mine, theirs,
                                           p != nullptr ? p->dimension_list() : owner());
}

KSV3_d_node* KSV3_d_node::make_equal_p_node(KSV3_g_node* g, KSV3_d_node* other)
{
    if (g == nullptr || other == nullptr)
        return nullptr;
    // Parameter nodes made here go again when no equality results.
    KSV3_p_node* had_mine = g->parameter_node(this);
    KSV3_p_node* had_theirs = g->parameter_node(other);
    KSV3_p_node* mine = nullptr;
    KSV3_p_node* theirs = nullptr;
    const bool made = g->make_parameter_node(nullptr, this, &mine, true) &&
                      g->make_parameter_node(nullptr, other, &theirs, true) && !mine->cannot_be_equal(theirs);
    if (!made) {
        if (mine != nullptr && mine != had_mine)
            mine->erase();
        if (theirs != nullptr && theirs != had_theirs)
            theirs->erase();
        return nullptr;
    }
    KSV3_partition* p = partition();
    auto* node = new KSV3_equal_parameter_d_node(globals(), KSV3_int_dim_tv(nullptr, EQUAL_PARAMETER, 0.0), mine,
                                                 theirs, p != nullptr ? p->dimension_list() : owner());
    node->just_constructed(true);
    return node;
}
