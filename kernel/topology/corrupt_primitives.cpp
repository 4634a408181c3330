#include "kernel/topology/corrupt_primitives.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/bucket_rules.h"
#include "kernel/foundation/hash_table.h"
#include "kernel/topology/primitive.h"

struct TPX_corrupt_primitive_table::table : QV_hash_table<const void*, TPX_primitive*, TPX_pointer_bucket> {};

TPX_corrupt_primitive_table::TPX_corrupt_primitive_table() : m_table(TPX_new<table>()) {}

TPX_corrupt_primitive_table::~TPX_corrupt_primitive_table()
{
    TPX_delete(m_table);
}

void TPX_corrupt_primitive_table::add(TPX_primitive* primitive)
{
    TPX_lock_guard guard(&m_mutex);
    if (m_table && !m_table->look(primitive, nullptr))
        m_table->insert(primitive, primitive);
}

void TPX_corrupt_primitive_table::remove(const TPX_primitive* primitive)
{
    TPX_lock_guard guard(&m_mutex);
    if (m_table)
        m_table->remove(primitive, nullptr);
}

bool TPX_corrupt_primitive_table::contains(const TPX_primitive* primitive)
{
    TPX_lock_guard guard(&m_mutex);
    return m_table && m_table->look(primitive, nullptr);
}

std::int32_t TPX_corrupt_primitive_table::size()
{
    TPX_lock_guard guard(&m_mutex);
    return m_table ? m_table->size() : 0;
}

void TPX_corrupt_primitive_table::clear()
{
    TPX_lock_guard guard(&m_mutex);
    if (m_table)
        m_table->clear();
}

void TPX_primitive::set_corrupt(int flag)
{
    m_corrupt |= flag;
    if (m_world && m_world->corrupt_primitives)
        m_world->corrupt_primitives->add(this);
}
