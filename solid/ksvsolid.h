#pragma once
// Public interface of ksvsolid, the 3D constraint solver.

// The library's name and version, as built.
extern "C" const char* KSV3_build_version();
