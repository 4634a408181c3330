#pragma once
// Demand unloading: after a collision run the kernel names the sets whose
// data no colliding pair used and the instances that collide with nothing,
// so the host may drop their data and supply it again when needed. Each
// instance set tracks whether it is needed through its manager; a set's
// manager decides once every instance of it has reported.

#include "kernel/foundation/typed_stack.h"

class QV_world;
class TPX_instance_set;
class TPX_set;

// Need values.
enum : int { TPX_NEEDED = 0, TPX_NOT_NEEDED = 1, TPX_NEED_UNKNOWN = 2 };

// The unload candidates of the world.
class QV_unload_state {
public:
    explicit QV_unload_state(QV_world* world) : m_world(world) {}

    QV_typed_stack<TPX_set>& set_candidates() { return m_sets; }
    QV_typed_stack<TPX_instance_set>& instance_candidates() { return m_instances; }
    bool busy = false; // while a touching solve by bisection runs
    bool current = true;

    // Resets unless the lists match the model.
    void refresh();
    // Empties both lists and resets the managers of the active collision
    // sets (else of every instance set) and of every reference set.
    void reset();
    // Empties both lists and resets every manager; current stays.
    void reset_for_active_sets();
    QV_world* world() const { return m_world; }

private:
    QV_typed_stack<TPX_set> m_sets;
    QV_typed_stack<TPX_instance_set> m_instances;
    QV_world* m_world;
};

// The need tracking of an instance set.
class TPX_Demand_unload_manager {
public:
    explicit TPX_Demand_unload_manager(TPX_instance_set* owner) : m_owner(owner) {}
    virtual ~TPX_Demand_unload_manager() = default;

    virtual void add_to_candidates();
    virtual void remove_from_candidates();
    virtual void update_need_a();
    virtual void update_need_b();
    virtual void reset();

    int need_a = TPX_NEED_UNKNOWN;
    int need_b = TPX_NEED_UNKNOWN;
    bool candidate = false;

protected:
    // The need value of one of the two needs: reported, need and the
    // reference set manager's counts are those of the same need.
    struct need_fields;
    void update_need(need_fields fields);

    int m_reported_a = TPX_NEED_UNKNOWN;
    int m_reported_b = TPX_NEED_UNKNOWN;
    TPX_instance_set* m_owner;
};

// The need tracking of a set: counts of its instances' reports.
class TPX_Set_demand_unload_manager final : public TPX_Demand_unload_manager {
public:
    explicit TPX_Set_demand_unload_manager(TPX_set* owner);

    void add_to_candidates() override;
    void remove_from_candidates() override;
    void update_need_a() override;
    void update_need_b() override;
    void reset() override;

    int reported_count_a = 0;
    int reported_count_b = 0;
    int needed_count_a = 0;
    int needed_count_b = 0;

private:
    friend class TPX_Demand_unload_manager;
    void update_set_need(int& need, int other_need, int reported_count, int needed_count);
    TPX_set* set() const;
};
