#include "flat/utility/ksv2_qc_bezier.h"

#include "flat/api/ksv_conic_data_mask.h"
#include "flat/utility/ksv2_cc_curve.h"

#include <algorithm>
#include <cmath>

namespace {

// cos 45°: the principal direction of a quadratic form with equal diagonal.
constexpr double diagonal_component = 0.7071067811865476;
constexpr unsigned all_information = KSV_CONIC_ECCENTRICITY | KSV_CONIC_NEAR_VERTEX | KSV_CONIC_NEAR_FOCUS;
// Curve parameters at which conic data are checked against the curve.
constexpr double check_parameters[] = {0.0, 0.25, 0.5, 0.75, 1.0};

RXS_vec2 unit(const RXS_vec2& v)
{
    return RXS_normalise(v);
}
// Rotation by −90°.
RXS_vec2 rot(const RXS_vec2& v)
{
    return v.rotated_minus_pi_by_2();
}
RXS_dir2 as_dir(const RXS_vec2& unit_vector)
{
    return RXS_dir2(unit_vector.x, unit_vector.y, RXS_NO_NORMALISE);
}

// The foot of P1 on the chord P0 P2, with h the chord's unit direction.
RXS_vec2 chord_foot(const RXS_vec2& P0, const RXS_vec2& P1, const RXS_vec2& h)
{
    const RXS_vec2 n = rot(h);
    return P1 - n * ((P1 - P0) % n);
}

// quad(p, q, k) of the implicit equation's coefficients, d = rho − ½.
double quad(double p, double q, double k, double d)
{
    return (4.0 * p * q - k * k) * d + (k * k / 4.0 + p * q) + (4.0 * p * q + k * k) * d * d;
}

} // namespace

double KSV2_qc_base::machine_accuracy() const
{
    return m_owner->machine_accuracy();
}
double KSV2_qc_base::resabs() const
{
    return m_owner->resabs();
}
double KSV2_qc_base::resnor() const
{
    return m_owner->resnor();
}

bool KSV2_qc_base::direction(double tol, RXS_dir2* dir) const
{
    const double Kxx = m_terms[0], Kxy = m_terms[1], Kyy = m_terms[2];
    const double delta = Kxx - Kyy;
    const double beta = 2.0 * Kxy;
    if (std::abs(delta) >= tol) {
        const double phi = std::atan(beta / delta) / 2.0;
        *dir = RXS_dir2(std::cos(phi), std::sin(phi), RXS_NO_NORMALISE);
        return true;
    }
    if (std::abs(beta) >= tol) {
        *dir = RXS_dir2(diagonal_component, diagonal_component, RXS_NO_NORMALISE);
        return true;
    }
    if (std::abs(Kxx) <= tol) {
        *dir = RXS_dir2::xaxis();
        return false;
    }
    return true; // a circle: any direction is principal
}

KSV2_qc_base::axis_frame KSV2_qc_base::frame(const RXS_dir2& dir) const
{
    const double c = dir.x(), s = dir.y();
    const double Kxx = m_terms[0], Kxy = m_terms[1], Kyy = m_terms[2], Kx = m_terms[3], Ky = m_terms[4];
    return {Kxx * c * c + 2.0 * Kxy * c * s + Kyy * s * s, Kxx * s * s - 2.0 * Kxy * c * s + Kyy * c * c,
            c * Kx + s * Ky, c * Ky - s * Kx};
}

