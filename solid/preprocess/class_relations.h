#pragma once
// Relations between the type classes of geometry nodes, read from class
// numbers and dimensions. This is the least form the dimension nodes ask
// for until type classes keep relationship lists: a relationship between
// two classes is seen through the active dimensions of the two nodes given,
// whose far geometry carries the other node's class number.

class KSV3_g_node;
class KSV3_d_node;

// Whether a coincidence relates line's line class and plane's plane class.
bool KSV3_line_plane_classes_coincident(const KSV3_g_node& line, const KSV3_g_node& plane);
// Both line classes are known and the two lines share a coplanar class.
bool KSV3_line_classes_coplanar(const KSV3_g_node& a, const KSV3_g_node& b);
// A symmetry relationship (SYMMETRY dimension) joins a's line class to b's.
bool KSV3_line_classes_symmetric(const KSV3_g_node& a, const KSV3_g_node& b);
// An effectively active dimension other than a parallel relates the
// direction classes of a and b.
bool KSV3_direction_classes_related(const KSV3_g_node& a, const KSV3_g_node& b);
