#include "solid/journal/equation_text.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double degrees_per_radian = 57.29577951308232;
constexpr double top_of_column = 128;
constexpr double column_step = 6;

std::string term_text(const KSV3_equation_term& term, double resnor)
{
    char text[128];
    if (std::fabs(term.coefficient - 1) <= resnor)
        std::snprintf(text, sizeof text, "v%d", term.variable_number);
    else if (std::fabs(term.coefficient + 1) <= resnor)
        std::snprintf(text, sizeof text, "-v%d", term.variable_number);
    else
        std::snprintf(text, sizeof text, "%.16g*v%d", term.coefficient, term.variable_number);
    return text;
}

} // namespace

double KSV3_linear_equation_text(const KSV3_equation_term* terms, std::int32_t count, double constant,
                                 bool constant_fixed, bool angle_expression, bool inequality, double resnor,
                                 std::string& text)
{
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string term = term_text(terms[i], resnor);
        if (i > 0 && term[0] != '-')
            text += '+';
        text += term;
    }
    if (angle_expression)
        constant *= degrees_per_radian;
    if (!constant_fixed || std::fabs(constant) > resnor) {
        char value[40];
        std::snprintf(value, sizeof value, "%+.16g", constant);
        text += value;
    }
    text += inequality ? ">=0" : "=0";
    return constant;
}

std::string KSV3_nl_equation_text(const std::int32_t* variable_numbers, std::int32_t count)
{
    std::string text = "f(";
    for (std::int32_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += "v" + std::to_string(variable_numbers[i]);
    }
    return text + ")=0";
}

double KSV3_stacked_record_height(std::int32_t column)
{
    return top_of_column - column_step * column;
}
