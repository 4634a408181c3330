// Whether a face is hidden or seen whole, from its edges' stored results.

#include "kernel/foundation/enter_leave.h"
#include "kernel/geometry/edge_data.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"

namespace {

// The visible list of every edge of the face satisfies the test.
template <class Test> bool every_edge(const QV_typed_stack<TPX_fin>& fins, const TPX_instance_set* instance, Test test)
{
    if (fins.empty())
        return false;
    for (std::int32_t i = 0; i < fins.size(); ++i) {
        TPX_fin* fin = nullptr;
        if (!fins.examine(&fin, i) || !fin || !fin->edge())
            return false;
        const QV_edge_data* data = fin->edge()->retrieve_stored_qv_data(instance);
        const QV_enter_leave* visible = data ? data->get(QV_edge_data::visible) : nullptr;
        if (!visible || !test(*visible))
            return false;
    }
    return true;
}

} // namespace

bool TPX_face::all_edges_hidden(const TPX_instance_set* instance) const
{
    return every_edge(get_fins(), instance, [](const QV_enter_leave& visible) { return visible.is_false(); });
}

bool TPX_face::all_edges_visible(const TPX_instance_set* instance) const
{
    return every_edge(get_fins(), instance, [](const QV_enter_leave& visible) { return visible.is_true(); });
}
