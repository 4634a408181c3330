#pragma once
// The record in which the host describes a generated surface by value: a
// sweep spline surface moves a rigid spline curve (its generator) along a
// direction, a spin spline surface turns it about an axis. The generator is
// given either as a curve record, from which the solver makes and owns the
// curve, or as an existing spline curve node. A field is read only when its
// bit is set in data_mask (the KSV3_GS_ bits); the members answer a mask of
// KSV3_GS_STATUS_ bits, 0 for success.

#include "solid/api/bs_data.h"
#include "solid/journal/interface_enums.h"

#include <cstdint>

class KSV3_g_node;

struct KSV3_generated_surface_data {
    std::uint32_t data_mask;        // which fields are given, or on enquiry wanted
    std::uint32_t bad_data_mask;    // bits of the fields rejected; cleared by every call taking the record
    KSV3_g_type type;               // KSV3_SWEEP_SPLINE_SURFACE or KSV3_SPIN_SPLINE_SURFACE
    KSV3_bs_data* generator_bs;     // the generator by value
    KSV3_g_node* generator_gnode;   // the generator as an existing spline curve node
    double direction[3];            // sweep direction, or direction of the spin axis
    double basepoint[3];            // a point of the spin axis
};
