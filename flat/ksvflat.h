#pragma once
// Public interface of ksvflat, the 2D sketch constraint solver.

// The library's name and version, as built.
extern "C" const char* KSV_build_version();

// The 2D utility library, exported whole for the profile manager.
#include "flat/utility/ksv2_noncopyable.h"
#include "flat/utility/ksv2_ptr_stack.h"
#include "flat/utility/ksv2_vector.h"
#include "flat/utility/rxs_bool_vector.h"
#include "flat/utility/rxs_box2.h"
#include "flat/utility/rxs_chained_table.h"
#include "flat/utility/rxs_deb_xmit_file.h"
#include "flat/utility/rxs_experiment.h"
#include "flat/utility/rxs_file.h"
#include "flat/utility/rxs_int_vector.h"
#include "flat/utility/rxs_journal.h"
#include "flat/utility/rxs_journal_file.h"
#include "flat/utility/rxs_journaller.h"
#include "flat/utility/rxs_line_wrapper.h"
#include "flat/utility/rxs_list.h"
#include "flat/utility/rxs_mmgt_base.h"
#include "flat/utility/rxs_new_list.h"
#include "flat/utility/rxs_option_base.h"
#include "flat/utility/rxs_options_manager_base.h"
#include "flat/utility/rxs_resolution.h"
#include "flat/utility/rxs_safe_file.h"
#include "flat/utility/rxs_sort.h"
#include "flat/utility/rxs_string.h"
#include "flat/utility/rxs_text_label.h"
#include "flat/utility/rxs_timer.h"
#include "flat/utility/rxs_trans2.h"
#include "flat/utility/rxs_xarray_hdl_generic.h"
#include "flat/utility/rxs_xarray_ptr_generic.h"
#include "flat/utility/rxs_vec2.h"
#include "flat/utility/rxs_vec2_vector.h"
