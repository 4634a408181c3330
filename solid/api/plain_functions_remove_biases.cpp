// Plain functions: clearing the host's user biases.

#include "solid/api/dimension_system.h"
#include "solid/api/plain_functions.h"

KSV3_outcome KSV3_remove_all_bias(KSV3_dimension_system* system, int mask)
{
    return system->remove_all_bias(mask);
}
