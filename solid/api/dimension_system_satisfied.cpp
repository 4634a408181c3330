// KSV3_dimension_system: whether a dimension, or the whole model, holds at
// resolutions the host chooses.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/graph/d_node.h"
#include "solid/graph/e_node.h"
#include "solid/graph/r_node.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journalling.h"

KSV3_satisfied_status KSV3_dimension_system::satisfied(d_node* node, double linear_resolution, double size)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::satisfied", "KSV3_satisfied_d");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << linear_resolution << size << jendl;
    KSV3_d_node* dimension = KSV3_dimension_of(node);
    // Nothing is checked for a missing node.
    const KSV3_satisfied_status result =
        dimension != nullptr ? dimension->external_satisfied(linear_resolution, size) : KSV3_SS_NOT_CHECKED;
    j << static_cast<const void*>(node) << linear_resolution << size << returning << result << jendl;
    return result;
}

KSV3_satisfied_status KSV3_dimension_system::model_satisfied(int flag, double linear_resolution, double model_size)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::model_satisfied", "KSV3_model_satisfied");
    KSV3_journalling& j = call.record();
    boolean(j, flag) << linear_resolution << model_size << jendl;
    const KSV3_satisfied_status result =
        implementation().graph_api()->model_satisfied(flag != 0, linear_resolution, model_size);
    boolean(j, flag) << linear_resolution << model_size << returning << result << jendl;
    return result;
}

namespace {

// The equation or radius behind a handle, each tested as its node does;
// KSV3_SS_NOT_CHECKED for a missing node or one of another kind.
template <class Node, class Handle>
KSV3_satisfied_status satisfied_of(KSV3_dimension_system& system, Handle* handle, Node* node, const char* plain,
                                   double linear_resolution, double size)
{
    KSV3_api_call call(system, "KSV3_dimension_system::satisfied", plain);
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(handle) << linear_resolution << size << jendl;
    const KSV3_satisfied_status result =
        node != nullptr ? node->external_satisfied(linear_resolution, size) : KSV3_SS_NOT_CHECKED;
    j << static_cast<const void*>(handle) << linear_resolution << size << returning << result << jendl;
    return result;
}

} // namespace

KSV3_satisfied_status KSV3_dimension_system::satisfied(e_node* node, double linear_resolution, double size)
{
    KSV3_v_node* v = reinterpret_cast<KSV3_v_node*>(node);
    return satisfied_of(*this, node, v != nullptr ? v->enode() : nullptr, "KSV3_satisfied_e", linear_resolution,
                        size);
}

KSV3_satisfied_status KSV3_dimension_system::satisfied(r_node* node, double linear_resolution, double size)
{
    KSV3_v_node* v = reinterpret_cast<KSV3_v_node*>(node);
    return satisfied_of(*this, node, v != nullptr ? v->rnode() : nullptr, "KSV3_satisfied_r", linear_resolution,
                        size);
}
