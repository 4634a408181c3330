#include "solid/graph/geo_data.h"

#include "solid/foundation/pos_3d.h"

#include <gtest/gtest.h>

namespace {

TEST(geo_data_loading, AppendsCopiesUpToElevenAndOwnsThem)
{
    KSV3_geo_data source(nullptr, nullptr);
    for (int i = 0; i < KSV3_geo_data::max_bonds; ++i)
        ASSERT_TRUE(source.append(KSV3_bond_data(KSV3_pos_3d(i, 0, 0), KSV3_pos_3d(0, 0, 0), DISTANCE, 1.0 * i)));
    EXPECT_FALSE(source.append(KSV3_bond_data()));
    EXPECT_EQ(source.numb(), KSV3_geo_data::max_bonds);

    KSV3_root root;
    root.set_data(5, 3, 0, 0, 0, 0, 0);
    KSV3_geo_data group(nullptr, nullptr, KSV3_ALIAS_PLANE, &root);
    EXPECT_EQ(group.alias_type(), KSV3_ALIAS_PLANE);
    EXPECT_EQ(group.root().number(), 5);
    // Through the source's index: after a swap, index 0 reads the bond of value 1.
    source.swap_indices(0, 1);
    ASSERT_TRUE(group.load(source, 0));
    EXPECT_EQ(group.numb(), 1);
    EXPECT_EQ(group.cbond(0).value(), 1.0);
    EXPECT_EQ(group.cbond(0).owner(), &group);
    EXPECT_NE(group.cbond(0).pgeo(), source.cbond(0).pgeo());
    EXPECT_EQ(KSV3_geo_data(nullptr, nullptr, KSV3_ALIAS_CENTRE, nullptr).root().number(), 0);
}

} // namespace
