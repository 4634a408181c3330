#pragma once
// TPX_initial_contacts_checksum: the checksum of the contacts found at an
// assembly's initial positions, condensed into the mean contact positions.

#include "kernel/foundation/vec3.h"

struct TPX_DEB_SOLUTION_DATA;

class TPX_initial_contacts_checksum {
public:
    // Takes the world's tolerances (resabs and resabs / resnor), then
    // summarises the solutions.
    TPX_initial_contacts_checksum(double resabs, double size, int count, const TPX_DEB_SOLUTION_DATA* solutions);

    // The number of solutions and, with at least one, the means of their
    // first and second contact positions.
    void summarise_solutions(int count, const TPX_DEB_SOLUTION_DATA* solutions);

    double resabs;
    double size;
    int solution_count = 0;
    QV_vec3 first_mean;
    QV_vec3 second_mean;
};
