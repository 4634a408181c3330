#pragma once
// KSV3_pinned_res_bias_state: the bias of a pinned geometry. It holds only
// bias 0, the one the resolution heaps compare first; every other index
// reads 0 and ignores settings.

#include "solid/foundation/res_bias_state.h"

class KSV3_pinned_res_bias_state : public KSV3_i_res_bias_state {
public:
    KSV3_pinned_res_bias_state() = default;

    void initialise() override;
    void reset() override;
    void set_user_bias(int index, double value) override;
    void set_eff_bias(int index, double value) override;
    double bias(int index) const override;
    double user_bias(int index) const override;

private:
    double m_user_bias = 0.0;
    double m_eff_bias = 0.0;
};
