#include "solid/foundation/lehmer_random.h"
#include "solid/foundation/node.h"
#include "solid/foundation/node_list.h"
#include "test_globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class counting_list : public KSV3_node_list {
public:
    void node_removed(KSV3_node*) override { ++removed; }
    int removed = 0;
};

class numbered_node : public KSV3_node {
public:
    numbered_node(KSV3_node_list* list, char name, KSV3_node* position = nullptr)
        : KSV3_node(list, position), name(name), number(name)
    {
    }
    ~numbered_node() override { ++destroyed; }
    std::int32_t creation_number() const override { return number; }
    void set_creation_number(std::int32_t n) override { number = n; }
    char name;
    std::int32_t number;
    static int destroyed;
};
int numbered_node::destroyed = 0;

std::string order(const KSV3_node_list& list)
{
    std::string names;
    for (KSV3_node_iter it(&list); it.cur() != nullptr; it.next())
        names += static_cast<numbered_node*>(it.cur())->name;
    // Walking backwards from the tail must give the same ring.
    std::string backwards;
    if (list.head() != nullptr) {
        KSV3_node* node = list.head()->last();
        for (int i = 0; i < list.count(); ++i, node = node->last())
            backwards.insert(backwards.begin(), static_cast<numbered_node*>(node)->name);
    }
    EXPECT_EQ(names, backwards);
    EXPECT_EQ(static_cast<int>(names.size()), list.count());
    EXPECT_TRUE(list.check());
    return names;
}

struct four_nodes : ::testing::Test {
    // Built as c, b, d, a from head.
    void SetUp() override
    {
        a = new numbered_node(&list, 'a');
        b = new numbered_node(&list, 'b');
        c = new numbered_node(&list, 'c');
        d = new numbered_node(&list, 'd', a);
    }
    void TearDown() override
    {
        list.erase_list_members();
        other.erase_list_members();
    }
    counting_list list, other;
    numbered_node *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(four_nodes, ConstructionLinksAtHeadOrBeforeThePosition)
{
    EXPECT_EQ(order(list), "cbda");
    EXPECT_EQ(list.index(c), 1);
    EXPECT_EQ(list.index(a), 4);
    EXPECT_EQ(d->list_index(), 3);
    EXPECT_EQ(list.index(nullptr), 0);
    EXPECT_EQ(other.index(a), 0);
    EXPECT_EQ(a->owner(), &list);
    EXPECT_TRUE(a->check());
}

TEST_F(four_nodes, MovesWithinTheListReportEachRemoval)
{
    c->move_to_tail();
    EXPECT_EQ(order(list), "bdac");
    c->move_to_head();
    EXPECT_EQ(order(list), "cbda");
    a->move_to_head();
    EXPECT_EQ(order(list), "acbd");
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.removed, 3);
}

TEST_F(four_nodes, MoveWholeListReversesOntoTheOtherFront)
{
    numbered_node* e = new numbered_node(&other, 'e');
    list.move_to_list(&other);
    EXPECT_EQ(order(other), "adbce");
    EXPECT_EQ(order(list), "");
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.removed, 4);
    EXPECT_EQ(e->owner(), &other);
    other.move_to_list(&other);
    EXPECT_EQ(order(other), "adbce");
}

TEST_F(four_nodes, MoveSingleNodeToOtherListOrPosition)
{
    b->move_to_list(&other);
    EXPECT_EQ(order(list), "cda");
    EXPECT_EQ(order(other), "b");
    d->move_to_list(&other, b); // before the head: the new tail
    EXPECT_EQ(order(other), "bd");
    EXPECT_EQ(d->owner(), &other);
    a->move_to_list(&list); // already there, no position: nothing happens
    EXPECT_EQ(order(list), "ca");
    EXPECT_EQ(list.removed, 2);
    a->move_to_list(&list, c); // within the list, before the head c
    EXPECT_EQ(order(list), "ca");
    EXPECT_EQ(list.removed, 3);
}

TEST_F(four_nodes, RemoveAndInsertAgain)
{
    d->remove_node();
    EXPECT_EQ(order(list), "cba");
    EXPECT_EQ(list.removed, 1);
    d->insert();
    EXPECT_EQ(order(list), "dcba");
    c->remove_node();
    c->insert(a);
    EXPECT_EQ(order(list), "dbca");
    c->remove_node();
    c->insert_after(a);
    EXPECT_EQ(order(list), "dbac");
}

