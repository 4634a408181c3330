#pragma once
// A two-dimensional search tree over a fixed set of points that finds, nearest
// first, the points within a distance of a line. Every node of three or more
// points is split at the median of one coordinate, alternating x and y; leaves
// hold one or two points. Cells partition the plane (they are not tight bounds),
// and a query visits only the cells that the band around the line crosses.

#include "flat/utility/rxs_vec2.h"

struct ksv2_point_tree_node {
    int parent = 0;      // 0 for the root
    int first_child = 0; // both children 0 in a leaf
    int second_child = 0;
    int first = 0; // inclusive range in the order array
    int last = -1;
    RXS_vec2 lower; // the cell's corners
    RXS_vec2 upper;
};

struct ksv2_point_tree {
    ksv2_point_tree() = default;
    ksv2_point_tree(const ksv2_point_tree&) = delete;
    ksv2_point_tree& operator=(const ksv2_point_tree&) = delete;
    ~ksv2_point_tree();

    int n = 0;
    const RXS_vec2* points = nullptr;      // the caller's; unchanged while the tree is used
    ksv2_point_tree_node* nodes = nullptr; // owned
    int node_count = 0;
    int* order = nullptr;        // owned: point indices, each node's points contiguous
    double* distances = nullptr; // owned: a query's scratch space
};

void ksv2_point_tree_build(ksv2_point_tree* tree, int n, const RXS_vec2* points);
// Indices of the points within t of the line through p along d (|d| = 1 expected:
// distances are |(v − p) × d|), nearest first; result needs room for n indices.
int ksv2_point_tree_near_line(ksv2_point_tree* tree, const RXS_vec2& p, const RXS_vec2& d, double t, int* result);
void ksv2_point_tree_free(ksv2_point_tree* tree);
// Rearranges indices so that the one of rank k by keys[index] is at position k,
// with no greater key before it and no smaller key after it.
void ksv2_select_by_key(int k, int* indices, int m, const double* keys);
// Sorts indices and their parallel keys together by increasing key; stable.
void ksv2_sort_by_key(int m, int* indices, double* keys);
