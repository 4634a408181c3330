#include "flat/utility/rxs_new_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An embeddable node: the base's destructor is protected.
struct link : RXS_new_listnode {
    ~link() override = default;
};

// An item that can be in two lists at once, through nodes a and b.
struct item {
    char name;
    link a;
    link b;
};

int offset_of_a()
{
    static item probe{};
    return static_cast<int>(reinterpret_cast<char*>(&probe.a) - reinterpret_cast<char*>(&probe));
}

int offset_of_b()
{
    static item probe{};
    return static_cast<int>(reinterpret_cast<char*>(&probe.b) - reinterpret_cast<char*>(&probe));
}

std::string forward(const RXS_new_list& list)
{
    std::string out;
    RXS_new_list_iter it(&list);
    for (it.first(); it.cur(); it.next())
        out += static_cast<item*>(it.cur())->name;
    return out;
}

std::string backward(const RXS_new_list& list)
{
    std::string out;
    RXS_new_list_iter it(&list);
    for (it.last(); it.cur(); --it)
        out += static_cast<item*>(it.cur())->name;
    return out;
}

struct items : ::testing::Test {
    item p{'P', {}, {}}, q{'Q', {}, {}}, r{'R', {}, {}}, s{'S', {}, {}}, t{'T', {}, {}}, x{'X', {}, {}};
    RXS_new_list list{offset_of_a()};

    void fill(std::initializer_list<item*> members)
    {
        for (item* m : members)
            list.append(m);
    }
};

TEST_F(items, ClosedAndOpenSingleItems)
{
    fill({&p});
    EXPECT_EQ(p.a.next_node(), &p.a);
    EXPECT_EQ(p.a.prev_node(), &p.a);
    EXPECT_EQ(list.stop(), &p);
    EXPECT_EQ(p.a.next(), &p);
    list.unlink(&p);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.contains(&p)); // unlink keeps the owner
    list.remove(&p);
    EXPECT_FALSE(list.contains(&p));
    EXPECT_FALSE(list.contains(nullptr));

    RXS_new_list line(offset_of_a());
    line.set_open(true);
    line.append(&q);
    EXPECT_EQ(q.a.next_node(), nullptr);
    EXPECT_EQ(q.a.prev_node(), nullptr);
    EXPECT_EQ(line.head(), &q);
    EXPECT_EQ(line.tail(), &q);
    EXPECT_EQ(line.stop(), nullptr);
    EXPECT_TRUE(line.is_open());
    EXPECT_EQ(line.count(), 1);
}

TEST_F(items, OpeningAndClosingKeepOrder)
{
    fill({&p, &q, &r});
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(r.a.next(), &p);
    list.set_open(true);
    EXPECT_EQ(forward(list), "PQR");
    EXPECT_EQ(r.a.next_node(), nullptr);
    EXPECT_EQ(p.a.prev_node(), nullptr);
    EXPECT_TRUE(list.check());
    list.set_open(false);
    EXPECT_EQ(r.a.next(), &p);
    EXPECT_EQ(p.a.prev(), &r);
    EXPECT_EQ(backward(list), "RQP");
    EXPECT_TRUE(list.check());
}

TEST_F(items, InsertionForms)
{
    list.insert(&p, nullptr);
    list.insert(&q, nullptr);
    EXPECT_EQ(forward(list), "PQ");
    list.insert(&r, list.head());
    EXPECT_EQ(forward(list), "RPQ");
    list.insert_after(&s, list.tail());
    EXPECT_EQ(list.tail(), &s);
    list.insert_after(&t, &p);
    list.insert_after(&x, nullptr);
    EXPECT_EQ(forward(list), "XRPTQS");
    EXPECT_EQ(backward(list), "SQTPRX");
    EXPECT_TRUE(list.check());

    RXS_new_list line(offset_of_a());
    line.set_open(true);
    item only{'O', {}, {}};
    line.insert_after(&only, nullptr);
    EXPECT_EQ(line.count(), 1);
    EXPECT_EQ(line.head(), &only);
    list.unlink_all_items(nullptr);
    line.unlink_all_items(nullptr);
}

