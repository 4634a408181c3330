#pragma once
// KSV3_motor: a dimension that drives its geometry towards a target value.
// Least form: the dimension, the target, the angle offset whose sign gives
// the direction of travel and the root stored for the motor; the kinds of
// drag that build motors are not built yet.

#include "solid/foundation/root.h"
#include "solid/resolve/undoable_transform.h"

class KSV3_d_node;

class KSV3_motor {
public:
    // Drives dimension towards target (taken as an absolute value).
    KSV3_motor(KSV3_d_node* dimension, double target) noexcept;

    KSV3_d_node* d_node() const noexcept { return m_dimension; }
    double target() const noexcept;
    // The angle offset; its sign is the direction an angle motor travels.
    double offset() const noexcept { return m_offset; }
    void set_offset(double offset) noexcept { m_offset = offset; }
    const KSV3_root& root() const noexcept { return m_root; }
    void set_root(const KSV3_root& root) noexcept { m_root = root; }
    // The value the motor has driven its dimension through, with the start,
    // intermediate and current copies of the solver's undo.
    KSV3_undoable_double& value() noexcept { return m_value; }
    const KSV3_undoable_double& value() const noexcept { return m_value; }

    // An angle motor.
    bool an_angle() const;
    // Solved exactly by one placement: an angle motor, or a distance motor
    // from a point to a point or a line, or from a line to a point.
    bool exact() const;
    // The dimension takes value; false when it keeps no value of its own.
    bool set_value(double value) const;

private:
    KSV3_d_node* m_dimension; // not owned
    double m_target;
    double m_offset = 0.0;
    KSV3_root m_root;
    KSV3_undoable_double m_value;
};
