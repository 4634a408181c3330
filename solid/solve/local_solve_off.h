#pragma once
// Keeps the user option local_solve off while it lives, then puts back
// what it was.

#include "solid/api/ksv3_globals.h"

#include <cstdint>

class KSV3_local_solve_off {
public:
    explicit KSV3_local_solve_off(KSV3_ksv3_globals& globals) : m_globals(globals)
    {
        m_globals.option_state(local_solve_key, &m_saved);
        m_globals.set_option2(local_solve_key, 0);
    }
    ~KSV3_local_solve_off() { m_globals.set_option2(local_solve_key, m_saved); }
    KSV3_local_solve_off(const KSV3_local_solve_off&) = delete;
    KSV3_local_solve_off& operator=(const KSV3_local_solve_off&) = delete;

private:
    static constexpr std::int32_t local_solve_key = 80030;
    KSV3_ksv3_globals& m_globals;
    std::int32_t m_saved = 0;
};
