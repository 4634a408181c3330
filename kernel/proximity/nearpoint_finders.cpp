#include "kernel/proximity/nearpoint_finders.h"

bool TPX_nearpoint_finders::net_analytic::DEFAULT_FIND_FACET_INFO_SETTING = false;