bool KSV2_qc_base::get_ellipse(const RXS_dir2& dir, RXS_vec2* centre, double* a, double* b, double* e, RXS_vec2* vertex,
                               RXS_vec2* focus) const
{
    const double m = machine_accuracy();
    const axis_frame f = frame(dir);
    if (std::abs(f.lambda) < m || std::abs(f.mu) < m)
        return false;
    const RXS_vec2 d = dir.as_vec2();
    const RXS_vec2 across(-dir.y(), dir.x());
    const RXS_vec2 local_centre = d * (-f.g / f.lambda) - across * (f.h / f.mu);
    const double K = f.g * f.g / f.lambda - m_terms[5] + f.h * f.h / f.mu;
    if (K / f.lambda < m || K / f.mu < m)
        return false;
    double major, minor;
    if (f.mu < f.lambda) {
        major = std::sqrt(K / f.mu);
        minor = std::sqrt(K / f.lambda);
        *e = std::sqrt(1.0 - f.mu / f.lambda);
    } else {
        major = std::sqrt(K / f.lambda);
        minor = std::sqrt(K / f.mu);
        *e = std::sqrt(1.0 - f.lambda / f.mu);
    }
    *centre = to_plane(local_centre);
    *vertex = to_plane(local_centre - d * major);
    *focus = to_plane(local_centre - d * (major * *e));
    *a = major * m_scale;
    *b = minor * m_scale;
    return true;
}

bool KSV2_qc_base::get_hyperbola(const RXS_dir2& dir, RXS_vec2* centre, double* a, double* b, double* e,
                                 RXS_vec2* vertex, RXS_vec2* focus) const
{
    const double m = machine_accuracy();
    const axis_frame f = frame(dir);
    const double lm = f.lambda * f.mu;
    if (!(lm < -m))
        return false;
    const double Lambda = lm * m_terms[5] - f.h * f.h * f.lambda - f.g * f.g * f.mu;
    if (std::abs(Lambda) < m)
        return false;
    const double v = -Lambda / (lm * f.lambda);
    const double q = Lambda / (lm * f.mu);
    if (v < 0.0 || q < 0.0)
        return false;
    const RXS_vec2 d = dir.as_vec2();
    const RXS_vec2 across(-dir.y(), dir.x());
    const RXS_vec2 local_centre = d * (-f.g / f.lambda) + across * (-f.h / f.mu);
    const double major = std::sqrt(v);
    *e = std::sqrt(1.0 - f.lambda / f.mu);
    *centre = to_plane(local_centre);
    *vertex = to_plane(local_centre + d * major);
    *focus = to_plane(local_centre + d * (major * *e));
    *a = major * m_scale;
    *b = std::sqrt(q) * m_scale;
    return true;
}

KSV2_qc_bezier::KSV2_qc_bezier(const RXS_vec2 points[3], double rho, const KSV2_cc_curve* owner)
    : KSV2_qc_base(owner), m_P{points[0], points[1], points[2]}, m_rho(rho)
{
}

KSV2_qc_type KSV2_qc_bezier::type() const
{
    return type(machine_accuracy());
}

KSV2_qc_type KSV2_qc_bezier::type(double tol) const
{
    const double rho = m_rho;
    if (rho <= 0.5 - tol && rho < tol)
        return KSV2_QC_TYPE_CHORD;
    if (tol <= rho && rho <= 0.5 - tol)
        return KSV2_QC_TYPE_ELLIPSE;
    if (0.5 + tol <= rho && rho <= 1.0 - tol)
        return KSV2_QC_TYPE_HYPERBOLA;
    if (rho >= 0.5 + tol && rho > 1.0 - tol)
        return KSV2_QC_TYPE_POLYGON;
    return KSV2_QC_TYPE_PARABOLA;
}

bool KSV2_qc_bezier::evaluate(double t, RXS_vec2* point, RXS_vec2* first, RXS_vec2* second, RXS_vec2* third) const
{
    return evaluator(t, point, first, second, third);
}

