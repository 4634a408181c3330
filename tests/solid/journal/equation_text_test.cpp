#include "solid/journal/equation_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EquationText, LinearEquationsAndInequalities)
{
    const double pi = 3.141592653589793;
    struct {
        const char* what;
        std::vector<KSV3_equation_term> terms;
        double constant;
        bool fixed, angle, inequality;
        std::string text;
        double returned;
    } const cases[] = {
        {"mixed terms", {{1, 1}, {-1, 2}, {2.5, 3}}, 4, false, false, false, "v1-v2+2.5*v3+4=0", 4},
        {"near one", {{1.0000000001, 1}}, -3, false, false, false, "v1-3=0", -3},
        {"coefficient two", {{2, 1}}, 1, false, false, false, "2*v1+1=0", 1},
        {"negative first term", {{-0.5, 4}, {1, 1}}, 2, false, false, false, "-0.5*v4+v1+2=0", 2},
        {"constant equation at zero", {{1, 1}, {-1, 2}}, 0, true, false, false, "v1-v2=0", 0},
        {"constant equation off zero", {{1, 1}, {-1, 2}}, 0.25, true, false, false, "v1-v2+0.25=0", 0.25},
        {"non-constant at zero", {{1, 1}, {-1, 2}}, 0, false, false, false, "v1-v2+0=0", 0},
        {"inequality", {{1, 1}}, -2, false, false, true, "v1-2>=0", -2},
        {"angle in degrees", {{1, 1}}, pi / 2, false, true, false, "v1+90=0", 90},
    };
    for (const auto& c : cases) {
        std::string text;
        const double constant = KSV3_linear_equation_text(c.terms.data(), static_cast<std::int32_t>(c.terms.size()),
                                                          c.constant, c.fixed, c.angle, c.inequality, 1e-8, text);
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_NEAR(constant, c.returned, 1e-12) << c.what;
    }
}

TEST(EquationText, NonLinearEquationsAndTheColumn)
{
    const std::int32_t variables[] = {1, 3};
    EXPECT_EQ(KSV3_nl_equation_text(variables, 2), "f(v1,v3)=0");
    EXPECT_EQ(KSV3_nl_equation_text(variables, 0), "f()=0");
    const struct {
        std::int32_t column;
        double height;
    } cases[] = {{0, 128}, {1, 122}, {2, 116}, {21, 2}, {22, -4}};
    for (const auto& c : cases)
        EXPECT_EQ(KSV3_stacked_record_height(c.column), c.height) << c.column;
}

} // namespace
