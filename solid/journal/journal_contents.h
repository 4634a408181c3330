#pragma once
// Journal writers of out parameters of enumerated types: "&" directly
// followed by the name of the value the call stored (an unnamed value in
// the enum-error form), or NULL for a null pointer.

#include "solid/journal/call_back_enums.h"
#include "solid/journal/interface_enums.h"
#include "solid/journal/journalling.h"

KSV3_journalling& contents(KSV3_journalling& j, const KSV3_bs_status* value);
KSV3_journalling& contents(KSV3_journalling& j, const KSV3_dof_result_status* value);
KSV3_journalling& contents(KSV3_journalling& j, const KSV3_dof_status* value);
KSV3_journalling& contents(KSV3_journalling& j, const KSV3_drag_result* value);
KSV3_journalling& contents(KSV3_journalling& j, const KSV3_drag_transformation* value);
KSV3_journalling& contents(KSV3_journalling& j, const KSV3_g_type* value);
KSV3_journalling& contents(KSV3_journalling& j, const KSV3_overdefined_region_type* value);
