#include "solid/foundation/sign_elt.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Members visited walking the ring once from element e.
std::set<const KSV3_eq_elt*> ring_of(KSV3_eq_elt& e, int& steps)
{
    std::set<const KSV3_eq_elt*> seen;
    steps = 0;
    KSV3_eq_elt* p = &e;
    do {
        seen.insert(p);
        p = p->ring_next();
        ++steps;
    } while (p != &e && steps < 100);
    return seen;
}

TEST(SignElt, RelationsFollowJoins)
{
    KSV3_sign_elt a, b, c;
    EXPECT_EQ(a.relation(b), 0);
    a.join(b, +1);
    EXPECT_EQ(a.relation(b), 1);
    b.join(c, -1);
    EXPECT_EQ(a.relation(c), -1);
    EXPECT_EQ(c.relation(a), -1);
    EXPECT_EQ(b.relation(c), -1);
    // Joining inside one class changes nothing, whatever the relation.
    a.join(c, +1);
    EXPECT_EQ(a.relation(c), -1);
    a.join(b, 0);
    EXPECT_EQ(a.relation(b), 1);
}

TEST(SignElt, SignsSurviveDeepTreesAndCompression)
{
    // Elements with alternating relations to their neighbour along a chain:
    // element i has effective sign (-1)^i relative to element 0. Joins are
    // made pairwise in a tree pattern so that roots sit on several levels.
    std::vector<KSV3_sign_elt> e(16);
    for (int width = 1; width < 16; width *= 2)
        for (int i = 0; i + width < 16; i += 2 * width)
            e[i + width].join(e[i + width - 1], -1);
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j)
            EXPECT_EQ(e[i].relation(e[j]), ((i + j) % 2 == 0) ? 1 : -1) << i << ", " << j;
    KSV3_eq_elt* root = e[0].find();
    EXPECT_EQ(root->size(), 16);
    EXPECT_EQ(static_cast<KSV3_sign_elt*>(root)->sign(), 1);
    for (auto& x : e) {
        x.find();
        EXPECT_TRUE(&x == root || x.near_root() == root);
    }
}

TEST(SignElt, MergeUnitesBySizeAndSplicesRings)
{
    KSV3_eq_elt e[5];
    e[0].merge(e[1]); // class of 2
    e[2].merge(e[3]);
    e[3].merge(e[4]); // class of 3
    KSV3_eq_elt* small_root = e[0].find();
    KSV3_eq_elt* large_root = e[2].find();
    e[0].merge(e[4]);
    EXPECT_EQ(large_root->size(), 5);
    EXPECT_EQ(small_root->size(), 0);
    EXPECT_FALSE(small_root->is_root());
    for (auto& x : e) {
        EXPECT_EQ(x.find(), large_root);
        int steps = 0;
        EXPECT_EQ(ring_of(x, steps).size(), 5u);
        EXPECT_EQ(steps, 5);
    }
}

TEST(SignElt, EqualSizesMakeTheCallersRootTheChild)
{
    KSV3_eq_elt a, b;
    a.merge(b);
    EXPECT_FALSE(a.is_root());
    EXPECT_TRUE(b.is_root());
    EXPECT_EQ(a.find(), &b);
}

// Records each re-hanging, to check that path compression hangs parents first.
class recording_elt : public KSV3_eq_elt {
public:
    explicit recording_elt(std::vector<const recording_elt*>* log) : log_(log) {}
    void parent_changed(KSV3_eq_elt* old_parent, KSV3_eq_elt*) override
    {
        if (old_parent)
            log_->push_back(this);
    }

private:
    std::vector<const recording_elt*>* log_;
};

TEST(SignElt, CompressionHangsParentsFirst)
{
    std::vector<const recording_elt*> log;
    std::vector<std::unique_ptr<recording_elt>> elements;
    for (int i = 0; i < 8; ++i)
        elements.push_back(std::make_unique<recording_elt>(&log));
    auto e = [&](int i) -> recording_elt& { return *elements[i]; };
    // Build a path of depth 3 below e(7): merge equal classes pairwise.
    e(0).merge(e(1)); // 0 under 1
    e(2).merge(e(3)); // 2 under 3
    e(1).merge(e(3)); // 1 under 3
    e(4).merge(e(5));
    e(6).merge(e(7));
    e(5).merge(e(7)); // 5 under 7
    log.clear();
    e(3).merge(e(7)); // 3 under 7: e(0) is now 0 -> 1 -> 3 -> 7
    ASSERT_TRUE(log.empty());
    e(0).find();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], &e(1));
    EXPECT_EQ(log[1], &e(0));
}

} // namespace
