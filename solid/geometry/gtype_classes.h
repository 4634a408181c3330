#pragma once
// Geometry-type classes: for each component a geometry has, the number of
// the equivalence class that preprocessing put it in (0 none yet, positive
// a class; the alignment numbers carry a sign for the sense). A record holds
// the numbers its geometry type has and answers -1 for every other kind; a
// request to set a kind it does not hold is ignored. Components two parts of
// a geometry share (the direction of a circle's axis and plane) sit in a
// shared virtual base, so they are stored once.

#include "solid/geometry/geometry_type.h"

#include <cstdint>

class KSV3_gtype_classes {
public:
    virtual ~KSV3_gtype_classes() = default;
    virtual std::int32_t direction_class() const { return -1; }
    virtual void set_direction_class(std::int32_t) {}
    virtual std::int32_t major_axis_direction_class() const { return -1; }
    virtual void set_major_axis_direction_class(std::int32_t) {}
    virtual std::int32_t major_axis_direction_alignment_class() const { return -1; }
    virtual void set_major_axis_direction_alignment_class(std::int32_t) {}
    virtual std::int32_t direction_alignment_class() const { return -1; }
    virtual void set_direction_alignment_class(std::int32_t) {}
    virtual std::int32_t point_class() const { return -1; }
    virtual void set_point_class(std::int32_t) {}
    virtual std::int32_t line_class() const { return -1; }
    virtual void set_line_class(std::int32_t) {}
    virtual std::int32_t circle_class() const { return -1; }
    virtual void set_circle_class(std::int32_t) {}
    virtual std::int32_t ellipse_class() const { return -1; }
    virtual void set_ellipse_class(std::int32_t) {}
    virtual std::int32_t plane_class() const { return -1; }
    virtual void set_plane_class(std::int32_t) {}
    virtual std::int32_t sphere_class() const { return -1; }
    virtual void set_sphere_class(std::int32_t) {}
    virtual std::int32_t cylinder_class() const { return -1; }
    virtual void set_cylinder_class(std::int32_t) {}
    virtual std::int32_t cone_class() const { return -1; }
    virtual void set_cone_class(std::int32_t) {}
    virtual std::int32_t torus_class() const { return -1; }
    virtual void set_torus_class(std::int32_t) {}
    virtual std::int32_t parametric_curve_class() const { return -1; }
    virtual void set_parametric_curve_class(std::int32_t) {}
    virtual std::int32_t radius_class() const { return -1; }
    virtual void set_radius_class(std::int32_t) {}
    virtual std::int32_t minor_radius_class() const { return -1; }
    virtual void set_minor_radius_class(std::int32_t) {}
    virtual std::int32_t half_angle_class() const { return -1; }
    virtual void set_half_angle_class(std::int32_t) {}
    // Every stored number becomes 0.
    virtual void reset_classes() {}
    virtual std::int32_t relative_transform_class() const { return -1; }
    virtual void set_relative_transform_class(std::int32_t) {}
    virtual std::int32_t linear_pattern_class() const { return -1; }
    virtual void set_linear_pattern_class(std::int32_t) {}
    virtual std::int32_t circular_pattern_class() const { return -1; }
    virtual void set_circular_pattern_class(std::int32_t) {}
    // Each stored number takes what other's getter of the same kind answers.
    virtual void copy_classes(const KSV3_gtype_classes&) {}
};

