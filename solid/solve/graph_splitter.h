#pragma once
// The graph splitter: divides a partition's nodes into connected components.
// Geometry nodes are connected through the dimensions between them (their
// ends and third node); a dimension goes with the geometry it joins.

#include <cstdint>
#include <vector>

class KSV3_basic_g_node;
class KSV3_d_node;
class KSV3_partition;

// One connected component, numbered from 1 in the order found.
struct KSV3_proto_graph {
    std::int32_t number = 0;
    std::vector<KSV3_basic_g_node*> geometry;
    std::vector<KSV3_d_node*> dimensions;

    std::int32_t n_vertices() const noexcept { return static_cast<std::int32_t>(geometry.size() + dimensions.size()); }
};

// The components of the partition's geometry and dimension nodes: geometry
// in the order of its unknown then dormant list, each component grown from
// the first geometry not yet reached.
std::vector<KSV3_proto_graph> KSV3_split_graph(const KSV3_partition& partition);
