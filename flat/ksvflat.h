#pragma once
// Public interface of ksvflat, the 2D sketch constraint solver.

// The library's name and version, as built.
extern "C" const char* KSV_build_version();
