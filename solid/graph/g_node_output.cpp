#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"

void KSV3_g_node::apply_output_status(KSV3_undo_mode mode)
{
    void* application = application_pointer();
    KSV3_base_frustum* frustum = geometry() != nullptr ? geometry()->frustum() : nullptr;
    if (system() || KSV3_basic_g_node::system(true) || application == nullptr || frustum == nullptr)
        return;
    KSV3_g_node_status old_status = KSV3_G_UNKNOWN;
    if (mode == KSV3_UNDO_TO_INITIAL)
        old_status = previous_output_status();
    else if (mode == KSV3_UNDO_TO_PREVIOUS)
        old_status = intermediate_output_status();
    frustum->g_status(old_status, output_status(), application);
}
