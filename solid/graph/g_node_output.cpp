#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/g_node.h"
#include "solid/journal/interface_enums.h"

void KSV3_g_node::apply_output_status(KSV3_undo_mode mode)
{
    if (system() || KSV3_basic_g_node::system(true))
        return;
    m_copy_data->apply_output_status(mode);
}

void KSV3_not_copy_g_node_data::apply_output_status(KSV3_undo_mode mode)
{
    if (system(true))
        return;
    KSV3_g_node& n = *node();
    KSV3_g_node_status status = KSV3_G_UNKNOWN;
    std::int32_t underdefined = 0;
    if (mode == KSV3_UNDO_TO_INITIAL) {
        status = n.previous_output_status();
        underdefined = n.previous_int_underdef_status();
    } else if (mode == KSV3_UNDO_TO_PREVIOUS) {
        status = n.intermediate_output_status();
        underdefined = n.inter_int_underdef_status();
    }
    KSV3_geometry* geometry = n.geometry();
    if (geometry == nullptr)
        return;
    void* application = n.application_pointer();
    if (status != n.output_status() && application != nullptr && geometry->frustum() != nullptr)
        geometry->frustum()->g_status(status, n.output_status(), application);
    // The host hears its own component bits, not the solver's.
    if (underdefined != n.int_underdef_status())
        geometry->apply_changed_underdefined_status(n.app_underdef_status(&underdefined), n.app_underdef_status());
}
