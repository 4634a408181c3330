// The world's list of every primitive, gathered from its model lists.

#include "kernel/api/qv_world.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"
#include "kernel/topology/vertex.h"

namespace {

template <class T> void append(QV_typed_stack<TPX_primitive>& all, const QV_typed_stack<T>& list)
{
    for (std::int32_t i = 0; i < list.size(); ++i) {
        T* primitive = nullptr;
        if (list.examine(&primitive, i) && primitive)
            all.push(primitive);
    }
}

} // namespace

QV_typed_stack<TPX_primitive>& QV_world::get_all()
{
    all.clear();
    append(all, vertices);
    append(all, edges);
    append(all, faces);
    append(all, sets);
    append(all, reference_sets);
    append(all, groups);
    // Ordinary sets stand among the instance sets as well; list them once.
    for (std::int32_t i = 0; i < instance_sets.size(); ++i) {
        TPX_instance_set* instance = nullptr;
        if (instance_sets.examine(&instance, i) && instance && !instance->am_i_a(TPX_SET))
            all.push(instance);
    }
    return all;
}
