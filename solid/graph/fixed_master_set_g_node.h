#pragma once
// KSV3_fixed_master_set_g_node: the set that holds a partition's fixed geometry.

#include "solid/graph/g_node.h"

class KSV3_fixed_master_set_g_node : public KSV3_set_g_node {
public:
    using KSV3_set_g_node::KSV3_set_g_node;

    bool fixed_master_set() const noexcept override { return true; }
};
