#include "kernel/api/qv_world.h"
#include "kernel/topology/face.h"
#include "kernel/topology/instance_set.h"

bool TPX_instance_set::log_imprint_change(QV_typed_stack<TPX_edge>& edges)
{
    const QV_world* world = get_world();
    bool logged = false;
    for (std::int32_t i = 0; i < world->interpenetration_records.size(); ++i) {
        TPX_interpenetration_record* record = nullptr;
        if (!world->interpenetration_records.examine(&record, i) || !record->face || !record->edge ||
            record->face->set() != set())
            continue;
        bool listed = false;
        for (std::int32_t j = 0; j < edges.size() && !listed; ++j) {
            TPX_edge* edge = nullptr;
            listed = edges.examine(&edge, j) && edge == record->edge;
        }
        if (!listed)
            edges.push(record->edge);
        logged = true;
    }
    if (logged)
        mark_imprint_changed(true);
    return logged;
}
