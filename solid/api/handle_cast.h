#pragma once
// Conversions between the public node handles and the solver's nodes. A
// handle is the address of the node seen as its basic class.

#include "solid/api/node_handles.h"

class KSV3_basic_g_node;
class KSV3_d_node;

inline KSV3_basic_g_node* KSV3_basic_of(g_node* handle) noexcept
{
    return reinterpret_cast<KSV3_basic_g_node*>(handle);
}

inline g_node* KSV3_handle_of(KSV3_basic_g_node* node) noexcept
{
    return reinterpret_cast<g_node*>(node);
}

inline KSV3_d_node* KSV3_dimension_of(d_node* handle) noexcept
{
    return reinterpret_cast<KSV3_d_node*>(handle);
}

inline d_node* KSV3_handle_of(KSV3_d_node* node) noexcept
{
    return reinterpret_cast<d_node*>(node);
}

// The geometry node behind a handle: its gnode view, else its set view; null
// for a null handle or a handle of another kind.
KSV3_basic_g_node* KSV3_geometry_node_of(g_node* handle);
