#pragma once
// One end of a close-approach result: where on which primitive the nearest
// point lies, with the primitive it was found on and its tolerance.

#include "kernel/foundation/lnk_records.h"
#include "kernel/foundation/vec_and_parameters.h"

#include <cstdint>

class QV_transform3;
class TPX_primitive;

class TPX_clap_nearpoint {
public:
    static constexpr std::int32_t dim_not_set = -1;
    static constexpr std::int32_t no_stored_prim = -1;

    TPX_clap_nearpoint() = default;
    TPX_clap_nearpoint(std::int32_t dimension, const QV_vec_and_parameters& position, TPX_primitive* stored,
                       TPX_primitive* internal, TPX_vertex_site site, double tolerance)
        : m_dimension(dimension), m_position(position), m_stored(stored), m_internal(internal), m_site(site),
          m_tolerance(tolerance)
    {
    }

    std::int32_t dim() const { return m_dimension; }
    QV_vec_and_parameters& pos() { return m_position; }
    const QV_vec_and_parameters& pos() const { return m_position; }
    QV_vec3& p() { return m_position.p(); }
    const QV_vec3& p() const { return m_position.p(); }
    TPX_primitive* stored() const { return m_stored; }
    TPX_primitive* internal() const { return m_internal; }
    TPX_vertex_site vind() const { return m_site; }
    double tolerance() const { return m_tolerance; }
    bool valid() const { return m_stored != nullptr; }
    // Reported on another primitive than it was found on.
    bool is_a_ghost() const { return m_stored != m_internal; }
    bool on_vertex() const { return m_site == TPX_VERTEX_SITE_START || m_site == TPX_VERTEX_SITE_END; }
    // Moves the point; the parameters stay.
    void apply(const QV_transform3& transform);
    void apply_inverse(const QV_transform3& transform);

private:
    std::int32_t m_dimension = dim_not_set;
    QV_vec_and_parameters m_position;
    TPX_primitive* m_stored = nullptr;
    TPX_primitive* m_internal = nullptr;
    TPX_vertex_site m_site = TPX_VERTEX_SITE_INSIDE;
    double m_tolerance = 0.0;
};
