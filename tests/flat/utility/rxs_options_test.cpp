#include "flat/utility/rxs_int_vector.h"
#include "flat/utility/rxs_option_base.h"
#include "flat/utility/rxs_options_manager_base.h"
#include "flat/utility/rxs_text_label.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int live_options = 0;

// An integer option that accepts any of its valid states.
class int_option : public RXS_option_base {
public:
    int_option(int key, int def, int lo, int hi, const char* label, xmt_mode mode)
        : RXS_option_base(key, def, lo, hi, label, mode, static_cast<xmt_type>(7))
    {
        ++live_options;
    }
    int_option(int key, const RXS_int_vector* states, const char* label)
        : RXS_option_base(key, 0, states, label, XMT_NEVER, static_cast<xmt_type>(3))
    {
        ++live_options;
    }
    ~int_option() override { --live_options; }

    int value_text(std::size_t size, char* buffer) const override
    {
        const int n = std::snprintf(buffer, size, "%d", value());
        return n >= 0 && static_cast<std::size_t>(n) < size ? n : 0;
    }
    xmt_type transmit_type() const override { return stored_transmit_type(); }
    xmt_mode transmit_mode() const override { return stored_transmit_mode(); }
    int set(int requested, void*, void*) override
    {
        set_value(requested);
        return 0;
    }
};

struct manager : RXS_options_manager_base {
    void add(RXS_option_base* o) { ASSERT_TRUE(options().insert(o->key(), o)); }
};

std::vector<int> states_of(const RXS_option_base& o)
{
    std::size_t count = 0;
    EXPECT_TRUE(o.get_option_valid_states(&count, 0, nullptr));
    std::vector<int> states(count);
    EXPECT_TRUE(o.get_option_valid_states(&count, states.size(), states.data()));
    return states;
}

