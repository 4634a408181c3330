#include "solid/foundation/sort_descending.h"

#include "numeric/quicksort.h"

#include <iterator>

void KSV3_sort_descending(double* first, double* last)
{
    // Ascending in the backward reading leaves the range descending.
    Tarvo::ksv3::utility::v1::quicksort(std::reverse_iterator<double*>(last), std::reverse_iterator<double*>(first),
                                    [](double a, double b) { return a < b; });
}
