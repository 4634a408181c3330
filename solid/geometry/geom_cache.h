#pragma once
// KSV3_geom_cache: the state every per-kind cache shares. A cache reads the
// host's description of its geometry once per update and serves it until the
// next; freeform kinds also keep a ring of recent evaluations.

#include "solid/geometry/base_geom_data.h"

#include <cstdint>

class KSV3_geom_cache : public KSV3_base_geom_data {
public:
    using KSV3_base_geom_data::KSV3_base_geom_data;

    void unlock_immutable_cache() override { m_immutable = false; }
    // Empties the evaluation ring and turns lookups on again.
    void reset_internal_cache() override
    {
        m_last_cached = -1;
        m_disabled = false;
    }
    void disable_cache() override { m_disabled = true; }
    // While true, a cache whose geometry moves rigidly inside a set keeps the
    // host data it has: only the set's transform changes, not the shape.
    virtual bool immutable_cache() const { return m_immutable; }

    // Index of the last filled ring entry, -1 when the ring is empty.
    std::int32_t last_cached() const noexcept { return m_last_cached; }
    bool disabled() const noexcept { return m_disabled; }

protected:
    bool immutable() const noexcept { return m_immutable; }
    void set_immutable() noexcept { m_immutable = true; }
    void set_last_cached(std::int32_t index) noexcept { m_last_cached = index; }

private:
    bool m_immutable = false;
    std::int32_t m_last_cached = -1;
    bool m_disabled = false;
};
