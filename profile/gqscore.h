#pragma once
// Public interface of gqscore, the profile manager.
#include "ksvflat.h"

// The library's name and version, as built.
extern "C" const char* GQS_build_version();
