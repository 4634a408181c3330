// KSV3_graph_api: reading back the host's user biases on geometry,
// parameter and variable nodes.

#include "solid/api/graph_api.h"

#include "solid/graph/basic_g_node.h"
#include "solid/graph/g_node.h"
#include "solid/resolve/res_bias_comp.h"

namespace {

// Kinds in the order the enquiries walk them.
constexpr KSV3_bias walk_order[] = {KSV3_BIAS_TRANSFORM_WEAK, KSV3_BIAS_TRANSFORM_STRONG};

KSV3_res_bias_type type_of(KSV3_bias kind) noexcept
{
    return kind == KSV3_BIAS_TRANSFORM_STRONG ? KSV3_RES_BIAS_STRONG : KSV3_RES_BIAS_WEAK;
}

bool known_kind(KSV3_bias kind) noexcept
{
    return kind == KSV3_BIAS_TRANSFORM_STRONG || kind == KSV3_BIAS_TRANSFORM_WEAK;
}

// The record of a geometry's component, when the geometry has the component
// and a record for it.
const KSV3_res_bias_comp* component_record(const KSV3_g_node& geometry, KSV3_bias_component component)
{
    return geometry.has_bias_component(component) ? geometry.real_user_res_bias(component) : nullptr;
}

// Writes entry index of the arrays given, while it is below count.
template <typename Extra>
void write_entry(std::int32_t index, std::int32_t count, KSV3_bias* kinds, double* values, Extra* extras,
                 KSV3_bias kind, double value, Extra extra)
{
    if (index >= count)
        return;
    if (kinds != nullptr)
        kinds[index] = kind;
    if (values != nullptr)
        values[index] = value;
    if (extras != nullptr)
        extras[index] = extra;
}

} // namespace

std::int32_t KSV3_graph_api::enquire_biases(KSV3_basic_g_node* node, std::int32_t count, KSV3_bias* kinds,
                                            double* values, KSV3_bias_component* components) const
{
    const KSV3_g_node* geometry = node != nullptr ? node->dynamic_cast_gnode() : nullptr;
    if (geometry == nullptr)
        return 0;
    std::int32_t found = 0;
    for (const KSV3_bias kind : walk_order) {
        for (std::int32_t c = KSV3_BIAS_COMPONENT_WHOLE; c <= KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2; ++c) {
            const auto component = static_cast<KSV3_bias_component>(c);
            const KSV3_res_bias_comp* record = component_record(*geometry, component);
            if (record == nullptr)
                continue;
            const double value = record->original_user_bias(type_of(kind));
            // A NaN is a bias held.
            if (value == 0.0)
                continue;
            write_entry(found, count, kinds, values, components, kind, value, component);
            ++found;
        }
    }
    return found;
}

std::int32_t KSV3_graph_api::enquire_biases(KSV3_basic_g_node* node, std::int32_t count, KSV3_bias* kinds,
                                            double* values) const
{
    const KSV3_res_bias_comp* record = node != nullptr ? node->real_res_bias() : nullptr;
    if (record == nullptr)
        return 0;
    std::int32_t found = 0;
    for (const KSV3_bias kind : walk_order) {
        const double value = record->original_user_bias(type_of(kind));
        if (value == 0.0)
            continue;
        write_entry<double>(found, count, kinds, values, nullptr, kind, value, 0.0);
        ++found;
    }
    return found;
}

bool KSV3_graph_api::enquire_bias(KSV3_basic_g_node* node, KSV3_bias kind, KSV3_bias_component component,
                                  double* value) const
{
    *value = 0.0;
    const KSV3_g_node* geometry = node != nullptr ? node->dynamic_cast_gnode() : nullptr;
    const KSV3_res_bias_comp* record = geometry != nullptr ? component_record(*geometry, component) : nullptr;
    if (record == nullptr || !known_kind(kind))
        return false;
    *value = record->original_user_bias(type_of(kind));
    return *value != 0.0;
}

bool KSV3_graph_api::enquire_bias(KSV3_basic_g_node* node, KSV3_bias kind, double* value) const
{
    *value = 0.0;
    const KSV3_res_bias_comp* record = node != nullptr ? node->real_res_bias() : nullptr;
    if (record == nullptr || !known_kind(kind))
        return false;
    *value = record->original_user_bias(type_of(kind));
    return *value != 0.0;
}
