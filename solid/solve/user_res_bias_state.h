#pragma once
// KSV3_user_res_bias_state: the biases the host gives a geometry: a strong
// (index 0) and a weak (index 1) user bias, each with its effective copy.
// Other indices read 0 and ignore settings.

#include "solid/foundation/res_bias_state.h"

class KSV3_user_res_bias_state : public KSV3_i_res_bias_state {
public:
    KSV3_user_res_bias_state() = default;
    KSV3_user_res_bias_state(const KSV3_user_res_bias_state&) = default;
    KSV3_user_res_bias_state& operator=(const KSV3_user_res_bias_state&) = default;

    void initialise() override;
    void reset() override;
    void set_user_bias(int index, double value) override;
    void set_eff_bias(int index, double value) override;
    double bias(int index) const override;
    double user_bias(int index) const override;

private:
    static bool held(int index) noexcept { return index == 0 || index == 1; }

    double m_user_bias[2] = {0.0, 0.0};
    double m_eff_bias[2] = {0.0, 0.0};
};
