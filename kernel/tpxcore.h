#pragma once
// Public interface of tpxcore, the 3D geometry and topology kernel.

#include "kernel/api/tpx_enums.h"
#include "kernel/api/tpx_records.h"
#include "kernel/api/tpx_registers.h"
#include "kernel/foundation/core_memory.h"

class TPX_BASE;
class TPX_journal_file;

// The library's name and version, as built.
extern "C" const char* TPX_build_version();

// The kernel handle: created with the default memory functions or with the
// host's, deleted with everything it holds.
extern "C" TPX_OUTCOME TPX_BASE_new(TPX_BASE** base, TPX_AP* application_pointer);
extern "C" TPX_OUTCOME TPX_BASE_new_mem(TPX_BASE** base, TPX_MEMORY_FUNCTIONS* functions, TPX_AP* application_pointer);
extern "C" TPX_OUTCOME TPX_BASE_delete(TPX_BASE* base);

// Model definition.
extern "C" TPX_OUTCOME TPX_MD_register_frustum_functions(TPX_BASE* base, TPX_MDF_register* table);
extern "C" TPX_OUTCOME TPX_MD_enquire_frustum_functions(TPX_BASE* base, TPX_MDF_register* table);
extern "C" TPX_OUTCOME TPX_MD_set_resolution(TPX_BASE* base, double linear, double size);
extern "C" TPX_OUTCOME TPX_MD_get_resolution(TPX_BASE* base, double* linear, double* size);
extern "C" void TPX_MDF_INITIALIZE_REGISTER(TPX_MDF_register* table);

// Options, journal and call-back registration.
extern "C" TPX_OUTCOME TPX_MISC_start_journalling(TPX_BASE* base, const char* name, int level);
extern "C" TPX_OUTCOME TPX_MISC_journal_by_ptr(TPX_BASE* base, TPX_FILE* file, unsigned int options, int level);
extern "C" TPX_OUTCOME TPX_MISC_stop_journalling(TPX_BASE* base);
extern "C" TPX_OUTCOME TPX_MISC_register_frustum_functions(TPX_BASE* base, TPX_MISCF_register* table);
extern "C" TPX_OUTCOME TPX_MISC_enquire_frustum_functions(TPX_BASE* base, TPX_MISCF_register* table);
extern "C" TPX_OUTCOME TPX_MISC_set_application_data_checking(TPX_BASE* base, int level);
extern "C" TPX_OUTCOME TPX_MISC_set_progress_report_frequency(TPX_BASE* base, int frequency);
extern "C" TPX_OUTCOME TPX_MISC_debug_xmit_options(TPX_BASE* base, TPX_DEBUG_XMIT_OPTIONS options);
extern "C" TPX_TASK_OUTCOME TPX_MISC_run_single_task(TPX_BASE* base, TPX_TASK* task);
extern "C" void TPX_MISCF_INITIALIZE_REGISTER(TPX_MISCF_register* table);

// Debugging.
extern "C" TPX_OUTCOME TPX_DEB_allow_boxing(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_assert_on(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_verify_on(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_set_new_algorithm(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_set_approx_gensil(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_set_hidden_line_salvaging(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_set_track_interpolation(TPX_BASE* base, int value);
extern "C" TPX_OUTCOME TPX_DEB_set_frustum_silhouettes(TPX_BASE* base, int on);
extern "C" TPX_OUTCOME TPX_DEB_force_full_compute_hidden_line(TPX_BASE* base);
extern "C" TPX_OUTCOME TPX_DEB_set_limited_range(TPX_BASE* base, double range, double* centre);
extern "C" TPX_OUTCOME TPX_DEB_set_debug_vector(TPX_BASE* base, double* vector, TPX_DEB_DEBUG_VECTOR_OPT option);
extern "C" TPX_OUTCOME TPX_DEB_control_switch(TPX_BASE* base, const char* keyword);
extern "C" TPX_OUTCOME TPX_DEB_performance(TPX_BASE* base, void* timing_functions);
extern "C" TPX_OUTCOME TPX_DEB_mark(TPX_BASE* base, TPX_NODE* node, int* out);

// Geometry utilities.
extern "C" TPX_OUTCOME TPX_GU_register_frustum_functions(TPX_BASE* base, TPX_GUF_register* table);
extern "C" TPX_OUTCOME TPX_GU_enquire_frustum_functions(TPX_BASE* base, TPX_GUF_register* table);
extern "C" void TPX_GUF_INITIALIZE_REGISTER(TPX_GUF_register* table);
