#pragma once
// Public interface of ksvflat, the 2D sketch constraint solver.

// The library's name and version, as built.
extern "C" const char* KSV_build_version();

// The 2D utility library, exported whole for the profile manager.
#include "flat/utility/ksv2_ptr_stack.h"
#include "flat/utility/rxs_resolution.h"
#include "flat/utility/rxs_string.h"
#include "flat/utility/rxs_trans2.h"
#include "flat/utility/rxs_vec2.h"
#include "flat/utility/rxs_vec2_vector.h"

// The utility library's curves (B-splines, conics, rays, circles, ellipses), function
// spans, root finders, small solvers and the point search tree.
#include "flat/utility/ksv2_bs2_arrays.h"
#include "flat/utility/ksv2_bs2_basis_funcs.h"
#include "flat/utility/ksv2_bs2_curve.h"
#include "flat/utility/ksv2_cc_curve.h"
#include "flat/utility/ksv2_point_tree.h"
#include "flat/utility/ksv2_qc_bezier.h"
#include "flat/utility/rxs_cir2.h"
#include "flat/utility/rxs_ell2.h"
#include "flat/utility/rxs_fspan.h"
#include "flat/utility/rxs_fval.h"
#include "flat/utility/rxs_geom_utils.h"
#include "flat/utility/rxs_linear_system.h"
#include "flat/utility/rxs_par.h"
#include "flat/utility/rxs_polynomial.h"
#include "flat/utility/rxs_ray2.h"
#include "flat/utility/rxs_relaxer.h"
#include "flat/utility/rxs_root_finder.h"
#include "flat/utility/rxs_trans2_placement.h"
