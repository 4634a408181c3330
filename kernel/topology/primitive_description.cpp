#include "kernel/topology/primitive_description.h"

#include "kernel/topology/primitive.h"

#include <cinttypes>
#include <cstdio>

std::string TPX_primitive_description(const TPX_primitive& primitive)
{
    std::string text;
    if (primitive.am_i_a(TPX_FACE))
        text = "face ";
    else if (primitive.am_i_a(TPX_EDGE))
        text = "edge ";
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(TPX_AG = %%%016" PRIXPTR ", TPX_NODE = %%%016" PRIXPTR,
                  reinterpret_cast<std::uintptr_t>(primitive.get_ap()),
                  reinterpret_cast<std::uintptr_t>(primitive.get_tpx_node_int()));
    text += buffer;
    if (primitive.corrupt_flags() != 0)
        text += " - CORRUPT - ";
    text += ")";
    return text;
}
