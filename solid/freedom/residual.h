#pragma once
// KSV3_residual: the worst angular and linear deviations that satisfaction
// tests met. Each has a state: a value is held, none yet, or the
// geometry is misaligned (points the wrong way), which no later value
// overrides. A default residual holds nothing: both states none, and the
// values NaN, never compared, since the first raise stores its value.

#include <limits>

enum KSV3_residual_state : int { KSV3_RESIDUAL_HELD = 0, KSV3_RESIDUAL_NONE = 1, KSV3_RESIDUAL_MISALIGNED = 2 };

class KSV3_residual {
public:
    // Raises the angular deviation to value.
    void add_angular(double value) noexcept { raise(m_angular, m_angular_state, value); }
    // Raises the linear deviation to value.
    void add_linear(double value) noexcept { raise(m_linear, m_linear_state, value); }
    void set_angular_misaligned() noexcept { m_angular_state = KSV3_RESIDUAL_MISALIGNED; }
    void set_linear_misaligned() noexcept { m_linear_state = KSV3_RESIDUAL_MISALIGNED; }

    double angular() const noexcept { return m_angular; }
    double linear() const noexcept { return m_linear; }
    KSV3_residual_state angular_state() const noexcept { return m_angular_state; }
    KSV3_residual_state linear_state() const noexcept { return m_linear_state; }

private:
    // A first value is stored; later ones only when not below the held one.
    static void raise(double& held, KSV3_residual_state& state, double value) noexcept
    {
        if (state == KSV3_RESIDUAL_NONE) {
            held = value;
            state = KSV3_RESIDUAL_HELD;
        } else if (state == KSV3_RESIDUAL_HELD && !(value < held)) {
            held = value;
        }
    }

    double m_angular = std::numeric_limits<double>::quiet_NaN();
    double m_linear = std::numeric_limits<double>::quiet_NaN();
    KSV3_residual_state m_angular_state = KSV3_RESIDUAL_NONE;
    KSV3_residual_state m_linear_state = KSV3_RESIDUAL_NONE;
};
