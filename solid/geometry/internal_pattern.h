#pragma once
// The internal linear and circular patterns and the internal relative
// transform: copies the solver makes of pattern and relative-transform
// geometry. A pattern keeps its value (direction and step, or axis and step
// angle) and a gref flag that it only stores; the relative transform keeps
// a rigid transform that rigid moves compose onto.

#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/transform_3d.h"

#include <cstdint>

class KSV3_internal_pattern : public KSV3_internal_geometry {
public:
    std::int32_t gref() const noexcept { return m_gref; }
    void set_gref(std::int32_t gref) noexcept { m_gref = gref; }

    virtual const KSV3_dir_3d& pattern_direction() const = 0;
    // Stored by the class-keeping copy.
    virtual void set_pattern_direction(const KSV3_dir_3d& direction) = 0;
    virtual double pattern_value() const = 0;
    virtual void set_pattern_value(double value) = 0;
    // The zero vector but for a circular pattern's axis point.
    virtual KSV3_vec_3d pattern_base_point() const { return KSV3_vec_3d(0.0, 0.0, 0.0); }
    virtual void set_pattern_base_point(const KSV3_vec_3d&) {}

protected:
    explicit KSV3_internal_pattern(KSV3_g3_globals* globals) noexcept : KSV3_internal_geometry(globals) {}
    KSV3_internal_pattern(const KSV3_internal_pattern&) noexcept = default;
    KSV3_internal_pattern& operator=(const KSV3_internal_pattern&) noexcept = default;

private:
    std::int32_t m_gref = 0;
};

class KSV3_internal_linear_pattern : public KSV3_internal_pattern {
public:
    KSV3_internal_linear_pattern(KSV3_g3_globals* globals, const KSV3_lpt_3d& value) noexcept
        : KSV3_internal_pattern(globals), m_value(value)
    {
    }

    KSV3_geometry_type identify() const override { return KSV3_GT_LINEAR_PATTERN; }
    // The direction turns (its direction class is lost); the step stays.
    void concatenate_transform(const KSV3_transform_3d* t) override;
    void concatenate_intf_offset(double offset, int) override { set_pattern_value(m_value.distance() + offset); }
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_linear_pattern(*this); }

    const KSV3_lpt_3d& value() const noexcept { return m_value; }
    const KSV3_dir_3d& pattern_direction() const override { return *m_value.dir(); }
    void set_pattern_direction(const KSV3_dir_3d& direction) override;
    double pattern_value() const override { return m_value.distance(); }
    void set_pattern_value(double value) override { m_value = KSV3_lpt_3d(*m_value.dir(), value); }

private:
    KSV3_lpt_3d m_value;
};

class KSV3_internal_circular_pattern : public KSV3_internal_pattern {
public:
    KSV3_internal_circular_pattern(KSV3_g3_globals* globals, const KSV3_cpt_3d& value) noexcept
        : KSV3_internal_pattern(globals), m_value(value)
    {
    }

    KSV3_geometry_type identify() const override { return KSV3_GT_CIRCULAR_PATTERN; }
    // The axis moves rigidly; the step angle stays.
    void concatenate_transform(const KSV3_transform_3d* t) override;
    void concatenate_intf_offset(double offset, int) override { set_pattern_value(m_value.angle() + offset); }
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_circular_pattern(*this); }

    const KSV3_cpt_3d& value() const noexcept { return m_value; }
    const KSV3_dir_3d& pattern_direction() const override { return *m_value.dir(); }
    void set_pattern_direction(const KSV3_dir_3d& direction) override;
    double pattern_value() const override { return m_value.angle(); }
    void set_pattern_value(double value) override { m_value = KSV3_cpt_3d(m_value, value); }
    KSV3_vec_3d pattern_base_point() const override { return m_value.point(); }
    void set_pattern_base_point(const KSV3_vec_3d& point) override { m_value.set_point(KSV3_pos_3d(point)); }

private:
    KSV3_cpt_3d m_value;
};

class KSV3_internal_relative_transform : public KSV3_internal_geometry {
public:
    KSV3_internal_relative_transform(KSV3_g3_globals* globals, const KSV3_transform_3d& transform) noexcept
        : KSV3_internal_geometry(globals), m_transform(transform)
    {
    }

    KSV3_geometry_type identify() const override { return KSV3_GT_RELATIVE_TRANSFORM; }
    // The stored X becomes T * X.
    void concatenate_transform(const KSV3_transform_3d* t) override { t->apply(m_transform); }
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_relative_transform(*this); }

    const KSV3_transform_3d& relative_transform() const noexcept { return m_transform; }

private:
    KSV3_transform_3d m_transform;
};
