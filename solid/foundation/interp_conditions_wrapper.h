#pragma once
// A view of one spline's interpolation conditions; the accessors belong
// with the spline.

class KSV3_interp_conditions;

class KSV3_interp_conditions_wrapper {
public:
    explicit KSV3_interp_conditions_wrapper(KSV3_interp_conditions* conditions) noexcept : m_conditions(conditions) {}
    KSV3_interp_conditions_wrapper(const KSV3_interp_conditions_wrapper&) noexcept = default;
    KSV3_interp_conditions_wrapper& operator=(const KSV3_interp_conditions_wrapper&) noexcept = default;

    KSV3_interp_conditions* conditions() const noexcept { return m_conditions; }

private:
    KSV3_interp_conditions* m_conditions;
};
