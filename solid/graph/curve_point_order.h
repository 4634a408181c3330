#pragma once
// Whether points keep their order along curves after a solve.

class KSV3_d_node;
class KSV3_g_node;

// Whether the dimension's end points keep along their curve the order they
// had before the solve.
bool KSV3_point_order_on_curve_satisfied(const KSV3_d_node& dimension);
// Whether the points related to the curve through its type class keep
// their order along it.
bool KSV3_set_on_curve_satisfied_helper(KSV3_g_node& curve);
