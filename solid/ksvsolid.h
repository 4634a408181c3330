#pragma once
// Public interface of ksvsolid, the 3D constraint solver.

#include "solid/api/backdoor_functions.h"
#include "solid/api/backdoor_options.h"
#include "solid/api/backdoor_settings.h"
#include "solid/api/dimension_system.h"
#include "solid/api/outcome.h"
#include "solid/api/plain_functions.h"
#include "solid/foundation/abort_frustum.h"
#include "solid/foundation/application_data_checking.h"
#include "solid/foundation/graph_node_receiver.h"
#include "solid/foundation/positioner.h"
#include "solid/foundation/safe_file.h"
#include "solid/foundation/task.h"
#include "solid/foundation/user_options.h"
#include "solid/foundation/version.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/frustum_functions.h"

// The library's name and version, as built.
extern "C" const char* KSV3_build_version();
