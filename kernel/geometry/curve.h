#pragma once
// QV_curve: the base of the kernel's curves, with the defaults of the curve
// interface: a curve that cannot answer a question answers false.

#include "kernel/foundation/geometry_base.h"

class QV_cvec;
class QV_interval;
class QV_surface;
class QV_svec;
class QV_transform3;
class QV_view;
class TPX_edge;
struct QV_vec3;

class QV_curve : public QV_geometry {
public:
    // How two curves coincide in the view.
    enum coi_view_result : int { coi_view_yes = 0, coi_view_no = 1, coi_view_unknown = 2 };

    explicit QV_curve(QV_world* world) : QV_geometry(world) {}

    QV_geometry_type identify() const override { return QV_CURVE; }
    TPX_edge* edge() const { return m_edge; }
    void set_edge(TPX_edge* edge) { m_edge = edge; }

    // Defaults of the questions that only some curves answer.
    virtual coi_view_result coincident_in_view(const QV_curve*, const QV_view&) const { return coi_view_unknown; }
    // The surface the curve lies on; none by default.
    virtual QV_surface* surface() const { return nullptr; }
    // The number of intersections written; none by default.
    virtual int intersect_curve(const QV_curve*, QV_cvec*, QV_cvec*) const { return 0; }
    virtual int intersect_fuzzy_segment_in_view(const QV_cvec&, const QV_cvec&, const QV_curve*, const QV_view&) const
    {
        return 0;
    }
    virtual int coincident_segment_in_view(const QV_cvec&, const QV_cvec&, const QV_curve*, const QV_view&) const
    {
        return 0;
    }
    virtual bool bounds(double*, double*) const { return false; }
    virtual bool coincident_point(const QV_vec3&, QV_cvec*) const { return false; }
    virtual bool cvec_from_Rparameter(double, QV_cvec*) const { return false; }
    virtual bool cvec_in_seg(const QV_cvec&, const QV_cvec&, QV_cvec*) const { return false; }
    virtual bool vec_in_seg(const QV_cvec&, const QV_cvec&, QV_vec3*) const { return false; }
    virtual bool invariant_under_transform(const QV_transform3*) const { return false; }
    virtual bool is_analytic() const { return false; }
    virtual bool march(const QV_cvec&, const QV_cvec&, int*, QV_cvec**) const { return false; }
    virtual bool parameter_property(int*, double*, double*, double*) const { return false; }
    // Finds and stores the parameter of the point's position: as
    // parameterise_cvec, so false for a curve that cannot.
    virtual bool parameterise_positioned_cvec(QV_cvec& point) const { return parameterise_cvec(point); }
    virtual bool projected_vec(const QV_vec3&, QV_cvec*) const { return false; }
    virtual bool self_intersection_possible() const { return false; }
    virtual bool set_discontinuity_interpolation(bool) { return false; }
    virtual bool tangent_cone_in_view(const QV_cvec&, const QV_cvec&, const QV_view&) const { return false; }
    virtual bool view_plane(const QV_view&) const { return false; }
    // For a curve lying on the surface, the surface point of a curve point;
    // the point's valid flag tells success. A curve that does not know its
    // surface leaves the point unset.
    virtual bool svec_from_cvec(const QV_cvec&, QV_surface*, QV_svec*) const { return false; }
    // The parameter distance from the first point to the second; a missing
    // first point is the curve's start, a missing second its end. On a
    // periodic curve a negative distance wraps by one period.
    virtual double Rparameter(const QV_cvec* first, const QV_cvec* second) const;

    // The position at t and, up to order (at most 2), its derivatives in t:
    // out[0] position, out[1] first, out[2] second derivative.
    virtual bool evaluate(double t, int order, QV_vec3* out) const;
    // Finds the parameter of the point's position and stores it.
    virtual bool parameterise_cvec(QV_cvec& point) const;
    // The parameter interval of the curve running from the start point to
    // the end point: the points' parameters are found where not set, and on
    // a periodic curve the end lies past the start, less than a period on.
    virtual bool parameter_interval(QV_cvec* start, QV_cvec* end, QV_interval* interval) const;
    virtual bool periodic(double* period) const;
    // When the curve lies in a plane: flag set, a point and the unit normal.
    virtual bool is_planar(bool& flag, QV_vec3& point, QV_vec3& normal) const;
    // The march points from one curve point to another, both ends included,
    // in increasing parameter: a counted array from TPX_core_memory that the
    // caller frees with QV_free_march_points; a span tolerance; and whether
    // the curve reparameterised itself meanwhile. False when it cannot march.
    virtual bool march_default(const QV_cvec& from, const QV_cvec& to, int& count, QV_cvec*& points, double& tolerance,
                               bool& reparameterised) const;
    // The parameter range; unbounded (the world's infinity) by default.
    virtual double start_t() const;
    virtual double end_t() const;
    // The curve has a cusp at the point, as seen in the view.
    virtual bool is_cusp(const QV_cvec&, const QV_view&) const { return false; }
    // The curve's own positional tolerance at a point: the world's resabs
    // for an exact curve.
    virtual double tolerance(const QV_cvec& point) const;

private:
    TPX_edge* m_edge = nullptr; // the edge the curve represents
};

// Destroys and frees the march points of march_default.
void QV_free_march_points(QV_cvec* points, int count);