bool KSV2_qc_bezier::evaluator(double t, RXS_vec2* point, RXS_vec2* first, RXS_vec2* second, RXS_vec2* third) const
{
    const double m = machine_accuracy();
    if (m_rho < m || 1.0 - m_rho < m) {
        for (RXS_vec2* out : {point, first, second, third})
            if (out)
                *out = RXS_vec2();
        return false;
    }
    const double w = m_rho / (1.0 - m_rho);
    const RXS_vec2& P0 = m_P[0];
    const RXS_vec2& P1 = m_P[1];
    const RXS_vec2& P2 = m_P[2];
    const double s = 1.0 - t;
    const RXS_vec2 N = P0 * (s * s) + P1 * (2.0 * w * t * s) + P2 * (t * t);
    const double W = s * s + 2.0 * w * t * s + t * t;
    const RXS_vec2 dN = (P0 * (t - 1.0) + P1 * ((1.0 - 2.0 * t) * w) + P2 * t) * 2.0;
    const RXS_vec2 ddN = (P0 - P1 * (2.0 * w) + P2) * 2.0;
    const double dW = (2.0 * t - 1.0) * (2.0 - 2.0 * w);
    const double ddW = 4.0 * (1.0 - w);
    const RXS_vec2 P = N / W;
    const RXS_vec2 dP = (dN - P * dW) / W;
    const RXS_vec2 ddP = (ddN - dP * (2.0 * dW) - P * ddW) / W;
    if (point)
        *point = P;
    if (first)
        *first = dP;
    if (second)
        *second = ddP;
    if (third)
        *third = -(ddP * (3.0 * dW) + dP * (3.0 * ddW)) / W;
    return true;
}

RXS_vec2 KSV2_qc_bezier::point_at(double t) const
{
    RXS_vec2 p;
    evaluator(t, &p, nullptr, nullptr, nullptr);
    return p;
}

bool KSV2_qc_bezier::symmetric(double tol) const
{
    const double a = (m_P[1] - m_P[0]).length();
    const double b = (m_P[2] - m_P[1]).length();
    return a >= tol && b >= tol && std::abs(a - b) < tol;
}

bool KSV2_qc_bezier::centre(RXS_vec2* c) const
{
    const RXS_vec2 M = mid_chord();
    switch (type()) {
    case KSV2_QC_TYPE_CHORD:
    case KSV2_QC_TYPE_ELLIPSE:
        *c = m_P[1] + (M - m_P[1]) * ((1.0 - m_rho) * (1.0 - m_rho) / (1.0 - 2.0 * m_rho));
        return true;
    case KSV2_QC_TYPE_HYPERBOLA:
    case KSV2_QC_TYPE_POLYGON:
        *c = M + (m_P[1] - M) * (m_rho * m_rho / (2.0 * m_rho - 1.0));
        return true;
    default:
        return false;
    }
}

KSV2_qc_degenerate_type KSV2_qc_bezier::degenerate_type() const
{
    const double r = resabs();
    const double a = (m_P[0] - m_P[1]).length();
    const double b = (m_P[1] - m_P[2]).length();
    const double c = (m_P[0] - m_P[2]).length();
    if (a < r && b < r && c < r)
        return KSV2_QC_DEGENERATE_POINT;
    if (c < r)
        return KSV2_QC_DEGENERATE_CLOSED;
    if (std::abs((m_P[1] - m_P[0]) * unit(m_P[2] - m_P[0])) < r)
        return KSV2_QC_DEGENERATE_STRAIGHT;
    const RXS_vec2 X = shoulder();
    const KSV2_qc_type kind = type();
    if (kind == KSV2_QC_TYPE_POLYGON || (m_P[1] - X).length() < r)
        return KSV2_QC_DEGENERATE_POLYGON;
    if (kind == KSV2_QC_TYPE_CHORD || (X - mid_chord()).length() < r)
        return KSV2_QC_DEGENERATE_CHORD;
    return KSV2_QC_DEGENERATE_NONE;
}

KSV2_qc_ellipse_type KSV2_qc_bezier::ellipse_type(double tol) const
{
    const KSV2_qc_type kind = type();
    if (kind != KSV2_QC_TYPE_CHORD && kind != KSV2_QC_TYPE_ELLIPSE)
        return KSV2_QC_ELLIPSE_NONE;
    if (!symmetric(tol))
        return KSV2_QC_ELLIPSE_GENERAL;
    if (kind == KSV2_QC_TYPE_CHORD)
        return KSV2_QC_ELLIPSE_MINOR_SYMMETRIC;
    RXS_vec2 c;
    if (!centre(&c))
        return KSV2_QC_ELLIPSE_NONE;
    const double a = (m_P[0] - c).length();
    const double cc = (m_P[2] - c).length();
    const double e = (shoulder() - c).length();
    if (std::abs(a - cc) >= tol)
        return KSV2_QC_ELLIPSE_GENERAL;
    if (std::abs(a - e) < tol && std::abs(e - cc) < tol)
        return KSV2_QC_ELLIPSE_CIRCLE;
    if (e < a - tol)
        return KSV2_QC_ELLIPSE_MINOR_SYMMETRIC;
    return KSV2_QC_ELLIPSE_MAJOR_SYMMETRIC;
}

