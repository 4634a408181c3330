#pragma once
// KSV3_order_bonds: the order in which a placement takes a geometry's bonds.

class KSV3_geo_data;

// Loads every bond's compute type, then sorts the bonds (by insertion, a
// handful at most) by: the priority of their effective types, then of their
// dimension types (a concentricity before a coincidence), then their far
// compute types (a sphere counted as 0, a cylinder as 1, the larger first),
// then a minimum before an exact value, then the later list position first.
// Two different types of equal priority put the later bond first.
void KSV3_order_bonds(KSV3_geo_data& data);
