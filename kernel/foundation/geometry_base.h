#pragma once
// QV_geometry: the base of every geometry object (points, curves, surfaces).
// It ties the geometry to its world and gives the defaults of the geometry
// interface; the kind codes below are answered by identify, and am_i_a is
// true for 0, for a class's own code and for the codes of its bases.

#include "kernel/foundation/transmit.h"

class QV_resolution;
class QV_transform3;
struct QV_vec3;
struct QV_ray3;
struct QV_pla3;

enum QV_geometry_type : int {
    QV_GEOMETRY = 0,
    QV_POINT = 1,
    QV_CURVE = 2,
    QV_LINE = 3,
    QV_CIRCLE = 4,
    QV_TRACK = 5,
    QV_ELLIPSE = 6,
    QV_HELIX = 7,
    QV_TORSIL = 8,
    QV_GENSIL = 9,
    QV_RBSIL = 10,
    QV_BSPLINE_CURVE = 11,
    QV_POLYLINE = 12,
    QV_SURFCURVE = 13,
    QV_UVSPLINE = 14,
    QV_UVISOPAR = 15,
    QV_GENCURVE = 16,
    QV_UVGENCURVE = 17,
    QV_GENERIC_SURFCURVE = 18,
    QV_SURFACE = 19,
    QV_PLANE = 20,
    QV_CYLINDER = 21,
    QV_SPHERE = 22,
    QV_CONE = 23,
    QV_TORUS = 24,
    QV_NETSURFACE = 25,
    QV_ROLLING_BALL_SURFACE = 26,
    QV_BSPLINE_SURFACE = 27,
    QV_FREEFORM_SURFACE = 28,
    QV_GENSURFACE = 29,
};

// Whether a class of kind `kind` is a `asked` (0, itself or one of its bases).
bool QV_geometry_kind_is_a(QV_geometry_type kind, QV_geometry_type asked);

enum QV_answer : int { QV_YES = 0, QV_NO = 1, QV_UNKNOWN = 2 };

class QV_geometry : public TPX_transmit {
public:
    explicit QV_geometry(QV_world* world) : m_world(world) {}

    QV_world* get_world() const override { return m_world; }
    // The world's resolution.
    QV_resolution* get_res() const;
    // identify answers one of the point, line, circle, plane, cylinder,
    // sphere, cone or torus codes.
    bool analytic() const;
    // Whether the near points of the two geometries lie closer than the
    // world's resabs; measured for points, lines and planes, false for
    // other kinds.
    bool touches_geometry(const QV_geometry* other) const;

    virtual void detach_geom3() {}
    virtual QV_geometry_type identify() const { return QV_GEOMETRY; }
    // Sets out to 0 and answers identify.
    virtual QV_geometry_type extremal_type(double* out) const;
    virtual bool am_i_a(QV_geometry_type kind) const { return QV_geometry_kind_is_a(identify(), kind); }
    virtual void hidden_reset(bool) {}
    virtual void transform(const QV_transform3*) {}
    virtual void fill_cache() {}
    virtual void empty_cache() {}
    virtual QV_answer coincident(const QV_geometry*) const { return QV_UNKNOWN; }
    // True when identify answers 0.
    virtual bool DBG_check() const { return identify() == QV_GEOMETRY; }
    // Default: the point itself, zero gradient and tensor; answers false.
    virtual bool distance_gradient_tensor(QV_vec3* out_point, QV_vec3* gradient, double (*tensor)[3],
                                          const QV_vec3& point) const;
    // The number of extrema written; none by default.
    virtual int ray_extrema(QV_vec3*, QV_vec3*, const QV_ray3&) const { return 0; }
    virtual int vec_extrema(QV_vec3*, QV_vec3*, const QV_vec3&) const { return 0; }
    virtual int plane_extrema(QV_vec3*, QV_vec3*, const QV_pla3&) const { return 0; }
    // The transform of the edge or face the curve or surface represents;
    // null for none.
    virtual const QV_transform3* my_transform() const { return nullptr; }

private:
    QV_world* m_world; // not owned
};
