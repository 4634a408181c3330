// The ends of a host dimension in the debug transmit file: the component
// and dimension point the host gives for each end are kept when the
// dimension is added and written with its constraint record.
#include "host/solid_host.h"
#include "solid/api/dimension_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string transmit_text(host::solid_system& system, const std::filesystem::path& path)
{
    EXPECT_EQ(system.get()->debug_xmit(path.c_str(), 0), 1);
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    std::filesystem::remove(path);
    return text.str();
}

// The constraint record of the file: from its class line to its separator.
std::string dimension_record(const std::string& text)
{
    const std::size_t at = text.find("\nCLASS DIMENSION ");
    if (at == std::string::npos)
        return {};
    return text.substr(at + 1, text.find("\n# \n", at + 1) - at);
}

struct end_case {
    const char* name;
    KSV3_dimension_to component;
    KSV3_help_points point_kind;
    const char* expected_to;       // the circle end's component line
    const char* expected_location; // its dimension point line, "" when none
    bool help_point;               // a help-point record is written for it
};

// A distance from a point to a circle of radius 3 about the origin.
TEST(TransmitDimensionEnds, HostComponentsAndDimensionPointsAreWritten)
{
    const end_case cases[] = {
        // Dimensioned to its plane, the circle has no dimension point.
        {"plane", KSV3_DIMENSION_TO_PLANE, KSV3_DIM_TO_HELP_POINT, "FDIMENSION_TO2 4 \n", "", false},
        {"boundary", KSV3_DIMENSION_TO_EXTERIOR, KSV3_DIM_TO_BOUNDARY, "FDIMENSION_TO2 1 \n", "FDIM_LOCATION2 1 \n",
         false},
        {"help point", KSV3_DIMENSION_TO_EXTERIOR, KSV3_DIM_TO_HELP_POINT, "FDIMENSION_TO2 1 \n",
         "FDIM_LOCATION2 0 \n", true},
    };
    for (const end_case& c : cases) {
        SCOPED_TRACE(c.name);
        host::solid_host host;
        host::solid_system system(host);
        host::solid_geometry* point = host.add_point({5, 0, 0});
        host::solid_geometry* circle = host.add_circle({0, 0, 0}, {0, 0, 1}, 3.0);
        host::solid_dimension* distance = host.add_dimension(KSV3_DISTANCE, 2.0);
        distance->ends.push_back({circle, c.component, c.point_kind, {0, 3, 0}});
        ASSERT_NE(system.add(distance, system.add(point), system.add(circle)), nullptr);

        const std::string text = transmit_text(system, std::filesystem::temp_directory_path() / "dimension_ends.xmt");
        const std::string record = dimension_record(text);
        ASSERT_FALSE(record.empty());
        EXPECT_NE(record.find("FDIMENSION_TO1 1 \n"), std::string::npos) << record; // a point: its exterior
        EXPECT_NE(record.find(c.expected_to), std::string::npos) << record;
        EXPECT_EQ(record.find("FDIM_LOCATION1"), std::string::npos) << record;
        if (*c.expected_location != '\0') {
            EXPECT_NE(record.find(c.expected_location), std::string::npos) << record;
        } else {
            EXPECT_EQ(record.find("FDIM_LOCATION2"), std::string::npos) << record;
        }
        EXPECT_EQ(record.find("HP_DATA1 TAG"), std::string::npos) << record;
        EXPECT_EQ(record.find("HP_DATA2 TAG") != std::string::npos, c.help_point) << record;
        // The help point stands where the host put the dimension point.
        EXPECT_EQ(text.find("CLASS HELP_POINT_GEOM") != std::string::npos, c.help_point) << text;
        if (c.help_point) {
            EXPECT_NE(text.find("FVEC 0 3 0 \n"), std::string::npos) << text;
        }
    }
}

} // namespace