TEST_F(four_nodes, EraseDeletesAndUnlinks)
{
    const int before = numbered_node::destroyed;
    d->erase();
    EXPECT_EQ(numbered_node::destroyed, before + 1);
    EXPECT_EQ(order(list), "cba");
    list.erase_list_members();
    EXPECT_EQ(numbered_node::destroyed, before + 4);
    EXPECT_EQ(list.head(), nullptr);
    EXPECT_EQ(list.count(), 0);
}

TEST(NodeList, SingleNodeRing)
{
    counting_list list;
    numbered_node* only = new numbered_node(&list, 'x');
    EXPECT_EQ(only->next(), only);
    EXPECT_EQ(only->last(), only);
    only->move_to_tail();
    EXPECT_EQ(order(list), "x");
    only->erase();
    EXPECT_EQ(list.head(), nullptr);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.index(nullptr), 0);
}

TEST(NodeIter, NullListAndRestart)
{
    KSV3_node_iter none(nullptr);
    EXPECT_EQ(none.cur(), nullptr);
    EXPECT_FALSE(none.check());
    counting_list list;
    numbered_node* a = new numbered_node(&list, 'a');
    numbered_node* b = new numbered_node(&list, 'b');
    KSV3_node_iter it(&list);
    EXPECT_EQ(it.cur(), b);
    ++it;
    EXPECT_EQ(it.cur(), a);
    ++it;
    EXPECT_EQ(it.cur(), nullptr);
    EXPECT_TRUE(it.check());
    it.first();
    EXPECT_EQ(static_cast<KSV3_node*>(it), b);
    list.erase_list_members();
}

TEST(NodeList, ShuffleFollowsTheGraphGenerator)
{
    test_support::test_globals globals;
    counting_list list;
    std::vector<numbered_node*> nodes;
    for (char name : std::string("abcdef"))
        nodes.push_back(new numbered_node(&list, name));
    const std::string before = order(list); // fedcba

    // The same draws, done by hand: the unseeded state seeds on first use.
    std::int32_t state = -1;
    std::string expected = before;
    for (int k = 6; k >= 1; --k)
        std::swap(expected[static_cast<std::size_t>(KSV3_random_index(&state, k))],
                  expected[static_cast<std::size_t>(k - 1)]);
    std::string expected_numbers = expected;
    for (int k = 6; k >= 1; --k)
        std::swap(expected_numbers[static_cast<std::size_t>(k - 1)],
                  expected_numbers[static_cast<std::size_t>(KSV3_random_index(&state, k))]);

    list.shuffle(&globals, true);
    EXPECT_EQ(order(list), expected);
    EXPECT_EQ(*globals.graph.random_state(), state);
    std::string numbers;
    for (KSV3_node_iter it(&list); it.cur() != nullptr; it.next())
        numbers += static_cast<char>(it->creation_number());
    EXPECT_EQ(numbers, expected_numbers);
    list.erase_list_members();
}

TEST(NodeList, ShuffleOfOneNodeDrawsNothing)
{
    test_support::test_globals globals;
    counting_list list;
    new numbered_node(&list, 'a');
    list.shuffle(&globals, true);
    EXPECT_EQ(order(list), "a");
    EXPECT_EQ(*globals.graph.random_state(), -1);
    list.erase_list_members();
}

TEST(NodeList, ZeroClearsDefaultFlagsAndIntegers)
{
    test_support::test_globals globals;
    counting_list list;
    numbered_node* a = new numbered_node(&list, 'a');
    KSV3_flag_controller second(1, KSV3_FLAG_SET_SECOND);
    KSV3_auto_flag mark(&globals);
    KSV3_auto_flag other_word(&second);
    a->set_flag(mark);
    a->set_flag(other_word);
    a->set_int(&globals, 5);
    a->increment_int(&globals);
    EXPECT_EQ(a->int_value(&globals), 6);
    list.zero(&globals);
    EXPECT_FALSE(a->flag(mark));
    EXPECT_TRUE(a->flag(other_word));
    EXPECT_EQ(a->int_value(&globals), 0);
    list.erase_list_members();
}

} // namespace
