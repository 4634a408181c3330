#pragma once
// TPX_instance_table: what an element keeps per instance set (the hidden-line
// data of an edge or a face, the silhouette splits of an arc). Replicas of
// an element share one table: synchronising takes another's table as a
// further user, and the last user to let go deletes it with its values.

#include "kernel/foundation/bucket_rules.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/hash_table.h"

class TPX_instance_set;

template <class Value> class TPX_instance_table {
public:
    TPX_instance_table() = default;
    ~TPX_instance_table()
    {
        for (iterator it(m_map); it; ++it)
            TPX_delete(it.get_data());
    }
    TPX_instance_table(const TPX_instance_table&) = delete;
    TPX_instance_table& operator=(const TPX_instance_table&) = delete;

    // One more user of the table.
    TPX_instance_table* share()
    {
        ++m_users;
        return this;
    }
    // Drops the holder's use and clears its pointer; the last user deletes.
    static void release(TPX_instance_table*& table)
    {
        if (table && --table->m_users == 0)
            TPX_delete(table);
        table = nullptr;
    }
    std::int32_t users() const { return m_users; }

    // The value kept for the instance set, or null.
    Value* look(const TPX_instance_set* instance) const
    {
        Value* value = nullptr;
        m_map.look(instance, &value);
        return value;
    }
    // Keeps the value, which the table then owns; false when no memory
    // was given (the value stays the caller's).
    bool insert(const TPX_instance_set* instance, Value* value) { return m_map.insert(instance, value); }
    // Drops and deletes the value kept for the instance set, if any.
    void erase(const TPX_instance_set* instance)
    {
        Value* value = nullptr;
        if (m_map.remove(instance, &value))
            TPX_delete(value);
    }

private:
    using map = QV_hash_table<const TPX_instance_set*, Value*, TPX_pointer_bucket>;
    using iterator = QV_hash_table_iter<const TPX_instance_set*, Value*, TPX_pointer_bucket>;

    map m_map;
    std::int32_t m_users = 1;
};

// Takes the other holder's table (made when missing) in place of the one held.
template <class Value>
void TPX_synchronise_tables(TPX_instance_table<Value>*& held, TPX_instance_table<Value>* others)
{
    if (others == held)
        return;
    TPX_instance_table<Value>::release(held);
    held = others ? others->share() : nullptr;
}
