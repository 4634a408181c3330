#pragma once
// Recognising simpler geometry in the host's free-form curves and surfaces:
// a generic or B-spline curve that is a straight line or a circular arc
// between its end points, and a B-spline or generic surface that is a
// plane, each within the world's linear resolution. Anything else is not
// simplified.

class QV_curve;
class QV_cvec;
class QV_surface;
struct TPX_simplification_data;

// On success *out is the new line or circle (the caller owns it) and data
// holds the original kind, the parameter range and the sense kept.
bool TPX_simplify_curve(const QV_curve& curve, const QV_cvec& start, const QV_cvec& end, QV_curve** out,
                        TPX_simplification_data* data);

// On success *out is the new plane on the surface's application geometry
// (the caller owns it), whose normal runs as the surface's, and data holds
// the original kind.
bool TPX_simplify_surface(const QV_surface& surface, QV_surface** out, TPX_simplification_data* data);
