// Over-defined regions: copying out pieces and finding regions in a list.
#include "solid/numerical/od_region.h"

#include <gtest/gtest.h>

namespace {

KSV3_piece_data piece(std::intptr_t tag, KSV3_piece_type type)
{
    const void* p = reinterpret_cast<const void*>(tag);
    return KSV3_piece_data{p, nullptr, KSV3_DIMENSION_TO_NOT_SPECIFIED, nullptr, KSV3_DIMENSION_TO_NOT_SPECIFIED,
                           nullptr, KSV3_DIMENSION_TO_NOT_SPECIFIED, type, nullptr};
}

} // namespace

TEST(od_region, CopiesAtMostMaxPiecesInOrderAndAnswersTheFullCount)
{
    KSV3_od_region region(KSV3_ORT_GENERAL);
    region.add_piece(piece(16, KSV3_PT_D_NODE));
    region.add_piece(piece(32, KSV3_PT_G_NODE_FIXED));
    region.add_piece(piece(48, KSV3_PT_RIGID_ANGLE));

    KSV3_piece_data out[3] = {piece(1, KSV3_PT_R_NODE), piece(1, KSV3_PT_R_NODE), piece(1, KSV3_PT_R_NODE)};
    EXPECT_EQ(region.copy_pieces(2, out), 3);
    EXPECT_EQ(out[0].node, reinterpret_cast<const void*>(16));
    EXPECT_EQ(out[1].type, KSV3_PT_G_NODE_FIXED);
    EXPECT_EQ(out[2].node, reinterpret_cast<const void*>(1)) << "beyond max stays untouched";

    EXPECT_EQ(region.copy_pieces(5, nullptr), 3);
    EXPECT_EQ(region.copy_pieces(0, out), 3);
    EXPECT_EQ(out[0].node, reinterpret_cast<const void*>(16));
}

TEST(od_region, ListFindsRegionsByIndexAndHandle)
{
    KSV3_od_region_list list;
    EXPECT_TRUE(list.empty());
    const KSV3_od_region& first = list.add(KSV3_ORT_ORPHANED);
    const KSV3_od_region& second = list.add(KSV3_ORT_CLASS_CONTRADICTION_PARALLEL);
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0), &first);
    EXPECT_EQ(list.at(1), &second);
    EXPECT_EQ(list.at(2), nullptr);
    EXPECT_EQ(list.at(-1), nullptr);
    EXPECT_TRUE(list.holds(&second));
    const KSV3_od_region stranger(KSV3_ORT_GENERAL);
    EXPECT_FALSE(list.holds(&stranger));
}
