#include "flat/utility/rxs_trans2_placement.h"

#include "flat/utility/rxs_cir2.h"
#include "flat/utility/rxs_ell2.h"
#include "flat/utility/rxs_ray2.h"
#include "flat/utility/rxs_trans2.h"

bool RXS_trans2_point_to_point(const RXS_vec2& p, const RXS_vec2& q, RXS_trans2* T)
{
    T->set_translation(q - p);
    return true;
}

bool RXS_trans2_line_to_line(const RXS_ray2& l1, const RXS_ray2& l2, RXS_trans2* T)
{
    T->set_translation(l2.P - l1.P);
    T->then_rotate(l2.P, l2.d * l1.d, l2.d % l1.d);
    return true;
}

bool RXS_trans2_circle_to_circle(const RXS_cir2& c1, const RXS_cir2& c2, RXS_trans2* T)
{
    T->set_translation(c2.C - c1.C);
    T->then_offset_1(c2.radius - c1.radius);
    return true;
}

bool RXS_trans2_ellipse_to_ellipse(const RXS_ell2& e1, const RXS_ell2& e2, RXS_trans2* T)
{
    T->set_translation(e2.C - e1.C);
    T->then_rotate(e2.C, e2.u * e1.u, e2.u % e1.u);
    T->then_offset_1(e2.a - e1.a);
    T->then_offset_2(e2.b - e1.b);
    return true;
}
