#include "solid/resolve/ap_node.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The nodes of a list from its head, each as (id, active).
struct labelled : KSV3_ap_node {
    labelled(KSV3_ap_node_list* list, bool passive, int id) : KSV3_ap_node(nullptr, list, passive), id(id) {}
    int id;
};

std::vector<std::pair<int, bool>> walk(const KSV3_node_list& list)
{
    std::vector<std::pair<int, bool>> out;
    for (KSV3_node_iter it(&list); it.cur() != nullptr; it.next()) {
        const auto* node = static_cast<const labelled*>(it.cur());
        out.emplace_back(node->id, node->active());
    }
    return out;
}

using order = std::vector<std::pair<int, bool>>;

TEST(ApNode, ActiveNodesStayAheadOfPassiveOnes)
{
    KSV3_ap_node_list list;
    auto* one = new labelled(&list, false, 1);
    new labelled(&list, true, 2);
    auto* three = new labelled(&list, false, 3);
    EXPECT_EQ(walk(list), (order{{3, true}, {1, true}, {2, false}}));
    EXPECT_EQ(list.n_ap_active(), 2);

    one->passify();
    EXPECT_EQ(walk(list), (order{{3, true}, {2, false}, {1, false}}));
    EXPECT_EQ(list.n_ap_active(), 1);
    one->passify(); // already passive: nothing
    EXPECT_EQ(list.n_ap_active(), 1);

    one->activate();
    EXPECT_EQ(walk(list), (order{{1, true}, {3, true}, {2, false}}));
    EXPECT_EQ(list.n_ap_active(), 2);

    three->erase();
    EXPECT_EQ(list.n_ap_active(), 1);
    list.head()->next()->erase(); // the passive node
    EXPECT_EQ(list.n_ap_active(), 1);
    EXPECT_EQ(list.count(), 1);
    list.erase_list_members();
    EXPECT_EQ(list.n_ap_active(), 0);
}

TEST(ApNode, MovingKeepsBothCounts)
{
    KSV3_ap_node_list from, to;
    auto* active = new labelled(&from, false, 1);
    auto* passive = new labelled(&from, true, 2);
    new labelled(&to, false, 3);
    new labelled(&to, true, 4);
    active->move_to_list(&to);
    passive->move_to_list(&to);
    EXPECT_EQ(from.n_ap_active(), 0);
    EXPECT_EQ(to.n_ap_active(), 2);
    EXPECT_EQ(walk(to), (order{{1, true}, {3, true}, {4, false}, {2, false}}));
    EXPECT_TRUE(from.empty());
    to.erase_list_members();
}

} // namespace
