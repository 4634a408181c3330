#pragma once
// A debug transmit writer run over nodes of the test's choosing, as a derived
// writer is, and a graph that reports itself initialised and computed.

#include "solid/journal/debug_xmt.h"
#include "solid/journal/transmit_graph.h"

#include <cstdint>

namespace journal_test {

class chosen_nodes_writer : public KSV3_debug_xmt {
public:
    using KSV3_debug_xmt::KSV3_debug_xmt;
    using KSV3_debug_xmt::write;
};

class evaluated_graph : public KSV3_transmit_graph {
public:
    bool initialised() const override { return true; }
    bool computed() const override { return true; }
    void behaviour_version(std::int32_t&, std::int32_t&, std::int32_t&) const override {}
};

} // namespace journal_test
