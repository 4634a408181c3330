#pragma once
// KSV3_dir_3d: a unit direction with the two class numbers preprocessing
// assigns: the parallel class (directions known parallel share it) and the
// direction class (directions known to be the same share it). Parallelism can
// so be decided geometrically, within resnor, or logically, from the classes.
//
// Storing a computed direction into an existing one keeps the target's
// parallel class when the source has none (-1): the solver's knowledge that
// the target is parallel to others survives a recomputation of its
// components.

#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/root1.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cstdint>

class KSV3_perpendicular_table;
class KSV3_directions_table;

class KSV3_dir_3d {
public:
    // NaN components, no classes.
    KSV3_dir_3d() noexcept = default;
    KSV3_dir_3d(const KSV3_dir_3d& d) noexcept = default;
    KSV3_dir_3d(const KSV3_dir_3d& d, std::int32_t par_class, std::int32_t dir_class) noexcept
        : m_v(d.m_v), m_par_class(par_class), m_dir_class(dir_class)
    {
    }
    // The vector's components as they are (not normalised), no classes.
    explicit KSV3_dir_3d(const KSV3_vec_3d* v) noexcept : m_v(*v) {}
    // The class-keeping copy.
    KSV3_dir_3d& operator=(const KSV3_dir_3d& d) noexcept
    {
        if (this != &d) {
            m_v = d.m_v;
            m_dir_class = d.m_dir_class;
            if (d.m_par_class >= 0)
                m_par_class = d.m_par_class;
        }
        return *this;
    }

    const KSV3_vec_3d& vec_3d() const noexcept { return m_v; }
    double x() const noexcept { return m_v.x; }
    double y() const noexcept { return m_v.y; }
    double z() const noexcept { return m_v.z; }
    std::int32_t par_class() const noexcept { return m_par_class; }
    std::int32_t dir_class() const noexcept { return m_dir_class; }
    // A real parallel class is assigned.
    bool defined() const noexcept { return m_par_class > 0; }

    // Negated components, same classes.
    KSV3_dir_3d operator-() const noexcept { return {-m_v.x, -m_v.y, -m_v.z, m_par_class, m_dir_class}; }

