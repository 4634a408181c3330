#include "solid/journal/really_fixed.h"

#include "solid/graph/g_node.h"

bool really_fixed(const KSV3_basic_g_node* node)
{
    if (node->preference_fixed())
        return false;
    if (node->fixed_type(true) == KSV3_FT_HOST_FIXED)
        return true;
    const KSV3_fixed_type type = node->fixed_type(false);
    return type == KSV3_FT_P_FIXED || type == KSV3_FT_SET_COPY_FIXED;
}
