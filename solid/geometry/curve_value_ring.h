#pragma once
// KSV3_curve_value_ring: the values a freeform curve cache keeps of its
// profile curve: point and first two derivatives at both limits and at the
// last ten parameters evaluated, looked up by exact parameter equality (the
// solver asks again for exactly the parameters it asked before within one
// iteration).

#include "solid/foundation/vec_3d.h"

#include <array>
#include <cstdint>

class KSV3_curve_value_ring {
public:
    struct values {
        KSV3_vec_3d point, first, second;
    };
    static constexpr int ring_size = 10;

    // Every value and parameter unknown (quiet NaN).
    KSV3_curve_value_ring();

    // The entry kept for exactly t: a limit first, then ring entries 0 to
    // last_cached; null when there is none.
    const values* lookup(double t, double lower, double upper, std::int32_t last_cached) const;
    // The ring entry to fill for t: while the ring is not full last_cached
    // grows by one and names it, then the oldest entry is replaced.
    values& entry_for(double t, std::int32_t* last_cached);
    // The next replacement starts again at entry 0.
    void restart() noexcept { m_ring_next = 0; }

    values lower_values;
    values upper_values;

private:
    std::array<double, ring_size> m_ring_parameters;
    std::int32_t m_ring_next = 0;
    std::array<values, ring_size> m_ring_values;
};

// Copies the values to the outputs that are not null.
void KSV3_copy_curve_values(const KSV3_curve_value_ring::values& from, KSV3_vec_3d* point, KSV3_vec_3d* first,
                            KSV3_vec_3d* second);
