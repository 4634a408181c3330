#pragma once
// The texts by which the debug transmit file shows equations, with variables
// named "v" and their variable number: a linear equation or inequality as
// its terms, constant and relation (v1-v2+2.5*v3+4=0), a non-linear one as
// the function of its variables (f(v1,v3)=0), and the column in which the
// stacked records of variables and equations are displayed.

#include <cstdint>
#include <string>

// One term of a linear equation: coefficient times variable.
struct KSV3_equation_term {
    double coefficient;
    std::int32_t variable_number;
};

// Appends the text of the equation (">=0" for an inequality) and answers its
// constant, in degrees for an angle expression. Coefficients within resnor of
// 1 or -1 are written as the bare variable; the constant is left out only when
// it is a fixed number within resnor of 0.
double KSV3_linear_equation_text(const KSV3_equation_term* terms, std::int32_t count, double constant,
                                 bool constant_fixed, bool angle_expression, bool inequality, double resnor,
                                 std::string& text);

// "f(", the variables separated by commas, ")=0".
std::string KSV3_nl_equation_text(const std::int32_t* variable_numbers, std::int32_t count);

// The display height of the k-th stacked record, from 128 down by 6.
double KSV3_stacked_record_height(std::int32_t column);