    // Parallel in either sense within resnor + extra.
    bool parallel(KSV3_g3_globals* g, const KSV3_dir_3d& other, KSV3_current_accuracy accuracy, KSV3_residual* residual,
                  double extra) const;
    // Parallel to the line from b to a; false when a and b are closer than
    // resabs + extra.
    bool parallel(KSV3_g3_globals* g, const KSV3_vec_3d& a, const KSV3_vec_3d& b, double extra) const;
    // |this . other| below tolerance (resnor when tolerance is not positive).
    bool perpendicular(KSV3_g3_globals* g, const KSV3_dir_3d& other, KSV3_current_accuracy accuracy, double tolerance,
                       KSV3_residual* residual) const;
    // The same sense: the squared chord below resnor squared, or below the
    // floating-point limit when strict.
    bool aligned(KSV3_g3_globals* g, const KSV3_dir_3d& other, bool strict, KSV3_current_accuracy accuracy,
                 KSV3_residual* residual) const;
    // Parallel, and in the wanted sense (true aligned, false opposed).
    bool is_aligned(KSV3_g3_globals* g, const KSV3_dir_3d& other, bool wanted, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // Parallel to the mirror of a in the plane normal to n.
    bool symmetric(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& n, KSV3_residual* residual) const;
    // From the class numbers only.
    bool logically_parallel(const KSV3_dir_3d& other) const noexcept;
    bool logically_perpendicular(const KSV3_perpendicular_table* table, const KSV3_dir_3d& other) const;
    // Writes the angle from this to other about reference, in [0, 2 pi);
    // true when the reference is normal to both.
    bool measured_angle(KSV3_g3_globals* g, const KSV3_dir_3d& other, double* angle,
                        const KSV3_dir_3d& reference) const;

    // Turns this direction to make angle with axis; 2 when the sine of the
    // angle is below resnor (including every angle in (pi, 2 pi)), else 1.
    int from_one_angle(KSV3_g3_globals* g, const KSV3_dir_3d& axis, double angle, const KSV3_dir_3d* reference,
                       KSV3_current_accuracy accuracy);
    // Sets this direction to make angle_a with a and angle_b with b; -1 when
    // impossible, else as from_one_angle or 2.
    int from_two_angles(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& b, double angle_a, double angle_b,
                        const KSV3_root1& root, KSV3_current_accuracy accuracy);
    // The root that reproduces the current side of the plane of a and b.
    KSV3_root1 from_two_angles_root(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& b) const;
    // The mirror in the plane normal to n; no classes.
    KSV3_dir_3d mirror(KSV3_g3_globals* g, const KSV3_dir_3d& n) const;
    // A unit direction orthogonal to this one; no classes.
    KSV3_dir_3d orthogonal(KSV3_g3_globals* g) const;

private:
    KSV3_dir_3d(double x, double y, double z) noexcept : m_v(x, y, z) {}
    KSV3_dir_3d(double x, double y, double z, std::int32_t par_class, std::int32_t dir_class) noexcept
        : m_v(x, y, z), m_par_class(par_class), m_dir_class(dir_class)
    {
    }
    friend double normal(const KSV3_vec_3d& v, KSV3_dir_3d* d) noexcept;
    friend double common_normal(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& b, KSV3_dir_3d* result);

    KSV3_vec_3d m_v;               // components
    std::int32_t m_par_class = -1; // parallel class, -1 none
    std::int32_t m_dir_class = -1; // direction class, -1 none
};

// (1, 0, 0), (0, 1, 0) and (0, 0, 1), without classes.
const KSV3_dir_3d& x_dir() noexcept;
const KSV3_dir_3d& y_dir() noexcept;
const KSV3_dir_3d& z_dir() noexcept;

inline KSV3_vec_3d operator+(const KSV3_dir_3d& d, const KSV3_vec_3d& v) noexcept
{
    return d.vec_3d() + v;
}
inline KSV3_vec_3d operator-(const KSV3_dir_3d& d, const KSV3_vec_3d& v) noexcept
{
    return d.vec_3d() - v;
}

// Writes v / |v| into d (z_dir's components and classes, class-keeping, when
// |v| is exactly 0) when d is given; returns |v|.
double normal(const KSV3_vec_3d& v, KSV3_dir_3d* d) noexcept;
// A new direction (no classes) by the rule above.
KSV3_dir_3d normal(KSV3_g3_globals* g, const KSV3_vec_3d& v);
KSV3_dir_3d small_normal(const KSV3_vec_3d& v) noexcept;
KSV3_dir_3d lnk_normal(const KSV3_vec_3d& v) noexcept;

KSV3_dir_3d orthogonal(KSV3_g3_globals* g, const KSV3_dir_3d& d);
// Unit a x b; orthogonal of a when |a x b| is below resnor.
KSV3_dir_3d common_normal(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& b);
// Writes unit a x b (z_dir when zero; dir_class -1, par_class kept) and
// returns |a x b|.
double common_normal(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& b, KSV3_dir_3d* result);

bool KSV3_logically_parallel(const KSV3_dir_3d& a, const KSV3_dir_3d& b);
// Derivative of n = v / |v| given dv and L = |v|; zero when L is 0.
KSV3_vec_3d KSV3_unit_vector_derivative(const KSV3_dir_3d& n, double length, const KSV3_vec_3d& dv);
// Second derivative of n = v / |v| given dv, ddv and L = |v|; zero when L is 0.
KSV3_vec_3d KSV3_unit_vector_second_derivative(const KSV3_dir_3d& n, double length, const KSV3_vec_3d& dv,
                                               const KSV3_vec_3d& ddv);
double KSV3_cross_length(const KSV3_dir_3d& a, const KSV3_dir_3d& b);
// u orthogonal to a, w = unit a x u; returns |a x u|.
double KSV3_orthonormal_completion(KSV3_g3_globals* g, const KSV3_dir_3d& a, KSV3_dir_3d* u, KSV3_dir_3d* w);
// Some parallel class of the table is perpendicular to those of a, b and c.
bool KSV3_logically_coplanar(const KSV3_perpendicular_table* perpendiculars, const KSV3_directions_table* directions,
                             const KSV3_dir_3d& a, const KSV3_dir_3d& b, const KSV3_dir_3d& c);
// The angle agrees with the angle between d and r within resnor.
bool KSV3_angle_matches_pair(KSV3_g3_globals* g, const KSV3_dir_3d& d, const KSV3_dir_3d& r, double angle);
