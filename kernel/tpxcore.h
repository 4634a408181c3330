#pragma once
// Public interface of tpxcore, the 3D geometry and topology kernel.

// The library's name and version, as built.
extern "C" const char* TPX_build_version();
