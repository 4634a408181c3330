#include "flat/utility/ksv2_point_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Nodes reachable from the root, and the leaves' point counts in visiting order.
void walk(const ksv2_point_tree& tree, int node, int& reached, std::vector<int>& leaf_sizes)
{
    ++reached;
    const ksv2_point_tree_node& n = tree.nodes[node];
    if (n.first_child == 0) {
        leaf_sizes.push_back(n.last - n.first + 1);
        return;
    }
    EXPECT_EQ(tree.nodes[n.first_child].parent, node);
    EXPECT_EQ(tree.nodes[n.first_child].first, n.first);
    EXPECT_EQ(tree.nodes[n.second_child].last, n.last);
    EXPECT_EQ(tree.nodes[n.first_child].last + 1, tree.nodes[n.second_child].first);
    walk(tree, n.first_child, reached, leaf_sizes);
    walk(tree, n.second_child, reached, leaf_sizes);
}

TEST(PointTree, ShapeDependsOnTheCountOnly)
{
    struct Case {
        int n;
        int nodes;
    };
    // Every node of 3 or more points splits; leaves hold 1 or 2.
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 3}, Case{4, 3}, Case{5, 5}, Case{7, 7}, Case{8, 7},
                          Case{9, 9}, Case{100, 127}}) {
        std::vector<RXS_vec2> points;
        for (int i = 0; i < c.n; ++i)
            points.emplace_back(std::sin(i * 1.3) * 10, std::cos(i * 0.7) * 10);
        ksv2_point_tree tree;
        ksv2_point_tree_build(&tree, c.n, points.data());
        int reached = 0;
        std::vector<int> leaf_sizes;
        walk(tree, 0, reached, leaf_sizes);
        EXPECT_EQ(reached, tree.node_count) << c.n;
        EXPECT_EQ(tree.node_count, c.nodes) << c.n;
        for (int size : leaf_sizes) {
            EXPECT_GE(size, 1);
            EXPECT_LE(size, 2);
        }
        std::vector<int> order(tree.order, tree.order + c.n);
        std::sort(order.begin(), order.end());
        for (int i = 0; i < c.n; ++i)
            EXPECT_EQ(order[i], i);
    }
    // Three points: leaves of two and one.
    const RXS_vec2 three[3] = {{5, 0}, {1, 0}, {3, 0}};
    ksv2_point_tree tree;
    ksv2_point_tree_build(&tree, 3, three);
    EXPECT_EQ(tree.nodes[1].last - tree.nodes[1].first + 1, 2);
    EXPECT_EQ(tree.nodes[2].last - tree.nodes[2].first + 1, 1);
    EXPECT_EQ(tree.order[2], 0); // the point with the largest x
    EXPECT_EQ(tree.nodes[1].upper.x, 3.0);
    EXPECT_EQ(tree.nodes[2].lower.x, 3.0);
}

TEST(PointTree, NearLineMatchesBruteForce)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-100, 100);
    std::vector<RXS_vec2> points(2000);
    for (RXS_vec2& p : points)
        p = RXS_vec2(coordinate(random), coordinate(random));
    ksv2_point_tree tree;
    ksv2_point_tree_build(&tree, static_cast<int>(points.size()), points.data());
    std::vector<int> result(points.size());
    for (int query = 0; query < 20; ++query) {
        const RXS_vec2 p(coordinate(random), coordinate(random));
        const double angle = coordinate(random);
        const RXS_vec2 d(std::cos(angle), std::sin(angle));
        const double t = 3.0;
        const int n = ksv2_point_tree_near_line(&tree, p, d, t, result.data());
        std::vector<std::pair<double, int>> expected;
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            const double distance = std::abs((points[i].x - p.x) * d.y - (points[i].y - p.y) * d.x);
            if (distance <= t)
                expected.emplace_back(distance, i);
        }
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(n, static_cast<int>(expected.size()));
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(result[i], expected[i].second);
            EXPECT_EQ(tree.distances[i], expected[i].first);
        }
    }
}

TEST(PointTree, EdgesOfTheBand)
{
    const double nan = std::nan("");
    const RXS_vec2 points[] = {{0, 1}, {4, 1}, {2, 1}, {1, nan}, {3, 1.5}, {5, 0.25}};
    ksv2_point_tree tree;
    ksv2_point_tree_build(&tree, 6, points);
    int result[6];
    // The x axis with t = 1: distance exactly 1 is found, NaN never; equal distances keep the walk order.
    const int n = ksv2_point_tree_near_line(&tree, {0, 0}, {1, 0}, 1.0, result);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(result[0], 5);
    std::vector<int> equal(result + 1, result + 4);
    std::sort(equal.begin(), equal.end());
    EXPECT_EQ(equal, (std::vector<int>{0, 1, 2}));
    // A direction of length 2 doubles every distance: the band halves.
    EXPECT_EQ(ksv2_point_tree_near_line(&tree, {0, 0}, {2, 0}, 1.0, result), 1);
    EXPECT_EQ(result[0], 5);

    // Three points at equal distance: the second child (largest x) is visited first.
    const RXS_vec2 row[] = {{1, 1}, {5, 1}, {3, 1}};
    ksv2_point_tree small;
    ksv2_point_tree_build(&small, 3, row);
    ASSERT_EQ(ksv2_point_tree_near_line(&small, {0, 0}, {1, 0}, 2.0, result), 3);
    EXPECT_EQ(result[0], 1);
    EXPECT_EQ(result[1], 0);
    EXPECT_EQ(result[2], 2);

    ksv2_point_tree empty;
    ksv2_point_tree_build(&empty, 0, nullptr);
    EXPECT_EQ(empty.nodes, nullptr);
    EXPECT_EQ(ksv2_point_tree_near_line(&empty, {0, 0}, {1, 0}, 1.0, result), 0);
    ksv2_point_tree_free(&small);
    EXPECT_EQ(small.nodes, nullptr);
}

TEST(PointTree, SelectionAndSorting)
{
    const double keys[] = {5, 3, 9, 1, 7, 3, 8, 2, 6, 4};
    for (int k = 0; k < 10; ++k) {
        int indices[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        ksv2_select_by_key(k, indices, 10, keys);
        std::vector<double> sorted(keys, keys + 10);
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(keys[indices[k]], sorted[k]) << k;
        for (int i = 0; i < 10; ++i) {
            if (i < k) {
                EXPECT_LE(keys[indices[i]], keys[indices[k]]);
            }
            if (i > k) {
                EXPECT_GE(keys[indices[i]], keys[indices[k]]);
            }
        }
    }
    int indices[] = {10, 11, 12, 13, 14};
    double sort_keys[] = {2, 1, 2, 0, 1};
    ksv2_sort_by_key(5, indices, sort_keys);
    EXPECT_EQ((std::vector<int>(indices, indices + 5)), (std::vector<int>{13, 11, 14, 10, 12})); // stable
    EXPECT_EQ((std::vector<double>(sort_keys, sort_keys + 5)), (std::vector<double>{0, 1, 1, 2, 2}));
}

} // namespace
