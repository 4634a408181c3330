#pragma once
// The end records the validity checks read, taken from the geometry nodes
// of a proposed dimension, and the records a new dimension keeps of them.

#include "solid/api/dimension_validity_checks.h"

#include <memory>

class KSV3_basic_g_node;
class KSV3_d_node;
struct KSV3_dim_end;

// One end as the checks see it: the node's geometry view (its gnode, else
// its set view; null for other kinds), the host's pointer, the geometry's
// frustum and the facts the type rules read.
KSV3_check_end KSV3_check_end_of(KSV3_basic_g_node& node);

// Hands the dimension's data the records of its two ends.
void KSV3_keep_dimension_ends(KSV3_d_node& node, std::unique_ptr<KSV3_dim_end> (&ends)[2]);
