#pragma once
// KSV3_rigid_star_node: a star whose member geometries are held rigidly to
// one another through its centre. The star kinds that need more than the
// plain star (symmetry stars) derive from it.

#include "solid/graph/star_node.h"

class KSV3_rigid_star_node : public KSV3_star_node {
public:
    using KSV3_star_node::KSV3_star_node;
};
