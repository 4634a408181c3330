#include "solid/graph/star_d_node.h"

#include "solid/api/ksv3_globals.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/star_node.h"

KSV3_star_d_node::KSV3_star_d_node(KSV3_ksv3_globals* globals, const KSV3_internal_dimension& internal,
                                   KSV3_basic_g_node* geometry, KSV3_star_node* star, KSV3_node_list* list,
                                   std::int32_t component)
    : KSV3_d_node(globals, internal, geometry, star, list), m_applies_to_component(component)
{
    set_star_node(star);
}

KSV3_star_d_node::KSV3_star_d_node(KSV3_ksv3_globals* globals, dimension_type type, KSV3_basic_g_node* geometry,
                                   KSV3_star_node* star, KSV3_node_list* list, std::int32_t component)
    : KSV3_star_d_node(globals, KSV3_int_dim_tv(globals, type, 0.0), geometry, star, list, component)
{
}

bool KSV3_star_d_node::satisfied(bool /*use_value*/, KSV3_residual* /*residual*/)
{
    return false;
}

KSV3_accuracy KSV3_star_d_node::check_computation(const KSV3_g_node* /*first*/, const KSV3_g_node* /*second*/,
                                                  int /*mode*/, int /*scale*/)
{
    return 2;
}
