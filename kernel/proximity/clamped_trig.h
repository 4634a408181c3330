#pragma once
// acos and asin of arguments that rounding may have pushed past [-1, 1].

double QV_clamped_acos(double c);
double QV_clamped_asin(double s);
