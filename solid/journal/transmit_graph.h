#pragma once
// KSV3_transmit_graph: what the debug transmit writer's header and internal
// system record read of the graph and its system. The graph answers it.

#include <cstdint>

class KSV3_transmit_graph {
public:
    virtual ~KSV3_transmit_graph() = default;
    // Every partition reports itself initialised.
    virtual bool initialised() const = 0;
    // An evaluation has run.
    virtual bool computed() const = 0;
    // The system's behaviour version triple.
    virtual void behaviour_version(std::int32_t& major, std::int32_t& minor, std::int32_t& patch) const = 0;
};