TEST_F(items, RotateInvertAndMoves)
{
    fill({&p, &q, &r, &s});
    list.rotate(&r);
    EXPECT_EQ(forward(list), "RSPQ");
    list.invert();
    EXPECT_EQ(forward(list), "QPSR");
    EXPECT_TRUE(list.check());
    list.set_open(true);
    list.rotate(&s);
    EXPECT_EQ(forward(list), "QPSR");
    list.invert();
    EXPECT_EQ(forward(list), "RSPQ");
    RXS_new_list empty(offset_of_a());
    empty.invert();
    EXPECT_TRUE(empty.empty());

    s.a.move_to_head();
    EXPECT_EQ(forward(list), "SRPQ");
    s.a.move_to_tail();
    EXPECT_EQ(forward(list), "RPQS");
    EXPECT_TRUE(s.a.is_tail());
    EXPECT_TRUE(r.a.is_head());

    RXS_new_list other(offset_of_a());
    other.append(&x);
    RXS_new_list two(offset_of_a());
    list.unlink_all_items(nullptr);
    two.append(&p);
    two.append(&q);
    two.move_to_list(&other);
    EXPECT_EQ(forward(other), "QPX");
    EXPECT_TRUE(two.empty());

    // Node moves: before q's node, into a list at the same offset.
    r.a.move_to_list(&other, &q.a);
    EXPECT_EQ(forward(other), "RQPX");
    EXPECT_TRUE(r.a.is_head());
    t.a.move_to_list(&other, nullptr);
    EXPECT_EQ(forward(other), "RQPXT");
    t.a.move_to_list(nullptr, nullptr);
    EXPECT_EQ(t.a.owner(), nullptr);
    EXPECT_EQ(forward(other), "RQPX");
    other.unlink_all_items(nullptr);
}

TEST_F(items, IteratorRanges)
{
    fill({&p, &q, &r, &s, &t});
    RXS_new_list_iter it(&list, &q, &s);
    EXPECT_EQ(it.cur(), nullptr);
    std::string seen;
    for (it.first(); it.cur(); ++it)
        seen += static_cast<item*>(it.cur())->name;
    EXPECT_EQ(seen, "QRS");
    EXPECT_EQ(it.next().cur(), nullptr);
    it.first();
    EXPECT_EQ(it.prev().cur(), nullptr);
    it.set_range(&r, nullptr);
    EXPECT_EQ(static_cast<void*>(it.last()), &t);
    EXPECT_EQ(it.cur_node(), &t.a);
    EXPECT_TRUE(it.check());
    RXS_new_list_iter copy(it);
    EXPECT_EQ(copy.cur(), &t);
    RXS_new_list_iter none(nullptr, nullptr, nullptr);
    EXPECT_EQ(none.first().cur(), nullptr);
    RXS_new_list empty(offset_of_a());
    RXS_new_list_iter on_empty(&empty);
    EXPECT_EQ(on_empty.first().cur(), nullptr);
    EXPECT_EQ(empty.count(), 0);
    list.unlink_all_items(nullptr);
}

TEST_F(items, TwoListsShareAnItem)
{
    RXS_new_list second(offset_of_b());
    fill({&p, &q});
    second.append(&q);
    second.append(&r);
    EXPECT_TRUE(list.contains(&q));
    EXPECT_TRUE(second.contains(&q));
    list.remove(&q);
    EXPECT_FALSE(list.contains(&q));
    EXPECT_TRUE(second.contains(&q));
    EXPECT_EQ(forward(second), "QR");
    EXPECT_EQ(forward(list), "P");
    EXPECT_TRUE(second.check());
    list.unlink_all_items(nullptr);
}

int visited = 0;

TEST_F(items, BulkDetachAndDestruction)
{
    fill({&p, &q, &r});
    visited = 0;
    list.unlink_all_items([](void*) { ++visited; });
    EXPECT_EQ(visited, 3);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(q.a.owner(), nullptr);
    EXPECT_EQ(q.a.next_node(), nullptr);

    {
        RXS_new_list scoped(offset_of_a());
        scoped.append(&s);
        scoped.append(&t);
    }
    EXPECT_EQ(s.a.owner(), nullptr);
    EXPECT_EQ(t.a.prev_node(), nullptr);
}

// An item that is itself the node: erase deletes it whole.
struct owned : RXS_new_listnode {
    static inline int alive = 0;
    owned() { ++alive; }
    ~owned() override { --alive; }
};

TEST(NewList, EraseDeletesItems)
{
    RXS_new_list list(0);
    for (int i = 0; i < 3; ++i)
        list.append(new owned);
    EXPECT_EQ(owned::alive, 3);
    static_cast<owned*>(list.head())->erase();
    EXPECT_EQ(owned::alive, 2);
    EXPECT_EQ(list.count(), 2);
    list.erase_all_items(nullptr); // without a function nothing happens
    EXPECT_EQ(list.count(), 2);
    list.erase_all_items([](void* p) { static_cast<owned*>(p)->erase(); });
    EXPECT_EQ(owned::alive, 0);
    EXPECT_TRUE(list.empty());
}

} // namespace