void KSV2_qc_bezier::implicitize()
{
    m_origin = m_P[0];
    m_scale = std::max({(m_P[1] - m_P[0]).length(), (m_P[2] - m_P[1]).length(), (m_P[0] - m_P[2]).length()});
    const RXS_vec2 Q1 = (m_P[1] - m_P[0]) / m_scale;
    const RXS_vec2 Q2 = (m_P[2] - m_P[0]) / m_scale;
    const double x0 = 0.0, y0 = 0.0, x1 = Q1.x, y1 = Q1.y, x2 = Q2.x, y2 = Q2.y;
    const double d = m_rho - 0.5;
    const double a1 = y0 - y1, a2 = y2 - y1, a3 = y2 - y0;
    const double b1 = x0 - x1, b2 = x2 - x1, b3 = x2 - x0;
    const double c01 = x0 * y1 - x1 * y0, c21 = x2 * y1 - x1 * y2, c20 = x2 * y0 - x0 * y2;
    m_terms[0] = quad(a2, a1, a3, d);
    m_terms[2] = quad(b1, b2, b3, d);
    m_terms[5] = quad(c01, c21, c20, d);
    double t = b1 * a2 + a1 * b2, k = a3 * b3;
    m_terms[1] = -t / 2.0 - k / 4.0 + (k - 2.0 * t) * d - (2.0 * t + k) * d * d;
    const double u = c01 * a2 + c21 * a1;
    k = c20 * a3;
    m_terms[3] = u / 2.0 + k / 4.0 + (2.0 * u - k) * d + (2.0 * u + k) * d * d;
    const double v = c01 * b2 + c21 * b1;
    k = c20 * b3;
    m_terms[4] = -v / 2.0 - k / 4.0 + (k - 2.0 * v) * d - (2.0 * v + k) * d * d;
    set_implicitized();
}

bool KSV2_qc_bezier::simple_direction(RXS_dir2* dir) const
{
    const RXS_vec2 M = mid_chord();
    const KSV2_qc_type kind = type();
    if (kind == KSV2_QC_TYPE_PARABOLA) {
        *dir = as_dir(unit(M - m_P[1]));
        return true;
    }
    if (!symmetric(resabs()))
        return false;
    switch (kind) {
    case KSV2_QC_TYPE_CHORD:
    case KSV2_QC_TYPE_ELLIPSE:
        switch (ellipse_type(resabs())) {
        case KSV2_QC_ELLIPSE_MAJOR_SYMMETRIC:
        case KSV2_QC_ELLIPSE_CIRCLE:
            *dir = as_dir(unit(M - m_P[1]));
            return true;
        case KSV2_QC_ELLIPSE_MINOR_SYMMETRIC:
            *dir = as_dir(unit(m_P[2] - m_P[0]));
            return true;
        default:
            return false;
        }
    case KSV2_QC_TYPE_HYPERBOLA:
    case KSV2_QC_TYPE_POLYGON:
        *dir = as_dir(unit(M - m_P[1]));
        return true;
    default:
        return false;
    }
}

