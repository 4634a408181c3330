#include "kernel/output/xmit_write.h"

#include <gtest/gtest.h>

namespace {

TEST(XmitWrite, TagsAndIntegerTexts)
{
    QV_xmit_write writer;
    const std::int32_t first = writer.transmit_tag();
    EXPECT_EQ(writer.next_tag(), first);
    EXPECT_EQ(writer.next_tag(), first + 1);
    EXPECT_EQ(writer.transmit_tag(), first + 2);
    TPX_string text;
    const std::pair<int, const char*> cases[] = {{0, "0"}, {-17, "-17"}, {2147483647, "2147483647"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(writer.int_text(value, text), expected); // the stream is clean for the next one
    writer.buffer() = "abc";
    EXPECT_EQ(writer.buffer(), "abc");
}

} // namespace