TEST(Options, ValidStatesAndValues)
{
    int_option range(1, 3, 2, 5, "range", RXS_option_base::XMT_ALWAYS);
    EXPECT_EQ(states_of(range), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(range.get_option_default(), 3);
    EXPECT_TRUE(range.is_default());
    range.set(4, nullptr, nullptr);
    EXPECT_EQ(range.get_option_state(), 4);
    EXPECT_FALSE(range.is_default());

    int_option boolean(2, nullptr, nullptr);
    EXPECT_EQ(states_of(boolean), (std::vector<int>{0, 1}));
    EXPECT_TRUE(boolean.is_backdoor_option());
    RXS_int_vector odd(3);
    odd(0) = 1;
    odd(1) = 3;
    odd(2) = 9;
    int_option listed(3, &odd, "odd");
    odd(2) = 11; // the option keeps its own copy
    EXPECT_EQ(states_of(listed), (std::vector<int>{1, 3, 9}));

    std::size_t count = 0;
    int small[2];
    EXPECT_FALSE(range.get_option_valid_states(nullptr, 0, nullptr));
    EXPECT_FALSE(range.get_option_valid_states(&count, 2, small));
    EXPECT_EQ(count, 4u);
}

TEST(OptionsManager, TableGrowsAndOwnsItsOptions)
{
    {
        manager m;
        EXPECT_EQ(m.options().bucket_count(), 3u);
        for (int k = 1; k <= 3; ++k)
            m.add(new int_option(k, 0, 0, 1, "x", RXS_option_base::XMT_NEVER));
        EXPECT_EQ(m.options().bucket_count(), 3u);
        m.add(new int_option(4, 0, 0, 1, nullptr, RXS_option_base::XMT_NEVER));
        EXPECT_EQ(m.options().bucket_count(), 7u);
        int_option duplicate(2, 5, 0, 9, "dup", RXS_option_base::XMT_NEVER);
        EXPECT_FALSE(m.options().insert(2, &duplicate));
        EXPECT_EQ(m.option(2)->get_option_default(), 0);
        EXPECT_EQ(m.option(99), nullptr);
        EXPECT_EQ(live_options, 5);
    }
    EXPECT_EQ(live_options, 0);
}

TEST(OptionsManager, CountsKeysAndStrings)
{
    manager m;
    m.add(new int_option(10, 1, 0, 3, "alpha", RXS_option_base::XMT_IF_CHANGED));
    m.add(new int_option(11, 0, 0, 1, nullptr, RXS_option_base::XMT_ALWAYS));
    m.add(new int_option(12, 2, 0, 1000, "gamma", RXS_option_base::XMT_ALWAYS));
    EXPECT_EQ(m.n_options(false), 2);
    EXPECT_EQ(m.n_options(true), 3);
    RXS_int_vector keys;
    EXPECT_TRUE(m.get_option_keys(keys, false));
    ASSERT_EQ(keys.n_row(), 2);
    // Table order: buckets ascending (3 buckets: 12 -> 0, 10 -> 1).
    EXPECT_EQ(keys(0), 12);
    EXPECT_EQ(keys(1), 10);
    RXS_int_vector all;
    m.get_option_keys(all, true);
    EXPECT_EQ(all.n_row(), 3);

    char name[16];
    char value[16];
    RXS_option_base::xmt_type type{};
    bool transmit = true;
    EXPECT_TRUE(m.get_option_string(10, sizeof name, name, sizeof value, value, &type, &transmit));
    EXPECT_STREQ(name, "alpha");
    EXPECT_STREQ(value, "1");
    EXPECT_EQ(static_cast<int>(type), 7);
    EXPECT_FALSE(transmit); // if-changed and still the default
    m.option(10)->set(2, nullptr, nullptr);
    EXPECT_TRUE(m.get_option_string(10, sizeof name, name, sizeof value, value, nullptr, &transmit));
    EXPECT_TRUE(transmit);
    EXPECT_STREQ(value, "2");

    EXPECT_FALSE(m.get_option_string(11, sizeof name, name, sizeof value, value, nullptr, nullptr)); // backdoor
    EXPECT_FALSE(m.get_option_string(99, sizeof name, name, sizeof value, value, nullptr, nullptr));
    EXPECT_FALSE(m.get_option_string(10, 5, name, sizeof value, value, nullptr, nullptr)); // "alpha" needs 6
    EXPECT_TRUE(m.get_option_string(10, 6, name, sizeof value, value, nullptr, nullptr));
    value[0] = 'z';
    EXPECT_TRUE(m.get_option_string(10, sizeof name, name, 1, value, nullptr, nullptr));
    EXPECT_STREQ(value, "");
    EXPECT_TRUE(m.get_option_string(10, sizeof name, name, 0, nullptr, nullptr, nullptr));
    EXPECT_FALSE(m.get_option_string(10, sizeof name, name, 1, nullptr, nullptr, nullptr));
    m.option(12)->set(1000, nullptr, nullptr);
    EXPECT_FALSE(m.get_option_string(12, sizeof name, name, 4, value, nullptr, nullptr)); // "1000" does not fit

    std::size_t count = 0;
    EXPECT_TRUE(m.get_option_valid_states(10, &count, 0, nullptr));
    EXPECT_EQ(count, 4u);
    EXPECT_FALSE(m.get_option_valid_states(42, &count, 0, nullptr));
}

TEST(TextLabel, CutsAtControlsAndLength)
{
    struct row {
        std::string text;
        std::string label;
    };
    const std::string long_text(300, 'a');
    const row rows[] = {
        {std::string(255, 'b'), std::string(255, 'b')},         {long_text, std::string(252, 'a') + "..."},
        {std::string(256, 'c'), std::string(252, 'c') + "..."}, {"first line\nsecond", "first line"},
        {std::string(255, 'd') + "\t", std::string(255, 'd')},  {"tab\there", "tab"},
    };
    RXS_text_label label;
    EXPECT_EQ(label.get_text_label(), nullptr);
    for (const row& r : rows) {
        label.set_text_label(r.text.c_str());
        ASSERT_NE(label.get_text_label(), nullptr);
        EXPECT_EQ(label.get_text_label(), r.label) << r.text.size();
    }
    label.set_text_label("");
    EXPECT_EQ(label.get_text_label(), nullptr);
    label.set_text_label("x");
    label.set_text_label(nullptr);
    EXPECT_EQ(label.get_text_label(), nullptr);
}

} // namespace
