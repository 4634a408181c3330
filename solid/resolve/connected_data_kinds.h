#pragma once
// Kinds of the connected-node walk used when statuses are settled.
// KSV3_not_consistent_data carries a not-consistent code to every node it
// reaches; KSV3_accuracy_data marks the geometry computed after a failed
// node (at the same depth or deeper) as computed from weak support.

#include "solid/graph/all_connected_data.h"
#include "solid/graph/node_status.h"

#include <cstdint>

class KSV3_not_consistent_data : public KSV3_all_connected_data {
public:
    KSV3_not_consistent_data(KSV3_ksv_globals* globals, KSV3_node_status code) : KSV3_all_connected_data(globals), m_code(code) {}
    void visit(KSV3_g_node& node) override;

private:
    KSV3_node_status m_code;
};

class KSV3_accuracy_data : public KSV3_all_connected_data {
public:
    KSV3_accuracy_data(KSV3_ksv_globals* globals, std::int32_t depth) : KSV3_all_connected_data(globals), m_depth(depth) {}
    void visit(KSV3_g_node& node) override;

private:
    std::int32_t m_depth; // of the failed node
};
