#pragma once
// KSV3_curve_length_star: the star that ties the end bonds of a curve-length
// dimension to its curve. Least form: it names itself as such; its own
// behaviour belongs to the dimension-data side of the solver.

#include "solid/graph/star_node.h"

class KSV3_curve_length_star : public KSV3_star_node {
public:
    using KSV3_star_node::KSV3_star_node;

    KSV3_curve_length_star* curve_length_star() override { return this; }
};
