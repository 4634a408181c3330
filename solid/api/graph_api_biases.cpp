// KSV3_graph_api: the host's biases on geometry, parameter and variable nodes.

#include "solid/api/graph_api.h"

#include "solid/api/idimension_system.h"
#include "solid/graph/g_node.h"
#include "solid/preprocess/equal_size.h"
#include "solid/resolve/res_bias_comp.h"

namespace {

// The bias type of a host bias kind; false for a kind that is none.
bool bias_type(KSV3_bias kind, KSV3_res_bias_type& type) noexcept
{
    switch (kind) {
    case KSV3_BIAS_TRANSFORM_STRONG:
        type = KSV3_RES_BIAS_STRONG;
        return true;
    case KSV3_BIAS_TRANSFORM_WEAK:
        type = KSV3_RES_BIAS_WEAK;
        return true;
    }
    return false;
}

} // namespace

bool KSV3_graph_api::add_bias(KSV3_basic_g_node* node, KSV3_bias kind, double value, KSV3_bias_component component)
{
    if (node == nullptr)
        return false;
    KSV3_res_bias_type type{};
    if (auto* equal = dynamic_cast<KSV3_equal_size*>(node)) {
        // A class of equal sizes has one size to bias, taken as strong
        // whichever kind is given; the model is not initialised.
        if (component != KSV3_BIAS_COMPONENT_WHOLE && component != KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM1)
            return false;
        equal->set_bias_to_user_values();
        if (!bias_type(kind, type))
            return false;
        equal->set_user_bias(KSV3_RES_BIAS_STRONG, value);
        return true;
    }
    KSV3_g_node* geometry = node->dynamic_cast_gnode();
    if (geometry == nullptr || !geometry->has_bias_component(component))
        return false;
    geometry->set_bias_to_user_values();
    if (!bias_type(kind, type))
        return false;
    // A set takes its bias as a whole.
    const KSV3_bias_component held = node->set_gnode() != nullptr ? KSV3_BIAS_COMPONENT_WHOLE : component;
    if (!geometry->add_user_bias(type, value, held))
        return false;
    idim_sys().initialise();
    return true;
}

bool KSV3_graph_api::add_bias(KSV3_basic_g_node* node, KSV3_bias kind, double value)
{
    KSV3_res_bias_type type{};
    if (node != nullptr && bias_type(kind, type))
        node->set_user_bias(type, value);
    idim_sys().initialise();
    return true;
}
