#include "numeric/env_variable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using Tarvo::ksv3::common::v1::env_variable;

constexpr const char* variable = "TARVO_NUMERIC_TEST_SETTING";

// Sets the test variable for one test and removes it afterwards.
class EnvVariable : public ::testing::Test {
protected:
    void TearDown() override { ::unsetenv(variable); }
};

TEST_F(EnvVariable, IntegerReadings)
{
    struct reading {
        const char* text; // null: unset
        int expected;
    };
    const reading readings[] = {
        {nullptr, 7},
        {"", 7},
        {"abc", 7},
        {"12", 12},
        {"   12", 12},
        {"12abc", 12},
        {"\t-3x", -3},
        {"+4", 4},
        {"0", 0},
        {"- 5", 7},
        {"2147483647", 2147483647},
        {"99999999999999999999", 7},
        {"-2147483649", 7},
    };
    for (const auto& r : readings) {
        if (r.text == nullptr)
            ::unsetenv(variable);
        else
            ::setenv(variable, r.text, 1);
        EXPECT_EQ(env_variable(variable, 7), r.expected) << "text '" << (r.text ? r.text : "(unset)") << "'";
    }
}

TEST_F(EnvVariable, TextReadings)
{
    const char* const fallback = "fallback";
    ::unsetenv(variable);
    EXPECT_EQ(env_variable(variable, fallback), fallback);
    ::setenv(variable, "", 1);
    EXPECT_EQ(std::string(env_variable(variable, fallback)), "");
    ::setenv(variable, " some text ", 1);
    EXPECT_EQ(std::string(env_variable(variable, fallback)), " some text ");
}

} // namespace
