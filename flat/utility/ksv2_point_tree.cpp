#include "flat/utility/ksv2_point_tree.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The root cell: the whole plane for any coordinates a sketch can hold.
constexpr double plane_extent = 1e30;
// One stack entry per tree level: ample for any 32-bit point count.
constexpr int max_depth = 64;

// Nodes of the tree that splits every node of 3 or more points and keeps 1 or 2 per leaf.
int node_count_for(int n)
{
    long long b = 1;
    while (b <= n)
        b *= 2;
    const long long count = std::min(b, 2LL * n - b / 2) - 1;
    return static_cast<int>(std::max(count, 1LL));
}

struct work_item {
    int node;
    int axis; // 0 x, 1 y
};

} // namespace

ksv2_point_tree::~ksv2_point_tree()
{
    ksv2_point_tree_free(this);
}

void ksv2_select_by_key(int k, int* indices, int m, const double* keys)
{
    const auto key = [&](int i) { return keys[indices[i]]; };
    const auto swap = [&](int i, int j) { std::swap(indices[i], indices[j]); };
    int left = 0;
    int right = m - 1;
    while (right > left + 1) {
        // Median of three at left, left + 1 and right; it becomes the pivot.
        swap((left + right) / 2, left + 1);
        if (key(left) > key(right))
            swap(left, right);
        if (key(left + 1) > key(right))
            swap(left + 1, right);
        if (key(left) > key(left + 1))
            swap(left, left + 1);
        int i = left + 1;
        int j = right;
        const int a = indices[left + 1];
        const double pivot = keys[a];
        for (;;) {
            do
                ++i;
            while (key(i) < pivot);
            do
                --j;
            while (key(j) > pivot);
            if (j < i)
                break;
            swap(i, j);
        }
        indices[left + 1] = indices[j];
        indices[j] = a;
        if (j >= k)
            right = j - 1;
        if (j <= k)
            left = i;
    }
    if (right == left + 1 && key(right) < key(left))
        swap(left, right);
}

void ksv2_sort_by_key(int m, int* indices, double* keys)
{
    for (int i = 1; i < m; ++i) {
        const int index = indices[i];
        const double key = keys[i];
        int j = i;
        for (; j > 0 && keys[j - 1] > key; --j) {
            indices[j] = indices[j - 1];
            keys[j] = keys[j - 1];
        }
        indices[j] = index;
        keys[j] = key;
    }
}

void ksv2_point_tree_build(ksv2_point_tree* tree, int n, const RXS_vec2* points)
{
    ksv2_point_tree_free(tree);
    tree->n = n;
    tree->points = points;
    if (n == 0)
        return;
    tree->node_count = node_count_for(n);
    tree->nodes = new ksv2_point_tree_node[tree->node_count];
    tree->order = new int[n];
    tree->distances = new double[n];
    for (int i = 0; i < n; ++i)
        tree->order[i] = i;
    std::vector<double> coordinates(2 * static_cast<std::size_t>(n)); // all x, then all y
    for (int i = 0; i < n; ++i) {
        coordinates[i] = points[i].x;
        coordinates[n + i] = points[i].y;
    }
    ksv2_point_tree_node& root = tree->nodes[0];
    root.first = 0;
    root.last = n - 1;
    root.lower = RXS_vec2(-plane_extent, -plane_extent);
    root.upper = RXS_vec2(plane_extent, plane_extent);
    if (tree->node_count <= 2)
        return;

    work_item stack[max_depth];
    int top = 0;
    stack[0] = {0, 0};
    int next_free = 1;
    while (top >= 0) {
        const work_item item = stack[top];
        ksv2_point_tree_node& node = tree->nodes[item.node];
        const int first = node.first, last = node.last;
        const int m = last - first + 1;
        const int h = (last - first) / 2;
        const double* keys = coordinates.data() + static_cast<std::size_t>(item.axis) * n;
        ksv2_select_by_key(h, tree->order + first, m, keys);
        const double split = keys[tree->order[first + h]];

        const int a = next_free++;
        const int b = next_free++;
        ksv2_point_tree_node& lo = tree->nodes[a];
        ksv2_point_tree_node& hi = tree->nodes[b];
        lo.parent = hi.parent = item.node;
        lo.first = first;
        lo.last = first + h;
        hi.first = first + h + 1;
        hi.last = last;
        lo.lower = hi.lower = node.lower;
        lo.upper = hi.upper = node.upper;
        (item.axis == 0 ? lo.upper.x : lo.upper.y) = split;
        (item.axis == 0 ? hi.lower.x : hi.lower.y) = split;
        node.first_child = a;
        node.second_child = b;

        const int other_axis = 1 - item.axis;
        if (h > 1)
            stack[top] = {a, other_axis}; // the first child has 3 or more points
        else
            --top;
        if (m - h > 3)
            stack[++top] = {b, other_axis};
    }
}

int ksv2_point_tree_near_line(ksv2_point_tree* tree, const RXS_vec2& p, const RXS_vec2& d, double t, int* result)
{
    if (tree->n == 0)
        return 0;
    int count = 0;
    int stack[max_depth];
    int top = 0;
    stack[0] = 0;
    while (top >= 0) {
        const ksv2_point_tree_node& node = tree->nodes[stack[top--]];
        const RXS_vec2 corners[4] = {
            node.lower, {node.upper.x, node.lower.y}, node.upper, {node.lower.x, node.upper.y}};
        int below = 0, above = 0;
        for (const RXS_vec2& c : corners) {
            const double s = (c - p) * d;
            below += s < -t;
            above += s > t;
        }
        if (below == 4 || above == 4)
            continue; // the band misses the cell
        if (node.first_child != 0) {
            stack[++top] = node.first_child;
            stack[++top] = node.second_child; // visited first
            continue;
        }
        for (int i = node.first; i <= node.last; ++i) {
            const int index = tree->order[i];
            const double distance = std::abs((tree->points[index] - p) * d);
            if (distance <= t) {
                result[count] = index;
                tree->distances[count] = distance;
                ++count;
            }
        }
    }
    ksv2_sort_by_key(count, result, tree->distances);
    return count;
}

void ksv2_point_tree_free(ksv2_point_tree* tree)
{
    delete[] tree->nodes;
    delete[] tree->order;
    delete[] tree->distances;
    tree->nodes = nullptr;
    tree->order = nullptr;
    tree->distances = nullptr;
    tree->node_count = 0;
}
