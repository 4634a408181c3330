#include "solid/graph/lnk_callbacks.h"

void KSV3_lnk_callbacks::add_d(KSV3_g_node* first, KSV3_g_node* second) const
{
    if (reporting() && add_d_fn)
        add_d_fn(user_data, first, second);
}

void KSV3_lnk_callbacks::erase_g(KSV3_g_node* node) const
{
    if (reporting() && erase_g_fn)
        erase_g_fn(user_data, node);
}

void KSV3_lnk_callbacks::erase_d(KSV3_d_node* node) const
{
    if (reporting() && erase_d_fn)
        erase_d_fn(user_data, node);
}

void KSV3_lnk_callbacks::initialise() const
{
    if (reporting() && initialise_fn)
        initialise_fn(user_data);
}

void KSV3_lnk_callbacks::fix() const
{
    if (reporting() && fix_fn)
        fix_fn(user_data);
}

bool KSV3_lnk_callbacks::dragged(const KSV3_g_node* node) const
{
    return reporting() && dragged_fn != nullptr && dragged_fn(user_data, node);
}
