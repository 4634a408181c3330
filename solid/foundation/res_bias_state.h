#pragma once
// The biases of one geometry that analytic resolution weighs when it chooses
// between solutions: user biases as the host gave them, and effective biases
// that the solve uses and may change while it runs. Each implementation
// decides which indices it holds; settings of other indices are ignored and
// their biases read as 0.

class KSV3_i_res_bias_state {
public:
    KSV3_i_res_bias_state() = default;
    virtual ~KSV3_i_res_bias_state() = default;

    // Sets every user and effective bias to 0.
    virtual void initialise() = 0;
    // Sets every effective bias to its user bias.
    virtual void reset() = 0;
    // Sets the user bias and the effective bias of the index.
    virtual void set_user_bias(int index, double value) = 0;
    // Sets the effective bias of the index only.
    virtual void set_eff_bias(int index, double value) = 0;
    virtual double bias(int index) const = 0;
    virtual double user_bias(int index) const = 0;

protected:
    KSV3_i_res_bias_state(const KSV3_i_res_bias_state&) = default;
    KSV3_i_res_bias_state& operator=(const KSV3_i_res_bias_state&) = default;
};
