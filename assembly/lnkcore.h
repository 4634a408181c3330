#pragma once
// Public interface of lnkcore, the assembly manager.
#include "ksvsolid.h"
#include "tpxcore.h"

// The library's name and version, as built.
extern "C" const char* LNK_build_version();
