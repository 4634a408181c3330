#include "solid/journal/journal_contents.h"
#include "tests/solid/journal/journal_sink.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using journal_contents = journal_test::call_fixture;

// An enumerated out parameter shows "&" and the stored value's name, an
// unnamed value in the enum-error form, a null pointer as NULL.
TEST_F(journal_contents, EnumOutParametersShowTheStoredName)
{
    const KSV3_g_type plane = KSV3_PLANE;
    const auto unnamed = static_cast<KSV3_g_type>(17);
    const KSV3_drag_result failed = KSV3_DRAG_FAILED;
    const KSV3_drag_transformation general = KSV3_DT_GENERAL;
    const KSV3_dof_result_status succeed = KSV3_DOF_SUCCEED;
    struct {
        const char* what;
        std::function<void(KSV3_journalling&)> write;
        std::string expected;
    } const cases[] = {
        {"geometry type", [&](KSV3_journalling& j) { contents(j, &plane); }, "&KSV3_PLANE"},
        {"unnamed geometry type", [&](KSV3_journalling& j) { contents(j, &unnamed); }, "&ERROR-> 17"},
        {"drag result", [&](KSV3_journalling& j) { contents(j, &failed); }, "&KSV3_DRAG_FAILED"},
        {"drag transformation", [&](KSV3_journalling& j) { contents(j, &general); }, "&KSV3_DT_GENERAL"},
        {"freedom result", [&](KSV3_journalling& j) { contents(j, &succeed); }, "&KSV3_DOF_SUCCEED"},
        {"null", [](KSV3_journalling& j) { contents(j, static_cast<const KSV3_g_type*>(nullptr)); }, "NULL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = call_line(c.write);
        EXPECT_NE(line.find("KSV3_t ( " + c.expected + " )"), std::string::npos) << line;
    }
}