// One stored kind: its getter and setter, the number, and the reset and
// copy of that number alone.
#define KSV3_GTYPE_KIND(kind)                                                                                          \
public:                                                                                                                \
    std::int32_t kind##_class() const override                                                                         \
    {                                                                                                                  \
        return m_##kind;                                                                                               \
    }                                                                                                                  \
    void set_##kind##_class(std::int32_t n) override                                                                   \
    {                                                                                                                  \
        m_##kind = n;                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
protected:                                                                                                             \
    void reset_##kind()                                                                                                \
    {                                                                                                                  \
        m_##kind = 0;                                                                                                  \
    }                                                                                                                  \
    void copy_##kind(const KSV3_gtype_classes& other)                                                                  \
    {                                                                                                                  \
        m_##kind = other.kind##_class();                                                                               \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    std::int32_t m_##kind = 0;

class KSV3_direction_class : public virtual KSV3_gtype_classes {
    KSV3_GTYPE_KIND(direction)
    KSV3_GTYPE_KIND(direction_alignment)
public:
    void reset_classes() override { reset_direction_part(); }
    void copy_classes(const KSV3_gtype_classes& other) override { copy_direction_part(other); }

protected:
    void reset_direction_part()
    {
        reset_direction();
        reset_direction_alignment();
    }
    void copy_direction_part(const KSV3_gtype_classes& other)
    {
        copy_direction(other);
        copy_direction_alignment(other);
    }
};

class KSV3_major_axis_direction_class : public virtual KSV3_gtype_classes {
    KSV3_GTYPE_KIND(major_axis_direction)
    KSV3_GTYPE_KIND(major_axis_direction_alignment)
public:
    void reset_classes() override { reset_major_axis_part(); }
    void copy_classes(const KSV3_gtype_classes& other) override { copy_major_axis_part(other); }

protected:
    void reset_major_axis_part()
    {
        reset_major_axis_direction();
        reset_major_axis_direction_alignment();
    }
    void copy_major_axis_part(const KSV3_gtype_classes& other)
    {
        copy_major_axis_direction(other);
        copy_major_axis_direction_alignment(other);
    }
};

class KSV3_radius_class : public virtual KSV3_gtype_classes {
    KSV3_GTYPE_KIND(radius)
public:
    void reset_classes() override { reset_radius(); }
    void copy_classes(const KSV3_gtype_classes& other) override { copy_radius(other); }
};

class KSV3_point_classes : public virtual KSV3_gtype_classes {
    KSV3_GTYPE_KIND(point)
public:
    void reset_classes() override { reset_point(); }
    void copy_classes(const KSV3_gtype_classes& other) override { copy_point(other); }
};

class KSV3_line_classes : public virtual KSV3_direction_class {
    KSV3_GTYPE_KIND(line)
public:
    void reset_classes() override;
    void copy_classes(const KSV3_gtype_classes& other) override;
};

class KSV3_plane_classes : public virtual KSV3_direction_class {
    KSV3_GTYPE_KIND(plane)
public:
    void reset_classes() override;
    void copy_classes(const KSV3_gtype_classes& other) override;
};

class KSV3_circle_classes : public KSV3_line_classes, public KSV3_plane_classes, public KSV3_radius_class {
    KSV3_GTYPE_KIND(circle)
public:
    void reset_classes() override;
    void copy_classes(const KSV3_gtype_classes& other) override;
};

class KSV3_cylinder_classes : public KSV3_line_classes, public KSV3_radius_class {
    KSV3_GTYPE_KIND(cylinder)
public:
    void reset_classes() override;
    void copy_classes(const KSV3_gtype_classes& other) override;
};

class KSV3_sphere_classes : public KSV3_point_classes, public KSV3_radius_class {
    KSV3_GTYPE_KIND(sphere)
public:
    void reset_classes() override;
    void copy_classes(const KSV3_gtype_classes& other) override;
};

class KSV3_cone_classes : public KSV3_line_classes {
    KSV3_GTYPE_KIND(cone)
    KSV3_GTYPE_KIND(half_angle)
public:
    void reset_classes() override;
    void copy_classes(const KSV3_gtype_classes& other) override;
};

class KSV3_torus_classes : public KSV3_circle_classes {
    KSV3_GTYPE_KIND(torus)
    KSV3_GTYPE_KIND(minor_radius)
public:
    void reset_classes() override;
    void copy_classes(const KSV3_gtype_classes& other) override;
};

class KSV3_parametric_curve_classes : public KSV3_plane_classes {
    KSV3_GTYPE_KIND(parametric_curve)
public:
    void reset_classes() override;
    void copy_classes(const KSV3_gtype_classes& other) override;
};

class KSV3_ellipse_classes : public KSV3_line_classes,
                             public KSV3_plane_classes,
                             public KSV3_radius_class,
                             public KSV3_major_axis_direction_class {
    KSV3_GTYPE_KIND(ellipse)
    KSV3_GTYPE_KIND(minor_radius)
public:
    void reset_classes() override;
    void copy_classes(const KSV3_gtype_classes& other) override;
};

class KSV3_relative_transform_classes : public KSV3_gtype_classes {
    KSV3_GTYPE_KIND(relative_transform)
public:
    void reset_classes() override { reset_relative_transform(); }
    void copy_classes(const KSV3_gtype_classes& other) override { copy_relative_transform(other); }
};

class KSV3_linear_pattern_classes : public virtual KSV3_direction_class {
    KSV3_GTYPE_KIND(linear_pattern)
public:
    void reset_classes() override;
    void copy_classes(const KSV3_gtype_classes& other) override;
};

class KSV3_circular_pattern_classes : public KSV3_line_classes {
    KSV3_GTYPE_KIND(circular_pattern)
public:
    void reset_classes() override;
    void copy_classes(const KSV3_gtype_classes& other) override;
};

#undef KSV3_GTYPE_KIND

// A new record of the class the geometry type selects, every number 0; null
// for a type below 0 or above 22. The caller owns it.
KSV3_gtype_classes* KSV3_new_gtype_classes(KSV3_geometry_type type);