bool KSV2_qc_bezier::direction(RXS_dir2* out)
{
    const double m = machine_accuracy(), r = resabs(), n = resnor();
    const RXS_vec2 &P0 = m_P[0], &P1 = m_P[1], &P2 = m_P[2];
    const RXS_vec2 M = mid_chord();
    const double a = (P0 - P1).length(), b = (P1 - P2).length(), c = (P0 - P2).length();
    *out = RXS_dir2::xaxis();
    if (a < r && b < r && c < r)
        return false;
    if (c < r) {
        if ((M - P1).length() < r)
            return false;
        *out = as_dir(unit(M - P1));
        return true;
    }
    const KSV2_qc_type kind = type();
    if (kind == KSV2_QC_TYPE_POLYGON) {
        *out = as_dir(unit(unit(P0 - P1) + unit(P2 - P1))); // the bisector at P1
        return true;
    }
    const RXS_vec2 h = unit(P2 - P0);
    const RXS_vec2 foot = chord_foot(P0, P1, h);
    if (kind == KSV2_QC_TYPE_CHORD) {
        *out = as_dir((foot - M).length() >= r ? unit(M - foot) : h);
        return true;
    }
    if (KSV2_qc_straight_polygon(P0, P1, P2, r, n)) {
        const double off_middle = (foot - M).length();
        if (cc_curve()->circular()) {
            *out = as_dir(rot(h));
            return true;
        }
        if (kind != KSV2_QC_TYPE_HYPERBOLA) {
            if (off_middle < r) {
                if (kind == KSV2_QC_TYPE_PARABOLA)
                    return false;
                *out = as_dir(h);
                return true;
            }
            *out = as_dir(unit(M - foot));
            return true;
        }
        if (off_middle < r) {
            *out = as_dir(rot(h));
            return true;
        }
        if (off_middle < (P2 - P0).length() / 2.0) {
            // Lift the middle point off the chord and ask the resulting hyperbola.
            const RXS_vec2 lifted[3] = {P0, foot + rot(h) * (2.0 * r), P2};
            KSV2_qc_bezier probe(lifted, m_rho, cc_curve());
            if (KSV2_qc_straight_polygon(lifted[0], lifted[1], lifted[2], r, n))
                return false;
            RXS_dir2 probe_dir;
            if (!probe.direction(&probe_dir))
                return false;
            if (!(std::abs(probe_dir * h) < std::abs(probe_dir * rot(h)))) {
                *out = as_dir(rot(h));
                return true;
            }
        }
        *out = as_dir(unit(M - foot));
        return true;
    }
    if (simple_direction(out))
        return true;
    if (!implicitized())
        implicitize();
    const RXS_vec2 d0 = unit(M - P1);
    RXS_dir2 dir = as_dir(d0);
    const double tol = std::max(m, std::max(4.0 * m_rho * m_rho, (1.0 - m_rho) * (1.0 - m_rho)) * r * r);
    if (!KSV2_qc_base::direction(tol, &dir))
        return false;
    RXS_vec2 d = dir.as_vec2();
    RXS_vec2 target;
    if (kind == KSV2_QC_TYPE_HYPERBOLA || kind == KSV2_QC_TYPE_PARABOLA) {
        const RXS_vec2 u = kind == KSV2_QC_TYPE_HYPERBOLA ? unit(M - P1) + unit(unit(P0 - P1) + unit(P2 - P1)) : M - P1;
        target = unit(u);
        if (std::abs(rot(d) * target) < std::abs(d * target))
            d = rot(d); // the principal direction closer to the target
    } else {
        RXS_vec2 centre, vertex, focus;
        double a1, b1, e;
        if (get_ellipse(as_dir(d), &centre, &a1, &b1, &e, &vertex, &focus)) {
            if (std::abs(a1 - b1) < r) {
                *out = as_dir(d0);
                return true;
            }
            if (KSV2_qc_focal_residual(P0, centre, as_dir(rot(d)), a1, b1) <
                KSV2_qc_focal_residual(P0, centre, as_dir(d), a1, b1))
                d = rot(d);
        } else if (std::abs(rot(d) * h) < std::abs(d * h)) {
            d = rot(d);
        }
        const RXS_vec2 f = (P1 - P0) % rot(h) <= 0.0 ? rot(h) : -rot(h); // from P1 towards the chord
        const RXS_vec2 g = (M - foot).length() > r ? unit(M - foot) : h;
        target = std::abs(d * g) < std::abs(d * f) ? g : f;
    }
    if (d % target < 0.0)
        d = -d;
    *out = as_dir(d);
    return true;
}

