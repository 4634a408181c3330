#pragma once
// QV_box3: an axis-aligned 3D box. An unset box has its corners at +/-DBL_MAX
// the wrong way round, so that extending it by any point gives that point.

#include "kernel/foundation/vec3.h"

struct QV_box3 {
    // Zero, then unset.
    QV_box3() { unset_box(); }
    // The corners as given, valid; nothing reorders them.
    QV_box3(const QV_vec3& minimum, const QV_vec3& maximum) : valid(true), min(minimum), max(maximum) {}
    // Minimum corner from values 0 to 2, maximum from 3 to 5; valid.
    explicit QV_box3(const double* values);

    bool is_valid() const { return valid; }
    // Valid: the middle; not valid: (0, 0, 0).
    QV_vec3 centre() const;
    // Valid: the diagonal's length; not valid: 0.
    double size() const;
    // Whatever the valid flag says (an unset box gives infinity).
    double diagonal_length() const { return (max - min).length(); }
    double diagonal_length_square() const { return (max - min).sq(); }

    void unset_box();
    void set_box(const QV_box3& box) { *this = box; }
    void set_box(const QV_vec3& point);
    void set_infinite(double r);
    void extend_box(const QV_box3& box);
    void extend_box(const QV_vec3& point);
    void extend_box(double margin);
    // Each axis longer than 2 (a + b) loses a at both ends.
    void shrink_box(double a, double b);
    double max_side() const;
    // The smallest extent; axis (when given) gets 1, 2 or 3 for x, y, z.
    double min_side(int* axis = nullptr) const;

    bool valid = false;
    QV_vec3 min;
    QV_vec3 max;

private:
    void set_valid() { valid = true; }
};

// The union; not valid when neither is.
QV_box3 operator+(const QV_box3& a, const QV_box3& b);
