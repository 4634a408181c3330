// The host's request for a debug transmit file of the whole model.
#include "solid/api/api_call.h"
#include "solid/api/dimension_system.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/ksv_graph_globals.h"
#include "solid/journal/journaller.h"
#include "solid/journal/journalling.h"

int KSV3_dimension_system::debug_xmit(const char* name, int samples)
{
    KSV3_idimension_system& system = *implementation().solver_graph_globals().idim_sys();
    KSV3_api_call call(*this, "KSV3_dimension_system::debug_xmit", "KSV3_debug_xmit");
    KSV3_journalling& j = call.record();
    quote(j, name) << samples << jendl;
    const KSV3_journaller* journaller = system.globals()->ksv_globals()->my_journaller();
    const std::int32_t line = journaller != nullptr ? journaller->last_line() : 0;
    const bool written = system.transmit().debug_xmit(name, samples, line, true, true, 0);
    quote(j, name) << samples << returning;
    boolean(j, written ? 1 : 0) << jendl;
    return written ? 1 : 0;
}
