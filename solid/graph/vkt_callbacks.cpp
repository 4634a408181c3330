#include "solid/graph/vkt_callbacks.h"

void KSV3_vkt_callbacks::add_g() const
{
    if (vkt_avaliable() && add_g_fn)
        add_g_fn(user_data);
}

void KSV3_vkt_callbacks::add_v() const
{
    if (vkt_avaliable() && add_v_fn)
        add_v_fn(user_data);
}

void KSV3_vkt_callbacks::erase_g(KSV3_g_node* node) const
{
    if (vkt_avaliable() && erase_g_fn)
        erase_g_fn(user_data, node);
}

void KSV3_vkt_callbacks::erase_v(KSV3_v_node* node) const
{
    if (vkt_avaliable() && erase_v_fn)
        erase_v_fn(user_data, node);
}

KSV3_v_node* KSV3_vkt_callbacks::current_autodim() const
{
    return vkt_avaliable() && current_autodim_fn ? current_autodim_fn(user_data) : nullptr;
}

void KSV3_vkt_callbacks::updated_bond_from_ksv(KSV3_v_node* node) const
{
    if (vkt_avaliable() && updated_bond_from_ksv_fn)
        updated_bond_from_ksv_fn(user_data, node);
}

KSV3_numerics_level KSV3_vkt_callbacks::numerics_level() const
{
    return vkt_avaliable() && numerics_level_fn_ ? numerics_level_fn_(user_data) : KSV3_NUMERICS_LEVEL_DEFAULT;
}

bool KSV3_vkt_callbacks::block_ksv_output() const
{
    return vkt_avaliable() && block_ksv_output_fn ? block_ksv_output_fn(user_data) : false;
}

void KSV3_vkt_callbacks::ksv_evaluating() const
{
    if (vkt_avaliable() && ksv_evaluating_fn)
        ksv_evaluating_fn(user_data);
}

void KSV3_vkt_callbacks::fix() const
{
    if (vkt_avaliable() && fix_fn)
        fix_fn(user_data);
}

void KSV3_vkt_callbacks::change_pointer(KSV3_g_node* node) const
{
    if (vkt_avaliable() && change_pointer_fn)
        change_pointer_fn(user_data, node);
}
