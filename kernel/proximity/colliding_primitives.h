#pragma once
// TPX_colliding_primitives_combined: the primitives a collision run found
// colliding, pair by pair, with the number of collisions the run may record
// before it stops (0: no limit).

#include "kernel/foundation/core_allocator.h"
#include "kernel/foundation/mutex.h"

class TPX_instance_set;
class TPX_primitive;

class TPX_colliding_primitives_combined {
public:
    struct entry {
        TPX_primitive* first;
        TPX_instance_set* first_instance;
        TPX_primitive* second;
        TPX_instance_set* second_instance;
    };

    explicit TPX_colliding_primitives_combined(int limit) : m_limits{limit, limit} {}

    // Under the table's own mutex: tasks of one run add to it.
    void add(const entry& collision);
    void clear();
    int size() const { return static_cast<int>(m_entries.size()); }
    const entry& at(int index) const { return m_entries[static_cast<std::size_t>(index)]; }
    int limit() const { return m_limits[0]; }
    // Whether a run in the mode may stop: the first-collision mode (4) once
    // one is held, the limited mode (5) once the limit is reached; never in
    // the other modes or without a limit.
    bool enough_collisions(int mode) const;
    // The entries that name the instance set go.
    void forget(const TPX_instance_set* instance);

private:
    int m_limits[2];
    TPX_vector<entry> m_entries;
    TPX_mutex m_mutex;
};
