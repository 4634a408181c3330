#pragma once
// KSV3_all_connected_data: the visitor of a walk over every geometry node
// connected to a start node through its links, each node once. A kind
// decides what a visit does, which links are crossed and when the walk ends.
// KSV3_not_consistent_data carries a not-consistent code to every node it
// reaches; KSV3_accuracy_data marks the geometry computed after a failed
// node (at the same depth or deeper) as computed from weak support.

#include "solid/graph/node_status.h"

#include <cstdint>

class KSV3_g_node;
class KSV3_h_node;

class KSV3_all_connected_data {
public:
    KSV3_all_connected_data() = default;
    KSV3_all_connected_data(const KSV3_all_connected_data&) = delete;
    KSV3_all_connected_data& operator=(const KSV3_all_connected_data&) = delete;
    virtual ~KSV3_all_connected_data() = default;

    virtual void visit(KSV3_g_node& node) = 0;
    // Whether the walk crosses link; every link by default.
    virtual bool follow(const KSV3_h_node& link) const;
    // Whether the walk stops now; never by default.
    virtual bool done() const { return false; }
};

class KSV3_not_consistent_data : public KSV3_all_connected_data {
public:
    explicit KSV3_not_consistent_data(KSV3_node_status code) noexcept : m_code(code) {}
    void visit(KSV3_g_node& node) override;

private:
    KSV3_node_status m_code;
};

class KSV3_accuracy_data : public KSV3_all_connected_data {
public:
    explicit KSV3_accuracy_data(std::int32_t depth) noexcept : m_depth(depth) {}
    void visit(KSV3_g_node& node) override;

private:
    std::int32_t m_depth; // of the failed node
};
