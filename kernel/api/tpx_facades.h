#pragma once
// The four facades of the API world. A facade holds only its world; each
// member journals itself and forwards to the world object.

#include "kernel/api/tpx_registers.h"

class TPX_WORLD;
class TPX_journal_file;

class TPX_facade {
public:
    explicit TPX_facade(TPX_WORLD* world) : world(world) {}

protected:
    // The journal file of public calls, or null.
    TPX_journal_file* calls_journal() const;

    TPX_WORLD* world;
};

// Model definition.
class TPX_MD : public TPX_facade {
public:
    using TPX_facade::TPX_facade;

    TPX_OUTCOME register_frustum_functions(TPX_MDF_register* table);
    TPX_OUTCOME enquire_frustum_functions(TPX_MDF_register* table);
    // The linear resolution and the size of the model.
    TPX_OUTCOME set_resolution(double linear, double size);
    TPX_OUTCOME get_resolution(double* linear, double* size);
};

// Options, journal, call-back registration and tasks.
class TPX_MISC : public TPX_facade {
public:
    using TPX_facade::TPX_facade;

    TPX_OUTCOME start_journalling(const char* name, int level);
    TPX_OUTCOME journal_by_ptr(TPX_FILE* file, unsigned int options, int level);
    TPX_OUTCOME stop_journalling();
    TPX_journal_file* jfile(int kind);
    TPX_OUTCOME register_frustum_functions(TPX_MISCF_register* table);
    TPX_OUTCOME enquire_frustum_functions(TPX_MISCF_register* table);
    TPX_OUTCOME set_application_data_checking(int level);
    TPX_OUTCOME set_progress_report_frequency(int frequency);
    TPX_OUTCOME debug_xmit_options(TPX_DEBUG_XMIT_OPTIONS options);
    // Runs one task of a computation's array; the host calls it from any
    // thread while its run_multiple_tasks lasts.
    TPX_TASK_OUTCOME run_single_task(TPX_TASK* task);
};

// Geometry utilities.
class TPX_GU : public TPX_facade {
public:
    using TPX_facade::TPX_facade;

    TPX_OUTCOME register_frustum_functions(TPX_GUF_register* table);
    TPX_OUTCOME enquire_frustum_functions(TPX_GUF_register* table);
};

// Debugging.
class TPX_DEB : public TPX_facade {
public:
    using TPX_facade::TPX_facade;

    // Switches that act only on a real change, invalidating hidden-line
    // results.
    TPX_OUTCOME allow_boxing(int on);
    TPX_OUTCOME assert_on(int on);
    TPX_OUTCOME verify_on(int on);
    TPX_OUTCOME set_new_algorithm(int on);
    TPX_OUTCOME set_approx_gensil(int on);
    TPX_OUTCOME set_hidden_line_salvaging(int on);
    TPX_OUTCOME set_track_interpolation(int value);
    TPX_OUTCOME set_frustum_silhouettes(int on);
    TPX_OUTCOME force_full_compute_hidden_line();
    TPX_OUTCOME set_limited_range(double range, double* centre);
    TPX_OUTCOME set_debug_vector(double* vector, TPX_DEB_DEBUG_VECTOR_OPT option);
    TPX_OUTCOME control_switch(const char* keyword);
    // Timing on with the host's clock and report functions, or back to the
    // timer before with null.
    TPX_OUTCOME performance(void* timing_functions);
    TPX_OUTCOME mark(TPX_NODE* node, int* out);
    // The debug facade takes no call-back table.
    TPX_OUTCOME enquire_frustum_functions();
    TPX_OUTCOME register_frustum_functions();

private:
    // The pattern of the bool switches: journal, compare, invalidate, store.
    TPX_OUTCOME switch_setting(const char* tag, bool& field, int on);
};
