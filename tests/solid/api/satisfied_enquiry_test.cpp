// Whether a dimension holds at resolutions the host chooses, through the public api.
#include "host/solid_host.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/journal_lines.h"
#include "solid/graph/d_node.h"

#include <gtest/gtest.h>

#include <cmath>

// A distance of 5 between (0, 0, 0) and (3, 4, 0) holds; one asking for
// 5 + 1e-6 holds only at a linear resolution above 1e-6; parallel lines
// 1e-6 radians apart hold only at a normalised resolution (linear / size)
// above 1e-6. Bad resolutions are refused and the system's stay as they were.
TEST(satisfied_enquiry, DimensionsHoldAtTheResolutionsGiven)
{
    host::solid_host model;
    host::solid_system system(model);
    g_node* a = system.add(model.add_point({0, 0, 0}));
    g_node* b = system.add(model.add_point({3, 4, 0}));
    d_node* exact = system.add(model.add_dimension(KSV3_DISTANCE, 5.0), a, b);
    d_node* near = system.add(model.add_dimension(KSV3_DISTANCE, 5.0 + 1e-6), a, b);
    g_node* x = system.add(model.add_line({0, 0, 0}, {1, 0, 0}));
    g_node* tilted = system.add(model.add_line({0, 5, 0}, {1, std::tan(1e-6), 0}));
    d_node* parallel = system.add(model.add_dimension(KSV3_PARALLEL, 0.0), x, tilted);
    ASSERT_NE(exact, nullptr);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(parallel, nullptr);

    struct row {
        const char* what;
        d_node* node;
        double linear;
        double size;
        KSV3_satisfied_status expected;
    };
    const row rows[] = {
        {"exact distance", exact, 1e-8, 1000.0, KSV3_SS_SATISFIED},
        {"distance off by 1e-6, fine resolution", near, 1e-8, 1000.0, KSV3_SS_NOT_SATISFIED},
        {"distance off by 1e-6, coarse resolution", near, 1e-5, 1000.0, KSV3_SS_SATISFIED},
        {"tilted lines, fine angle", parallel, 1e-8, 1000.0, KSV3_SS_NOT_SATISFIED},
        {"tilted lines, coarse angle", parallel, 1e-3, 10.0, KSV3_SS_SATISFIED},
        {"model size 0", exact, 1e-8, 0.0, KSV3_SS_INVALID_RESOLUTION},
        {"negative resolution", exact, -1e-8, 1000.0, KSV3_SS_INVALID_RESOLUTION},
        {"no node", nullptr, 1e-8, 1000.0, KSV3_SS_NOT_CHECKED},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(KSV3_satisfied_d(system.get(), r.node, r.linear, r.size), r.expected);
        double linear = 0.0;
        double size = 0.0;
        KSV3_get_resolution(system.get(), &linear, &size);
        EXPECT_DOUBLE_EQ(linear, 1e-8);
        EXPECT_DOUBLE_EQ(size, 1000.0);
    }
}

TEST(satisfied_enquiry, JournalNamesTheAnswer)
{
    host::solid_host model;
    host::solid_system system(model);
    g_node* a = system.add(model.add_point({0, 0, 0}));
    g_node* b = system.add(model.add_point({0, 0, 2}));
    d_node* distance = system.add(model.add_dimension(KSV3_DISTANCE, 2.0), a, b);
    journal_path path("satisfied", "enquiry_");
    ASSERT_EQ(KSV3_journal2(system.get(), path.name().c_str()), 1);
    EXPECT_EQ(KSV3_satisfied_d(system.get(), distance, 1e-8, 1000.0), KSV3_SS_SATISFIED);
    KSV3_journal2(system.get(), path.name().c_str());
    const auto lines = lines_with(path.path(), "KSV3_SS_SATISFIED");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("KSV3_satisfied_d"), std::string::npos) << lines[0];
}

// A dimension reads the host's value through the pointer it has now: a
// distance re-pointed at a host dimension of the measured 5 holds.
TEST(satisfied_enquiry, RepointedDimensionReadsItsNewValue)
{
    host::solid_host model;
    host::solid_system system(model);
    g_node* a = system.add(model.add_point({0, 0, 0}));
    g_node* b = system.add(model.add_point({3, 4, 0}));
    d_node* distance = system.add(model.add_dimension(KSV3_DISTANCE, 6.0), a, b);
    EXPECT_EQ(KSV3_satisfied_d(system.get(), distance, 1e-8, 1000.0), KSV3_SS_NOT_SATISFIED);
    host::solid_dimension* five = model.add_dimension(KSV3_DISTANCE, 5.0);
    KSV3_idimension_system::idim_sys_of(*system.get())->change_app_pointer(static_cast<KSV3_v_node*>(KSV3_dimension_of(distance)), five,
                                                                           nullptr);
    EXPECT_EQ(KSV3_application_d_pointer(system.get(), distance), five);
    EXPECT_EQ(KSV3_satisfied_d(system.get(), distance, 1e-8, 1000.0), KSV3_SS_SATISFIED);
}
