#include "solid/foundation/behaviour_versioning.h"
#include "solid/foundation/version.h"

#include <gtest/gtest.h>

namespace {

struct later_case {
    KSV3_version a, b;
    bool later;
    const char* why;
};

TEST(Version, LaterVersionThan)
{
    const later_case cases[] = {
        {{64, 0, 0}, {63, 900, 5}, true, "majors"},
        {{62, 900, 5}, {63, 0, 0}, false, "majors"},
        {{63, 200, 3}, {63, 150, 9}, true, "hundreds"},
        {{63, 100, 1}, {63, 250, 2}, false, "hundreds"},
        {{63, 100, 1}, {63, 100, 2}, true, "A base release, B not"},
        {{63, 200, 1}, {63, 200, 1}, false, "both the same base release"},
        {{63, 105, 2}, {63, 100, 1}, false, "B base release"},
        {{63, 5, 1}, {63, 0, 4}, true, "B minor 0"},
        {{63, 0, 9}, {63, 0, 4}, false, "B minor 0, A minor 0"},
        {{63, 0, 9}, {63, 5, 2}, false, "A minor 0"},
        {{63, 6, 1}, {63, 5, 1}, false, "different minors in one hundred"},
        {{63, 6, 3}, {63, 6, 1}, true, "same minor, later patch"},
        {{63, 6, 1}, {63, 6, 3}, false, "same minor, earlier patch"},
    };
    for (const later_case& c : cases)
        EXPECT_EQ(c.a.later_version_than(c.b), c.later) << c.why;
}

TEST(Version, Comparisons)
{
    const KSV3_version v(63, 6, 1);
    EXPECT_TRUE(v > KSV3_version(63, 5, 9));
    EXPECT_TRUE(v > KSV3_version(62, 99, 99));
    EXPECT_FALSE(v > KSV3_version(63, 6, 1));
    EXPECT_FALSE(v > KSV3_version(63, 6, 2));
    EXPECT_TRUE(v >= KSV3_version(63, 6, 1));
    EXPECT_FALSE(v >= KSV3_version(64, 0, 0));
    EXPECT_TRUE(v == KSV3_version(KSV3_version_info{63, 6, 1}));
    EXPECT_TRUE(v != KSV3_version(63, 6, 2));
    EXPECT_TRUE(v.equal_major_minor(KSV3_version(63, 6, 7)));
    EXPECT_FALSE(v.equal_major_minor(KSV3_version(63, 7, 1)));
    const KSV3_version_info info = v.convert_to_version_info();
    EXPECT_EQ(info.major, 63);
    EXPECT_EQ(info.minor, 6);
    EXPECT_EQ(info.patch, 1);
    EXPECT_TRUE(KSV3_version().current_code());
    EXPECT_FALSE(KSV3_version(0, 0, 1).current_code());
    EXPECT_FALSE(KSV3_version(1, 0, 0).current_code());
}

TEST(BehaviourVersioning, InitialiseKnowsTwoVersions)
{
    KSV3_behaviour_versioning versions;
    EXPECT_TRUE(versions.behaviour_version().current_code());
    EXPECT_TRUE(versions.library_version().current_code());
    EXPECT_EQ(versions.known_count(), 0);
    versions.initialise();
    EXPECT_EQ(versions.library_version(), KSV3_version(63, 6, 1));
    EXPECT_EQ(versions.oldest_version(), KSV3_version(1, 1, 1));
    EXPECT_EQ(versions.newest_version(), KSV3_version(63, 6, 1));
    EXPECT_EQ(versions.behaviour_version(), KSV3_version(63, 6, 1));
    ASSERT_EQ(versions.known_count(), 2);
    EXPECT_EQ(*versions.known_version(0), KSV3_version(63, 6, 1));
    EXPECT_EQ(*versions.known_version(1), KSV3_version(1, 1, 1));
    EXPECT_EQ(versions.known_version(2), nullptr);
    EXPECT_FALSE(versions.query_flag());
    versions.set_behaviour_version(KSV3_version(1, 1, 1));
    EXPECT_EQ(versions.behaviour_version(), KSV3_version(1, 1, 1));
}

// A solver build that knows one more behaviour version between the two.
class three_versions : public KSV3_behaviour_versioning {
public:
    void add_known_versions(std::int32_t major, std::int32_t minor, std::int32_t patch) override
    {
        KSV3_behaviour_versioning::add_known_versions(major, minor, patch);
        KSV3_behaviour_versioning::add_known_versions(major, minor, patch); // duplicates are dropped
    }
};

TEST(BehaviourVersioning, KnownListStaysDescendingWithoutDuplicates)
{
    three_versions versions;
    versions.initialise();
    EXPECT_EQ(versions.known_count(), 2);
    for (int i = 0; i + 1 < versions.known_count(); ++i)
        EXPECT_TRUE(*versions.known_version(i) > *versions.known_version(i + 1));
}

} // namespace
