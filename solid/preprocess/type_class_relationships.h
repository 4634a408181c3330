#pragma once
// Relationships between the type classes of two geometry nodes in one
// component each. This is the least form the relation queries of the nodes
// ask for until type classes keep relationship lists: a relationship is seen
// through the effectively active dimensions of the two nodes whose far
// geometry is in the other node's class of that component.

#include <cstdint>

class KSV3_g_node;

// The types-table kind of the classes compared: the partition's own kind, or
// the local (set) kind.
enum class KSV3_class_scope { partition, local };

// An angle relationship (an angle dimension that does not hold them
// perpendicular) joins a's and b's direction classes.
bool KSV3_direction_classes_angled(const KSV3_g_node& a, const KSV3_g_node& b, KSV3_class_scope scope);
// A perpendicular relationship (a perpendicular dimension or one implying
// perpendicularity) joins them.
bool KSV3_direction_classes_perpendicular(const KSV3_g_node& a, const KSV3_g_node& b, KSV3_class_scope scope);
// A distance, or a dimension with positional constraints, joins a's and b's
// centre classes.
bool KSV3_centre_classes_positioned(const KSV3_g_node& a, const KSV3_g_node& b);
