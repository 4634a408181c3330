#pragma once
// KSV3_dir_3d: a unit direction with its two class numbers: the parallel
// class (directions known to be parallel share it) and the direction class
// (directions known to be the same share it); -1 when none is assigned.
// Storing a computed direction into an existing one keeps the target's
// parallel class when the source has none (the class-keeping copy).

#include "solid/foundation/vec_3d.h"

#include <cstdint>

class KSV3_g3_globals;

class KSV3_dir_3d {
public:
    // NaN components, no classes.
    KSV3_dir_3d() noexcept;
    KSV3_dir_3d(const KSV3_dir_3d&) noexcept = default;
    KSV3_dir_3d(const KSV3_dir_3d& direction, std::int32_t par_class, std::int32_t dir_class) noexcept;
    // The vector's components as they are, not normalised; no classes.
    explicit KSV3_dir_3d(const KSV3_vec_3d* vector) noexcept;
    // The class-keeping copy.
    KSV3_dir_3d& operator=(const KSV3_dir_3d& other) noexcept;

    double x() const noexcept { return m_x; }
    double y() const noexcept { return m_y; }
    double z() const noexcept { return m_z; }
    std::int32_t par_class() const noexcept { return m_par_class; }
    std::int32_t dir_class() const noexcept { return m_dir_class; }
    // A real parallel class is assigned.
    bool defined() const noexcept { return m_par_class > 0; }
    KSV3_vec_3d vec_3d() const noexcept { return {m_x, m_y, m_z}; }
    // Negated components, the same classes.
    KSV3_dir_3d operator-() const noexcept;

private:
    friend double normal(const KSV3_vec_3d& vector, KSV3_dir_3d* direction);
    KSV3_dir_3d(double x, double y, double z) noexcept;

    double m_x;
    double m_y;
    double m_z;
    std::int32_t m_par_class = -1;
    std::int32_t m_dir_class = -1;
};

const KSV3_dir_3d& x_dir();
const KSV3_dir_3d& y_dir();
const KSV3_dir_3d& z_dir();

// The vector's length; when direction is given it becomes the vector over its
// length, or z_dir (class-keeping) when the length is exactly 0.
double normal(const KSV3_vec_3d& vector, KSV3_dir_3d* direction);
// A new direction, without classes, by the same rule.
KSV3_dir_3d normal(KSV3_g3_globals* globals, const KSV3_vec_3d& vector);
