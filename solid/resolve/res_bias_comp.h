#pragma once
// KSV3_res_bias_comp: the resolution biases of one component of a geometry
// node (or of a parameter or variable node): the host's user biases and the
// pinned bias, with the state in use (the user state until pinned).

#include "solid/solve/pinned_res_bias_state.h"
#include "solid/solve/user_res_bias_state.h"

#include <cstdint>

// The two kinds of bias: strong ones are weighed before weak ones.
enum KSV3_res_bias_type : std::int32_t { KSV3_RES_BIAS_STRONG = 0, KSV3_RES_BIAS_WEAK = 1 };

class KSV3_res_bias_comp {
public:
    KSV3_res_bias_comp() = default;
    KSV3_res_bias_comp(const KSV3_res_bias_comp&) = delete;
    KSV3_res_bias_comp& operator=(const KSV3_res_bias_comp&) = delete;

    // The state in use.
    KSV3_i_res_bias_state* state() const noexcept { return m_state; }
    // The user bias of that kind as the host gave it (0.0 when none),
    // whichever state is in use.
    double original_user_bias(KSV3_res_bias_type type) const { return m_user.user_bias(type); }
    double user_bias(KSV3_res_bias_type type) const { return m_state->user_bias(type); }
    void set_user_bias(KSV3_res_bias_type type, double value) { m_user.set_user_bias(type, value); }
    // The state in use takes its user biases as its effective ones.
    void reset() { m_state->reset(); }

private:
    KSV3_user_res_bias_state m_user;
    KSV3_pinned_res_bias_state m_pinned;
    KSV3_i_res_bias_state* m_state = &m_user; // not owned: one of the two above
};
