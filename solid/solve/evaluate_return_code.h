#pragma once
// What an evaluation answers the graph API: the solve type of an
// evaluation, re-evaluation or drag, or the outcome of a move-and-evaluate.
// Each return code holds one value and answers the other question with the
// worst answer of its kind.

#include "solid/journal/interface_enums.h"

class KSV3_i_evaluate_return_code {
public:
    virtual ~KSV3_i_evaluate_return_code() = default;
    virtual KSV3_solve_type solve_type() const = 0;
    virtual KSV3_m_and_e_outcome m_and_e_outcome() const = 0;
};

class KSV3_evaluate_return_code final : public KSV3_i_evaluate_return_code {
public:
    explicit KSV3_evaluate_return_code(KSV3_solve_type value) noexcept : m_value(value) {}
    KSV3_solve_type solve_type() const override { return m_value; }
    KSV3_m_and_e_outcome m_and_e_outcome() const override { return KSV3_M_AND_E_FAILED; }

private:
    KSV3_solve_type m_value;
};

class KSV3_move_and_evaluate_return_code final : public KSV3_i_evaluate_return_code {
public:
    explicit KSV3_move_and_evaluate_return_code(KSV3_m_and_e_outcome value) noexcept : m_value(value) {}
    KSV3_solve_type solve_type() const override { return KSV3_FULL; }
    KSV3_m_and_e_outcome m_and_e_outcome() const override { return m_value; }

private:
    KSV3_m_and_e_outcome m_value;
};
