#pragma once
// KSV3_write_xmit_data: the running numbers of the debug transmit blocks
// embedded in a journal, one counter per kind of block.

#include <cstdint>

class KSV3_write_xmit_data {
public:
    std::int32_t current_eval_num() const noexcept { return m_eval; }
    std::int32_t next_eval_num() noexcept { return ++m_eval; }
    std::int32_t next_re_eval_num() noexcept { return ++m_re_eval; }
    std::int32_t current_dyn_eval_num() const noexcept { return m_dyn_eval; }
    std::int32_t next_dyn_eval_num() noexcept { return ++m_dyn_eval; }
    std::int32_t current_move_eval_num() const noexcept { return m_move_eval; }
    std::int32_t next_move_eval_num() noexcept { return ++m_move_eval; }
    std::int32_t next_start_jou_num() noexcept { return ++m_start_jou; }
    std::int32_t next_lnk_xmit() noexcept { return ++m_lnk; }
    std::int32_t current_vkt_xmit() const noexcept { return m_vkt; }
    std::int32_t next_vkt_xmit() noexcept { return ++m_vkt; }
    std::int32_t current_udm_xmit() const noexcept { return m_udm; }
    std::int32_t next_udm_xmit() noexcept { return ++m_udm; }

private:
    std::int32_t m_eval = 0;      // evaluations
    std::int32_t m_re_eval = 0;   // re-evaluations
    std::int32_t m_dyn_eval = 0;  // dynamic evaluations
    std::int32_t m_move_eval = 0; // moves and evaluations
    std::int32_t m_start_jou = 0; // journal starts
    std::int32_t m_lnk = 0;       // assembly transmits
    std::int32_t m_vkt = 0;       // assembly constraint transmits
    std::int32_t m_udm = 0;       // transmits of the last kind
};
