#pragma once
// The edge of a host B-spline curve: a degree-1 curve with breaks inside
// its range becomes a compound edge of one piece per span, any other curve a
// generic edge.

#include <cstdint>

class QV_cvec;
class QV_world;
class TPX_bspline_curve;
class TPX_edge;
struct TPX_AG;

// Takes ownership of the curve; null (the curve destroyed) when the memory
// functions fail.
TPX_edge* TPX_make_bspline_edge(TPX_AG* ag, std::int32_t tag, TPX_bspline_curve* curve, const QV_cvec& start,
                                const QV_cvec& end, QV_world* world, TPX_edge* parent);
