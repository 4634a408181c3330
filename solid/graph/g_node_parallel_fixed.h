#pragma once
// Which fixed geometry of a partition a plane-carrying geometry is parallel
// to: the first other fixed, not dragged geometry carrying a plane whose
// normal is parallel to this one's, walking the partition's geometry lists.

class KSV3_g_node;
class KSV3_partition;

// Null when none is, or when the geometry has no geometry value.
KSV3_g_node* KSV3_parallel_to_fixed(const KSV3_g_node& geometry, KSV3_partition& partition);
