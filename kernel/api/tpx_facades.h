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
};
