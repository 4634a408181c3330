#include "flat/utility/rxs_chained_table.h"

#include <algorithm>
#include <iterator>

namespace {

// The primes 7 to 317: trial divisors, and (from 97 on) the table searched
// for small bucket counts.
constexpr std::uint32_t small_primes[] = {
    7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,  67,  71,  73,  79,  83,  89,
    97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, 163, 167, 173, 179, 181, 191, 193, 197,
    199, 211, 223, 227, 229, 233, 239, 241, 251, 257, 263, 269, 271, 277, 281, 283, 293, 307, 311, 313, 317};
constexpr std::size_t first_table_prime = 21; // index of 97

// Residues modulo 30 of the numbers prime to 2, 3 and 5.
constexpr std::uint32_t wheel[] = {1, 7, 11, 13, 17, 19, 23, 29};

// Below this every composite has a factor among small_primes (331^2 - 1).
constexpr std::uint64_t small_divisor_limit = 109560;
// Up to this trial division by wheel numbers is cheaper than Miller-Rabin.
constexpr std::uint64_t trial_division_limit = 200000;
// Strong pseudoprimes to bases 2, 3 and 5 within 32 bits.
constexpr std::uint64_t strong_pseudoprimes[] = {
    1373653,  1530787,  1987021,  2284453,   3116107,   5173601,   6787327,    11541307,   13694761,  15978007,
    16070429, 16879501, 25326001, 101649241, 161304001, 960946321, 1157839381, 3215031751, 3697278427};
// From here base 5 is needed beside 2 and 3.
constexpr std::uint64_t third_base_limit = 27509653;

std::uint64_t power_mod(std::uint64_t base, std::uint64_t exponent, std::uint64_t modulus)
{
    std::uint64_t result = 1;
    base %= modulus;
    while (exponent > 0) {
        if (exponent & 1)
            result = result * base % modulus;
        base = base * base % modulus;
        exponent >>= 1;
    }
    return result;
}

bool strong_probable_prime(std::uint64_t c, std::uint64_t base)
{
    std::uint64_t d = c - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    std::uint64_t x = power_mod(base, d, c);
    if (x == 1 || x == c - 1)
        return true;
    for (int r = 1; r < s; ++r) {
        x = x * x % c;
        if (x == c - 1)
            return true;
    }
    return false;
}

// The wheel numbers 30k + w in increasing order from the first above n.
class wheel_numbers {
public:
    explicit wheel_numbers(std::uint64_t n) : m_base(n / 30 * 30)
    {
        while (value() <= n)
            advance();
    }
    std::uint64_t value() const { return m_base + wheel[m_index]; }
    void advance()
    {
        if (++m_index == std::size(wheel)) {
            m_index = 0;
            m_base += 30;
        }
    }

private:
    std::uint64_t m_base;
    std::size_t m_index = 0;
};

// c is never divisible by 2, 3 or 5.
bool is_prime_candidate(std::uint64_t c)
{
    if (c <= trial_division_limit) {
        for (const std::uint32_t p : small_primes) {
            if (std::uint64_t(p) * p > c)
                return true;
            if (c % p == 0)
                return false;
        }
        if (c <= small_divisor_limit)
            return true;
        for (wheel_numbers d(small_primes[std::size(small_primes) - 1]); d.value() * d.value() <= c; d.advance())
            if (c % d.value() == 0)
                return false;
        return true;
    }
    if (std::binary_search(std::begin(strong_pseudoprimes), std::end(strong_pseudoprimes), c))
        return false;
    if (!strong_probable_prime(c, 2) || !strong_probable_prime(c, 3))
        return false;
    return c < third_base_limit || strong_probable_prime(c, 5);
}

} // namespace

std::uint32_t RXS_HashOfAddress(const void* key)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(key));
}

std::uint32_t RXS_HashOfInt(int key)
{
    return static_cast<std::uint32_t>(key);
}

std::uint32_t RXS_HashOfULong(std::uint32_t key)
{
    return key;
}

unsigned RXS_FindPrime(int n)
{
    if (n < 7) {
        if (n >= 5)
            return 7;
        return n >= 3 ? 5 : 3;
    }
    if (n >= 98 && n <= 316)
        return *std::upper_bound(std::begin(small_primes) + first_table_prime, std::end(small_primes),
                                 static_cast<std::uint32_t>(n));
    wheel_numbers candidate(static_cast<std::uint64_t>(n));
    while (!is_prime_candidate(candidate.value()))
        candidate.advance();
    return static_cast<unsigned>(candidate.value());
}

namespace {

std::uint32_t hash_key(void* key)
{
    return RXS_HashOfAddress(key);
}

std::uint32_t hash_key(int key)
{
    return RXS_HashOfInt(key);
}

} // namespace

// Iterator

template <class Key, class Value>
RXS_chained_table_iter<Key, Value>::RXS_chained_table_iter(const table* t) : m_table(t)
{
    reset();
}

template <class Key, class Value> void RXS_chained_table_iter<Key, Value>::seek_from(std::uint32_t index)
{
    for (m_bucket = index; m_bucket < m_table->m_bucket_count; ++m_bucket) {
        if (m_table->m_buckets[m_bucket]) {
            m_current = m_table->m_buckets[m_bucket];
            m_more = true;
            return;
        }
    }
    m_current = nullptr;
    m_more = false;
}

template <class Key, class Value> void RXS_chained_table_iter<Key, Value>::reset()
{
    m_count = 0;
    seek_from(0);
}

