#pragma once
// The (face tag, instance tag) pairs the region builder has taken: a chained
// hash table by face tag that starts with 7 buckets and, once it holds as
// many pairs as buckets, grows to the next prime at or above twice its
// pairs.

#include <cstdint>

class QV_tag_pair_table {
public:
    QV_tag_pair_table();
    ~QV_tag_pair_table();
    QV_tag_pair_table(const QV_tag_pair_table&) = delete;
    QV_tag_pair_table& operator=(const QV_tag_pair_table&) = delete;

    bool contains(std::int32_t face, std::int32_t instance) const;
    // False when the pair is held already or no room could be had.
    bool insert(std::int32_t face, std::int32_t instance);
    std::int32_t size() const { return m_count; }
    std::int32_t bucket_count() const { return m_bucket_count; }

private:
    struct entry {
        std::int32_t face;
        std::int32_t instance;
        entry* next;
    };
    std::int32_t bucket_of(std::int32_t face) const;
    void grow();

    entry** m_buckets = nullptr; // count-prefixed
    std::int32_t m_bucket_count = 0;
    std::int32_t m_count = 0;
};
