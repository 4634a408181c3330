#pragma once
// Dimensions that measure about a geometry (its third-end links) cannot
// stay once the geometry goes: they are erased before it.

class KSV3_basic_g_node;

void KSV3_erase_third_end_dimensions(KSV3_basic_g_node& geometry);
