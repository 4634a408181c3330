#pragma once
// The text by which the kernel names a primitive in its reports: the host's
// pointer and the handle, a corrupt mark, and "face " or "edge " before.

#include <string>

class TPX_primitive;

std::string TPX_primitive_description(const TPX_primitive& primitive);
