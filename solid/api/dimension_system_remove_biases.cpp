// KSV3_dimension_system: clearing the host's user biases.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/implementation.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journalling.h"

KSV3_outcome KSV3_dimension_system::remove_all_bias(std::int32_t mask)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::remove_all_bias", "KSV3_remove_all_bias");
    KSV3_journalling& j = call.record();
    j << mask << jendl;
    implementation().graph_api()->remove_all_solving_biases(mask);
    j << mask << returning << KSV3_OUTCOME_SUCCEEDED << jendl;
    return KSV3_OUTCOME_SUCCEEDED;
}
