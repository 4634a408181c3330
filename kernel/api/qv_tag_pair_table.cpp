#include "kernel/api/qv_tag_pair_table.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/hash_table.h"

namespace {

constexpr std::int32_t first_bucket_count = 7;

} // namespace

QV_tag_pair_table::QV_tag_pair_table()
{
    m_buckets = static_cast<entry**>(TPX_allocate_counted(first_bucket_count, sizeof(entry*)));
    if (!m_buckets)
        return;
    m_bucket_count = first_bucket_count;
    for (std::int32_t b = 0; b < m_bucket_count; ++b)
        m_buckets[b] = nullptr;
}

QV_tag_pair_table::~QV_tag_pair_table()
{
    for (std::int32_t b = 0; b < m_bucket_count; ++b)
        for (entry* e = m_buckets[b]; e;) {
            entry* next = e->next;
            TPX_delete(e);
            e = next;
        }
    TPX_free_counted(m_buckets);
}

std::int32_t QV_tag_pair_table::bucket_of(std::int32_t face) const
{
    const std::int32_t b = face % m_bucket_count;
    return b < 0 ? b + m_bucket_count : b;
}

bool QV_tag_pair_table::contains(std::int32_t face, std::int32_t instance) const
{
    if (m_bucket_count == 0)
        return false;
    for (const entry* e = m_buckets[bucket_of(face)]; e; e = e->next)
        if (e->face == face && e->instance == instance)
            return true;
    return false;
}

bool QV_tag_pair_table::insert(std::int32_t face, std::int32_t instance)
{
    if (m_bucket_count == 0 || contains(face, instance))
        return false;
    auto* added = TPX_new<entry>(entry{face, instance, nullptr});
    if (!added)
        return false;
    entry*& head = m_buckets[bucket_of(face)];
    added->next = head;
    head = added;
    if (++m_count >= m_bucket_count)
        grow();
    return true;
}

void QV_tag_pair_table::grow()
{
    const std::int32_t count = TPX_next_prime(2 * m_count);
    auto** buckets = static_cast<entry**>(TPX_allocate_counted(static_cast<std::uint64_t>(count), sizeof(entry*)));
    if (!buckets)
        return; // the chains grow longer; the table stays sound
    for (std::int32_t b = 0; b < count; ++b)
        buckets[b] = nullptr;
    const std::int32_t old_count = m_bucket_count;
    m_bucket_count = count;
    for (std::int32_t b = 0; b < old_count; ++b)
        for (entry* e = m_buckets[b]; e;) {
            entry* next = e->next;
            entry*& head = buckets[bucket_of(e->face)];
            e->next = head;
            head = e;
            e = next;
        }
    TPX_free_counted(m_buckets);
    m_buckets = buckets;
}
