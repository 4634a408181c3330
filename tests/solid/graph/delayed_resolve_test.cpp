#include "solid/graph/delayed_resolve.h"

#include "graph_test_globals.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

namespace {

TEST(DelayedResolve, TheEntryAndTheNodePointAtEachOther)
{
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_g_node_list geometry{"unknown_list", &partition};
    KSV3_delayed_resolve_list delayed{"delayed_list"};
    auto* a = new KSV3_basic_g_node(&globals, &geometry);
    auto* b = new KSV3_basic_g_node(&globals, &geometry);
    EXPECT_EQ(a->delayed_resolve(), nullptr);

    auto* first = new KSV3_delayed_resolve(&delayed, a);
    auto* second = new KSV3_delayed_resolve(&delayed, b);
    EXPECT_EQ(delayed.head(), second); // each entry joins at the head
    EXPECT_EQ(a->delayed_resolve(), first);
    EXPECT_EQ(second->node(), b);

    first->erase();
    EXPECT_EQ(a->delayed_resolve(), nullptr);
    EXPECT_EQ(b->delayed_resolve(), second);
    EXPECT_EQ(delayed.count(), 1);
    delayed.erase_list_members();
    EXPECT_EQ(b->delayed_resolve(), nullptr);
    geometry.erase_list_members();
}

} // namespace
