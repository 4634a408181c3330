#pragma once
// Maps curve parameters into open and periodic ranges. P is a period, positive
// unless stated.

class RXS_par {
public:
    // Clamps into [lo, hi]; for an inverted range a value below lo and above hi gives the middle.
    static double map_open(double t, double lo, double hi);
    // The representative of t in [base, base + P).
    static double map_periodic(double t, double base, double P);
    // As above, but a value just below base + P wraps to base and one within tol below base stays.
    static double map_periodic(double t, double base, double P, double tol);
    // The representative of t in [ref − P/2, ref + P/2).
    static double map_nearest_periodic(double t, double ref, double P);
    static double map_parameter(double t, double lo, double hi, bool periodic);
    static bool is_periodic_equal(double a, double b, double P, double tol);
};
