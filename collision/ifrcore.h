#pragma once
// Public interface of ifrcore, the collision service.
#include "tpxcore.h"

// The library's name and version, as built.
extern "C" const char* TPX_IC_build_version();
