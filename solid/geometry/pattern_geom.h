#pragma once
// KSV3_pattern_geom: the cache of a linear or circular pattern: the step
// value the host gives, its base point and direction, and its period. A
// pattern given by reference reads only its start value from the host.

#include "solid/geometry/geom_cache.h"
#include "solid/geometry/ray_3d.h"

class KSV3_pattern_geom : public KSV3_geom_cache {
public:
    KSV3_pattern_geom(KSV3_geometry* geometry, bool gref, KSV3_application_geometry* host) noexcept
        : KSV3_geom_cache(geometry, host), m_gref(gref)
    {
    }

    // Reads the host's pattern; always reports a change.
    bool update_cache(bool report_change, bool second) override;
    // The ray is kept as it is.
    void apply_transform_internal() override {}
    KSV3_vec_3d pattern_base_point() const override { return m_ray.point(); }
    KSV3_dir_3d pattern_direction() const override { return *m_ray.dir(); }
    void initialise_pattern_value(double value) override { m_initial_value = value; }
    double initial_pattern_value() const override { return m_initial_value; }
    double pattern_value() const override { return m_initial_value; }
    bool initial_frustum_value() const override { return m_frustum_value_valid; }
    void set_gref(bool on) override { m_gref = on; }
    bool gref() const override { return m_gref; }
    void set_ray(const KSV3_ray_3d& ray) override;
    void set_initial_value_invalid() override { m_frustum_value_valid = false; }
    bool pattern_periodic() const override { return m_period > 0; }
    int pattern_period() const override { return m_period; }
    void set_pattern_period(int period) override { m_period = period; }

private:
    bool m_frustum_value_valid = false;
    double m_initial_value = 0.0;
    KSV3_ray_3d m_ray; // NaN, no classes
    int m_period = -1;
    bool m_gref;
};