unsigned KSV2_qc_bezier::conic_information(const RXS_dir2& dir, RXS_vec2* vertex, RXS_vec2* focus, double* e)
{
    const double r = resabs(), n = resnor();
    const RXS_vec2 &P0 = m_P[0], &P1 = m_P[1], &P2 = m_P[2];
    const RXS_vec2 M = mid_chord();
    const bool circular = cc_curve()->circular();
    const RXS_vec2 near_end = dir % (P2 - P0) > 0.0 ? P0 : P2;
    switch (degenerate_type()) {
    case KSV2_QC_DEGENERATE_POINT:
        *vertex = *focus = P1;
        *e = 1.0;
        return 0;
    case KSV2_QC_DEGENERATE_CLOSED:
        *vertex = *focus = shoulder();
        *e = circular ? 0.0 : 1.0;
        return all_information;
    case KSV2_QC_DEGENERATE_STRAIGHT:
        *vertex = *focus = P1;
        if (circular) {
            *e = 0.0;
            return KSV_CONIC_ECCENTRICITY | KSV_CONIC_NEAR_VERTEX;
        }
        *e = 1.0;
        return 0;
    case KSV2_QC_DEGENERATE_POLYGON:
        *vertex = *focus = P1;
        *e = 1.0;
        return all_information;
    case KSV2_QC_DEGENERATE_CHORD:
        *vertex = *focus = near_end;
        *e = 1.0;
        return all_information;
    default:
        break;
    }
    const RXS_vec2 d = dir.as_vec2();
    if (circular) {
        RXS_vec2 mid, centre_point;
        if (!evaluator(0.5, &mid, nullptr, nullptr, nullptr) || !centre(&centre_point))
            return 0;
        *e = 0.0;
        if (!consistent_info(dir, mid, centre_point, 0.0))
            return 0;
        *vertex = mid;
        *focus = centre_point;
        return all_information;
    }
    const KSV2_qc_type kind = type(n);
    if (kind == KSV2_QC_TYPE_PARABOLA) {
        *e = 1.0;
        // Rays along the axis reflect in the end tangents through the focus.
        const RXS_vec2 ue = unit(P1 - P0);
        const RXS_vec2 ud = unit(P2 - P1);
        const RXS_vec2 re = ue * (d % ue) - rot(ue) * (d * ue);
        const RXS_vec2 rd = ud * (d % ud) - rot(ud) * (d * ud);
        RXS_vec2 f;
        if (std::abs(re * rd) >= n)
            f = P0 + re * (((P2 - P0) * rd) / (re * rd));
        else if (std::abs((P2 - P0) * re) >= r)
            return 0;
        else
            f = M;
        const RXS_vec2 q = P0 - d * (P0 - f).length(); // P0's foot on the directrix
        *focus = f;
        *vertex = f - d * (0.5 * std::abs((f - q) * rot(d)));
        return all_information;
    }
    RXS_vec2 centre_point;
    if (!centre(&centre_point))
        return 0;
    if (!implicitized())
        implicitize();
    RXS_vec2 found_centre;
    double a, b;
    if (kind == KSV2_QC_TYPE_CHORD || kind == KSV2_QC_TYPE_ELLIPSE) {
        if (!get_ellipse(dir, &found_centre, &a, &b, e, vertex, focus)) {
            *e = 1.0;
            *vertex = *focus = near_end;
        }
        if (*e < std::sqrt(2.0 * n)) {
            *vertex = point_at(0.5);
            *focus = centre_point;
            *e = 0.0;
        }
    } else if (!get_hyperbola(dir, &found_centre, &a, &b, e, vertex, focus)) {
        *e = 1.0;
        *vertex = *focus = shoulder();
    }
    return consistent_info(dir, *vertex, *focus, *e) ? all_information : 0;
}

