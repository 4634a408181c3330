#include "flat/utility/rxs_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int destroyed = 0;

struct named : RXS_listnode {
    char name;
    named(RXS_list* list, RXS_listnode* before, char n) : RXS_listnode(list, before), name(n) {}
    ~named() override { ++destroyed; }
};

std::string order(const RXS_list& list)
{
    std::string out;
    for (RXS_list_iter it(&list); it.cur(); ++it)
        out += static_cast<named*>(it.cur())->name;
    return out;
}

// Builds the list P, Q, R (each new node before the head ends last).
struct pqr : ::testing::Test {
    RXS_list list;
    named* p = new named(&list, nullptr, 'P');
    named* q = new named(&list, list.head(), 'Q');
    named* r = new named(&list, list.head(), 'R');
    void TearDown() override
    {
        EXPECT_TRUE(list.check());
        while (list.head())
            list.head()->erase();
    }
};

TEST_F(pqr, BuildingBeforeTheHeadAppends)
{
    EXPECT_EQ(order(list), "PQR");
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.tail(), r);
    EXPECT_TRUE(p->is_head());
    EXPECT_TRUE(r->is_tail());
    EXPECT_EQ(r->next(), p);
    EXPECT_EQ(p->prev(), r);
    new named(&list, nullptr, 'S'); // without before: the new head
    EXPECT_EQ(order(list), "SPQR");
    new named(nullptr, q, 'T'); // before q, in q's list
    EXPECT_EQ(order(list), "SPTQR");
}

TEST_F(pqr, MovesWithinTheList)
{
    p->move_to_tail();
    EXPECT_EQ(order(list), "QRP");
    p->move_to_head();
    EXPECT_EQ(order(list), "PQR");
    r->move_to_head();
    EXPECT_EQ(order(list), "RPQ");
    q->unlink();
    EXPECT_EQ(order(list), "RP");
    q->insert(p);
    EXPECT_EQ(order(list), "RQP");
    destroyed = 0;
    q->erase();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(order(list), "RP");
}

TEST_F(pqr, MovesBetweenLists)
{
    RXS_list other;
    named* x = new named(&other, nullptr, 'X');
    list.move_to_list(&other);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(order(other), "XPQR");
    EXPECT_EQ(p->owner(), &other);
    EXPECT_TRUE(other.check());
    other.move_to_list(&other);
    EXPECT_EQ(order(other), "XPQR");

    RXS_list empty_target;
    q->move_to_list(&empty_target, nullptr);
    EXPECT_EQ(order(empty_target), "Q");
    r->move_to_list(&empty_target, nullptr);
    EXPECT_EQ(order(empty_target), "RQ");
    x->move_to_list(nullptr, q);
    EXPECT_EQ(order(empty_target), "RXQ");
    EXPECT_EQ(x->owner(), &empty_target);
    empty_target.move_to_list(&list);
    other.move_to_list(&list);
    EXPECT_EQ(order(list), "RXQP");
}

TEST(List, EmptyAndSingle)
{
    RXS_list list;
    EXPECT_EQ(list.tail(), nullptr);
    EXPECT_EQ(list.count(), 0);
    RXS_list_iter it(&list);
    EXPECT_EQ(it.cur(), nullptr);
    EXPECT_TRUE(it.check());
    named* only = new named(&list, nullptr, 'A');
    EXPECT_EQ(only->next(), only);
    EXPECT_EQ(only->prev(), only);
    EXPECT_EQ(list.tail(), only);
    RXS_list_iter walk(&list);
    EXPECT_EQ(walk.cur(), only);
    EXPECT_TRUE(walk.check());
    EXPECT_EQ(walk.next().cur(), nullptr);
    EXPECT_EQ(walk.next().cur(), nullptr);
    EXPECT_EQ(walk.first().cur(), only);
    only->unlink();
    EXPECT_TRUE(list.empty());
    only->insert(nullptr);
    EXPECT_EQ(list.head(), only);
    only->erase();
    EXPECT_TRUE(list.empty());
}

TEST(List, ChecksFindBrokenLinks)
{
    RXS_list list;
    RXS_list other;
    named* a = new named(&list, nullptr, 'A');
    named* b = new named(&list, a, 'B');
    EXPECT_TRUE(list.check());
    b->unlink(); // b keeps its stale links
    EXPECT_FALSE(b->check());
    EXPECT_TRUE(list.check());
    b->insert(a);
    RXS_list_iter it(&other);
    EXPECT_TRUE(it.check());
    b->erase();
    a->erase();
}

} // namespace
