#pragma once
// How two placed instance sets stand to each other: apart, touching (they
// meet within resabs but their insides do not overlap) or penetrating. The
// insides are compared for convex solids only; two sets that meet and are
// not both convex cannot be classified.

#include "kernel/proximity/placed_shape.h"

#include <vector>

class TPX_instance_set;

struct TPX_set_pair_test {
    enum relation_kind { apart, touching, penetrating };

    // False, leaving the fields as they were, when either set holds geometry
    // that cannot be measured or the two meet and are not both convex.
    bool run(TPX_instance_set* first_set, TPX_instance_set* second_set, double resabs);
    // The same for two sets' shapes already placed.
    bool classify(const TPX_placed_shape& a, const TPX_placed_shape& b, double resabs);

    relation_kind relation = apart;
    // The least distance (0 where they meet) and the penetration depth of
    // penetrating solids (0 otherwise).
    double distance = 0.0;
    double depth = 0.0;
    // The nearest points, or the deepest corners of penetrating solids.
    TPX_placed_shape::near_point first;
    TPX_placed_shape::near_point second;
};

// One touching contact of two sets: its two points and its kind, 2 for two
// faces lying on each other, else the lower dimension of the two points.
struct TPX_set_contact {
    TPX_placed_shape::near_point first;
    TPX_placed_shape::near_point second;
    int kind = 0;
};

// The contacts of two touching sets: every pair of faces lying on each
// other and meeting; when there is none, one contact at the nearest points.
// False when a face cannot be measured.
bool TPX_set_contacts(TPX_instance_set* first_set, TPX_instance_set* second_set, double resabs,
                      std::vector<TPX_set_contact>& out);