bool KSV2_qc_bezier::consistent_info(const RXS_dir2& dir, const RXS_vec2& V, const RXS_vec2& Fo, double e) const
{
    const double m = machine_accuracy(), r = resabs(), n = resnor();
    const RXS_vec2 d = dir.as_vec2();
    if (cc_curve()->circular() || e < std::sqrt(2.0 * n)) {
        if (std::abs(unit(Fo - V) * d) > n)
            return false;
        if (std::abs((V - m_P[0]).length() - (m_P[2] - V).length()) > r)
            return false;
        const double R = (Fo - V).length();
        for (double t : check_parameters) {
            RXS_vec2 X, dX;
            evaluator(t, &X, &dX, nullptr, nullptr);
            if (std::abs((X - Fo).length() - R) > r || std::abs((X - Fo) % unit(dX)) > r)
                return false;
        }
        return true;
    }
    const double delta = (V - Fo).length();
    if (std::abs(1.0 - e) < n && delta < r)
        return true;
    if (delta > r && d % unit(Fo - V) < 0.0)
        return false;
    const RXS_vec2 Dp = V - d * (delta / e); // on the directrix
    const double g = (Fo - Dp).length();
    if (g < r)
        return true;
    const double one_minus_e2 = 1.0 - e * e;
    for (double t : check_parameters) {
        RXS_vec2 X, dX;
        evaluator(t, &X, &dX, nullptr, nullptr);
        if (std::abs(d * unit(dX)) < 10.0 * n)
            continue; // tangent along the axis: the height does not pin the point
        const RXS_vec2 foot = X - d * ((X - Dp) % d);
        const double u = (foot - Dp).length();
        RXS_vec2 Y;
        if (std::abs(one_minus_e2) < m) {
            Y = foot + d * ((u * u + g * g) / (2.0 * g));
        } else {
            const double D = std::max(0.0, 4.0 * (e * e * g * g - one_minus_e2 * u * u));
            const RXS_vec2 Y1 = foot + d * ((2.0 * g + std::sqrt(D)) / (2.0 * one_minus_e2));
            const RXS_vec2 Y2 = foot + d * ((2.0 * g - std::sqrt(D)) / (2.0 * one_minus_e2));
            Y = (Y1 - X).length() <= (Y2 - X).length() ? Y1 : Y2;
        }
        if ((Y - X).length() > r)
            return false;
    }
    return true;
}

bool KSV2_qc_points_coincide(const RXS_vec2& P0, const RXS_vec2& P1, const RXS_vec2& P2, double tol)
{
    return (P1 - P0).length() < tol && (P2 - P1).length() < tol && (P0 - P2).length() < tol;
}

bool KSV2_qc_straight_polygon(const RXS_vec2& P0, const RXS_vec2& P1, const RXS_vec2& P2, double lin, double ang)
{
    if (std::abs((P1 - P0) * unit(P2 - P0)) < lin)
        return true;
    const RXS_vec2 u1 = unit(P1 - P0);
    const RXS_vec2 u2 = unit(P2 - P1);
    return u1 % u2 > ang && std::abs(u1 * u2) < ang;
}

bool KSV2_qc_circular_rho(const RXS_vec2& P0, const RXS_vec2& P1, const RXS_vec2& P2, double lin, double ang,
                          double fallback, double* rho)
{
    const double c = (P1 - P0).length();
    const double d = (P2 - P1).length();
    const double e = (P2 - P0).length();
    const RXS_vec2 u1 = unit(P0 - P1);
    const RXS_vec2 u2 = unit(P2 - P1);
    if ((c < lin) != (d < lin))
        return false;
    if (e >= lin && u1 % u2 > 0.0 && std::abs(u1 * u2) < ang)
        return false; // the legs fold back onto each other
    if (c < lin && d < lin && e < lin)
        *rho = 0.5;
    else if (e < lin)
        *rho = fallback;
    else if (KSV2_qc_straight_polygon(P0, P1, P2, lin, ang))
        *rho = 0.5;
    else {
        const double cosine = u1 % u2;
        const double g = cosine >= 1.0 ? 0.0 : std::sqrt((1.0 - cosine) / 2.0);
        *rho = g / (g + 1.0);
    }
    return true;
}

double KSV2_qc_focal_residual(const RXS_vec2& p, const RXS_vec2& centre, const RXS_dir2& dir, double a, double b)
{
    const double f = a * std::sqrt(1.0 - b * b / (a * a));
    const RXS_vec2 offset = dir * f;
    return std::abs((p - (centre - offset)).length() + (p - (centre + offset)).length() - 2.0 * a);
}
