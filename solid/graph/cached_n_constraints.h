#pragma once
// KSV3_cached_n_constraints: a dimension node's count of the equations it
// removes, with its angular and positional shares, each worked out on first
// request and kept until marked stale.

#include <cstdint>

class KSV3_d_node;

class KSV3_cached_n_constraints {
public:
    static constexpr std::int32_t not_computed = -1;

    explicit KSV3_cached_n_constraints(KSV3_d_node* owner) noexcept : m_owner(owner) {}

    // The total, asked of the owner when stale; working it out afresh marks
    // the two shares stale.
    std::int32_t n_constraints() const;
    // The angular and positional shares of the total, worked out from the
    // owner's type and original ends when stale.
    std::int32_t n_angular_constraints() const;
    std::int32_t n_positional_constraints() const;
    // Stores fresh values; not_computed marks a count stale.
    void set_n_constraints(std::int32_t total, std::int32_t angular, std::int32_t positional) noexcept
    {
        m_total = total;
        m_angular = angular;
        m_positional = positional;
    }
    // Marks every count as not yet computed.
    void reset() noexcept { set_n_constraints(not_computed, not_computed, not_computed); }
    KSV3_d_node* owner() const noexcept { return m_owner; }

private:
    std::int32_t enquire_n_angular_constraints() const;
    std::int32_t enquire_n_positional_constraints() const;

    KSV3_d_node* m_owner; // the node the counts belong to
    // Caches, filled on first request.
    mutable std::int32_t m_total = not_computed;
    mutable std::int32_t m_angular = not_computed;
    mutable std::int32_t m_positional = not_computed;
};
