#include "host/library_versions.h"

#include <gtest/gtest.h>

// Each library must report its own name: a wrong link or a copied symbol
// would make one library answer for another.
TEST(LibraryVersions, EachLibraryReportsItsOwnName)
{
    const auto versions = host::library_versions();
    ASSERT_EQ(versions.size(), 6u);
    for (const auto& entry : versions)
        EXPECT_EQ(entry.reported.rfind(entry.library + " ", 0), 0u) << entry.reported;
}
