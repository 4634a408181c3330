#include "solid/geometry/bs3_wvec.h"

KSV3_bs3_wvec KSV3_bs3_wvec::transform(const double (&m)[4][4]) const noexcept
{
    const double v[4] = {X, Y, Z, W};
    double r[4];
    for (int i = 0; i < 4; ++i)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] + m[i][3] * v[3];
    return {r[0], r[1], r[2], r[3]};
}
