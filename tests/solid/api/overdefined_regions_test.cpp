// Over-defined regions through the API: not evaluated before an evaluation,
// then the regions of the partitions found by index or by handle.
#include "tests/solid/api/bias_model.h"
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/journal/interface_enums.h"
#include "solid/journal/journal_records.h"
#include "solid/numerical/od_region.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

namespace {

KSV3_piece_data piece(std::intptr_t tag, KSV3_piece_type type)
{
    return KSV3_piece_data{reinterpret_cast<const void*>(tag), nullptr, KSV3_DIMENSION_TO_NOT_SPECIFIED, nullptr,
                           KSV3_DIMENSION_TO_NOT_SPECIFIED, nullptr, KSV3_DIMENSION_TO_NOT_SPECIFIED, type, nullptr};
}

} // namespace

TEST(overdefined_regions, NothingEvaluatedAnswersNotEvaluatedAndNoRegion)
{
    bias_model m;
    KSV3_dimension_system* s = m.system.get();
    int count = -7;
    EXPECT_EQ(KSV3_overdefined_regions(s, &count), KSV3_ORR_NOT_EVALUATED);
    EXPECT_EQ(count, 0);

    KSV3_overdefined_region_type type = KSV3_ORT_ORPHANED;
    EXPECT_EQ(KSV3_get_overdefined_region(s, 0, &type, 0, nullptr), 0);
    EXPECT_EQ(type, KSV3_ORT_ORPHANED);
    EXPECT_EQ(KSV3_get_pieces(s, nullptr, 0, nullptr), 0);
}

TEST(overdefined_regions, RegionsOfThePartitionsAreCountedFoundAndCopied)
{
    bias_model m;
    KSV3_dimension_system* s = m.system.get();
    KSV3_evaluate(s, KSV3_EVALUATE_STANDARD);
    int count = -7;
    EXPECT_EQ(KSV3_overdefined_regions(s, &count), KSV3_ORR_NOT_OVER_DEFINED);
    EXPECT_EQ(count, 0);

    KSV3_graph& graph = *KSV3_idimension_system::graph_of(*s);
    ASSERT_FALSE(graph.partitions().empty());
    KSV3_od_region_list& regions = graph.partitions().back()->od_region_list();
    regions.add(KSV3_ORT_ORPHANED);
    KSV3_od_region& general = regions.add(KSV3_ORT_GENERAL);
    general.add_piece(piece(16, KSV3_PT_D_NODE));
    general.add_piece(piece(32, KSV3_PT_CLASS_PLANAR));

    EXPECT_EQ(KSV3_overdefined_regions(s, &count), KSV3_ORR_OVER_DEFINED);
    EXPECT_EQ(count, 2);

    KSV3_overdefined_region_type type = KSV3_ORT_ORPHANED;
    KSV3_piece_data out[2] = {piece(1, KSV3_PT_R_NODE), piece(1, KSV3_PT_R_NODE)};
    EXPECT_EQ(KSV3_get_overdefined_region(s, 1, &type, 1, out), 2);
    EXPECT_EQ(type, KSV3_ORT_GENERAL);
    EXPECT_EQ(out[0].node, reinterpret_cast<const void*>(16));
    EXPECT_EQ(out[1].node, reinterpret_cast<const void*>(1));

    type = KSV3_ORT_CLASS_CONTRADICTION_POSITION;
    EXPECT_EQ(KSV3_get_overdefined_region(s, 2, &type, 2, out), 0);
    EXPECT_EQ(type, KSV3_ORT_CLASS_CONTRADICTION_POSITION);

    EXPECT_EQ(KSV3_get_pieces(s, &general, 2, out), 2);
    EXPECT_EQ(out[1].type, KSV3_PT_CLASS_PLANAR);
    KSV3_od_region stranger(KSV3_ORT_GENERAL);
    stranger.add_piece(piece(48, KSV3_PT_D_NODE));
    EXPECT_EQ(KSV3_get_pieces(s, &stranger, 2, out), 0);
}
