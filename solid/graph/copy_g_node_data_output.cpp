// The instant fixed status a plain geometry node (or one derived from an
// original) reports to the host, and the reports it passes on to the
// dimensions and relative transforms on it.

#include "solid/foundation/node_list.h"
#include "solid/foundation/zq_stl_stack.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/hr_node.h"
#include "solid/graph/r_node.h"
#include "solid/journal/call_back_enums.h"

void KSV3_g_node::output_instant_status()
{
    m_copy_data->output_instant_status();
}

void KSV3_not_copy_g_node_data::output_instant_status()
{
    KSV3_g_node& n = *node();
    if (n.external_copy())
        return;
    const KSV3_fixed_type type = n.fixed_type(false);
    const bool fixed_now =
        (n.fixed_not_dragged() || type == KSV3_FT_SET_COPY_FIXED || type == KSV3_FT_P_FIXED) && !n.preference_fixed();
    if ((n.output_status() == KSV3_G_FIXED) != fixed_now) {
        const KSV3_g_node_status status = fixed_now ? KSV3_G_FIXED : KSV3_G_UNKNOWN;
        if (KSV3_geometry* geometry = n.geometry()) {
            void* application = n.application_pointer();
            if (application != nullptr && geometry->frustum() != nullptr && n.output_status() != status)
                geometry->frustum()->g_status(n.output_status(), status, application);
            geometry->apply_changed_underdefined_status(n.app_underdef_status(), 0);
        }
        n.set_output_status(status);
        n.set_int_underdef_status(0);
        n.record_previous_output_status();
    }
    // The dimensions on the node's links, taken from the top of the stack,
    // then the relative transforms.
    KSV3_d_node_stack dimensions;
    for (KSV3_node_list* list : {n.h_list(), n.pruned_h_list()})
        if (list != nullptr)
            for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
                dimensions.push(static_cast<KSV3_h_node*>(it.cur())->d_node());
    KSV3_d_node* d = nullptr;
    while (dimensions.pop(&d))
        d->output_instant_status();
    if (KSV3_node_list* transforms = n.hr_list())
        for (KSV3_node_iter it(transforms); it.cur() != nullptr; it.next())
            static_cast<KSV3_hr_node*>(it.cur())->radius_node()->output_instant_status();
}