template <class Key, class Value> void RXS_chained_table_iter<Key, Value>::next()
{
    if (!m_more)
        return;
    ++m_count;
    if (m_current->m_next)
        m_current = m_current->m_next;
    else
        seek_from(m_bucket + 1);
}

// Table

template <class Key, class Value>
RXS_chained_table<Key, Value>::RXS_chained_table(bool duplicates, unsigned size)
    : m_bucket_count(RXS_FindPrime(static_cast<int>(size))), m_buckets(new entry* [m_bucket_count] {}),
      m_duplicates(duplicates)
{
}

template <class Key, class Value> RXS_chained_table<Key, Value>::~RXS_chained_table()
{
    clear();
    delete[] m_buckets;
}

template <class Key, class Value> std::uint32_t RXS_chained_table<Key, Value>::bucket_of(const Key& key) const
{
    return hash_key(key) % m_bucket_count;
}

template <class Key, class Value> bool RXS_chained_table<Key, Value>::insert(const Key& key, const Value& value)
{
    if (m_count == m_bucket_count)
        resize();
    const std::uint32_t b = bucket_of(key);
    if (!m_duplicates) {
        for (const entry* e = m_buckets[b]; e; e = e->m_next)
            if (e->m_key == key)
                return false;
    }
    entry* fresh = new entry(key, value);
    if (m_duplicates || !m_buckets[b]) {
        fresh->m_next = m_buckets[b];
        if (fresh->m_next)
            fresh->m_next->m_prev = fresh;
        m_buckets[b] = fresh;
    } else {
        link_at_tail(fresh);
    }
    ++m_count;
    return true;
}

template <class Key, class Value> void RXS_chained_table<Key, Value>::link_at_tail(entry* e)
{
    entry** slot = &m_buckets[bucket_of(e->m_key)];
    entry* prev = nullptr;
    while (*slot) {
        prev = *slot;
        slot = &prev->m_next;
    }
    e->m_prev = prev;
    e->m_next = nullptr;
    *slot = e;
}

template <class Key, class Value>
typename RXS_chained_table<Key, Value>::entry* RXS_chained_table<Key, Value>::look(const Key& key) const
{
    if (m_count == 0)
        return nullptr;
    for (entry* e = m_buckets[bucket_of(key)]; e; e = e->m_next)
        if (e->m_key == key)
            return e;
    return nullptr;
}

template <class Key, class Value> bool RXS_chained_table<Key, Value>::look(const Key& key, Value* out) const
{
    const entry* e = look(key);
    if (!e)
        return false;
    *out = e->m_value;
    return true;
}

template <class Key, class Value>
typename RXS_chained_table<Key, Value>::entry* RXS_chained_table<Key, Value>::look_again(const Key&,
                                                                                         const entry* after) const
{
    if (m_count == 0 || !after || !m_duplicates)
        return nullptr;
    for (entry* e = after->m_next; e; e = e->m_next)
        if (e->m_key == after->m_key)
            return e;
    return nullptr;
}

template <class Key, class Value> void RXS_chained_table<Key, Value>::unlink(entry* e)
{
    if (e->m_prev)
        e->m_prev->m_next = e->m_next;
    else
        m_buckets[bucket_of(e->m_key)] = e->m_next;
    if (e->m_next)
        e->m_next->m_prev = e->m_prev;
    delete e;
    --m_count;
}

template <class Key, class Value> bool RXS_chained_table<Key, Value>::remove_one(const Key& key, Value* out)
{
    entry* e = look(key);
    if (!e)
        return false;
    *out = e->m_value;
    unlink(e);
    return true;
}

template <class Key, class Value> int RXS_chained_table<Key, Value>::remove_all_of_key(const Key& key)
{
    int removed = 0;
    for (entry* e = look(key); e; e = look(key)) {
        unlink(e);
        ++removed;
    }
    return removed;
}

template <class Key, class Value> bool RXS_chained_table<Key, Value>::remove_entry(entry* e)
{
    if (m_count == 0 || !e)
        return false;
    unlink(e);
    return true;
}

template <class Key, class Value> bool RXS_chained_table<Key, Value>::pop(Value* out)
{
    if (m_count == 0)
        return false;
    const iter first(this);
    entry* e = first.m_current;
    *out = e->m_value;
    unlink(e);
    return true;
}

template <class Key, class Value> void RXS_chained_table<Key, Value>::clear()
{
    for (std::uint32_t b = 0; b < m_bucket_count; ++b) {
        for (entry* e = m_buckets[b]; e;) {
            entry* next = e->m_next;
            delete e;
            e = next;
        }
        m_buckets[b] = nullptr;
    }
    m_count = 0;
}

template <class Key, class Value> void RXS_chained_table<Key, Value>::resize()
{
    const std::uint32_t old_count = m_bucket_count;
    entry** old = m_buckets;
    const std::uint32_t fresh_count = RXS_FindPrime(static_cast<int>(2 * old_count));
    m_buckets = new entry* [fresh_count] {};
    m_bucket_count = fresh_count;
    for (std::uint32_t b = 0; b < old_count; ++b) {
        for (entry* e = old[b]; e;) {
            entry* next = e->m_next;
            link_at_tail(e);
            e = next;
        }
    }
    delete[] old;
}

template class RXS_chained_table<void*, void*>;
template class RXS_chained_table_iter<void*, void*>;
template class RXS_chained_table<int, RXS_option_base*>;
template class RXS_chained_table_iter<int, RXS_option_base*>;
