#pragma once
// Validation of the spline records a host hands in before any spline node is
// made from them. Every check runs before anything changes; a curve check that
// fails leaves the bits of the fields at fault in the record's bad_data_mask.

#include "solid/api/bs_data.h"

// What the curve validation needs to know beyond the record itself.
struct KSV3_bs_check_context {
    bool extended = false;                          // an extended record and strategy come with the curve
    bool splines_29 = false;                        // the backdoor switch that relaxes the condition-group rule
    bool (*is_point)(const KSV3_g_node*) = nullptr; // whether a node is a point node
};

// The arrays the mask promises must be there; misses are added to bad_data_mask.
bool bs_pointer_check(KSV3_bs_data& data);

// No run of more than degree + 1 equal knots among the degree + n + 1 given.
bool bs_knot_multiplicity_ok(int degree, int n, const double* knots);

// One direction of a surface: knots k[0..n + degree] non-decreasing, no inner
// knot repeated more than degree times, and a parameter range of non-zero length.
bool bs_surface_knot_check(int degree, int n, const double* knots);

// The checks a new spline curve's record must pass; clears bad_data_mask first.
KSV3_bs_status validate_new_spline(KSV3_bs_data* data, const KSV3_bs_check_context& context);

// The checks a new spline surface's record must pass.
KSV3_bs_status validate_new_spline_surface(const KSV3_bs_surface_data* data);

// Whether an update record fits the surface as it is: current holds the
// surface's degrees, counts, periodicities and rationality, and its data_mask
// is the surface's stored mask. An empty update always fits.
KSV3_bs_status validate_spline_surface_update(const KSV3_bs_surface_data* update, const KSV3_bs_surface_data& current);

// A spline curve as it is, for checking an update against it: its attributes,
// counts and conditions in a record whose data_mask is the stored mask.
struct KSV3_bs_curve_now {
    const KSV3_bs_data* state = nullptr;
    int knot_count = 0;                // knots the curve holds now
    bool generates_surfaces = false;   // sweep or spin surfaces are made from it
    bool host_point_condition = false; // a coincidence condition on a host point node
};

// Whether an update record may be applied to the curve; failures add their
// bits to the record's bad_data_mask, which is cleared first.
KSV3_bs_status validate_spline_update(KSV3_bs_data* update, const KSV3_bs_curve_now& now,
                                      const KSV3_bs_check_context& context);

// Whether the fields an enquiry asks for can be filled from the curve as it
// is (now's data_mask being its stored mask); fields that cannot go to the
// record's bad_data_mask, which is cleared first.
KSV3_bs_status check_spline_enquiry(KSV3_bs_data* asked, const KSV3_bs_data& now);
