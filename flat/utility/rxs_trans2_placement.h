#pragma once
// Transforms that carry one geometry onto another of the same kind, for
// reporting how a geometry moved. Each fills T, whose resolution the caller set.

class RXS_cir2;
class RXS_ell2;
class RXS_ray2;
class RXS_trans2;
class RXS_vec2;

bool RXS_trans2_point_to_point(const RXS_vec2& p, const RXS_vec2& q, RXS_trans2* T);
// Translation between the lines' points, then the turn of l1's direction onto l2's about l2's point.
bool RXS_trans2_line_to_line(const RXS_ray2& l1, const RXS_ray2& l2, RXS_trans2* T);
// Translation between the centres; the radius change goes to offset 1.
bool RXS_trans2_circle_to_circle(const RXS_cir2& c1, const RXS_cir2& c2, RXS_trans2* T);
// Translation, turn of the major direction, and the radius changes to offsets 1 and 2.
bool RXS_trans2_ellipse_to_ellipse(const RXS_ell2& e1, const RXS_ell2& e2, RXS_trans2* T);
