#pragma once
// One call-back table of the host as the world keeps it: the table as the
// host registered it, and the kernel's defaults for the functions that a host
// may leave out. The checked wrappers call the registered function, else the
// default, else report the function as missing.

#include "kernel/api/tpx_registers.h"

class QV_world;

template <class Register> class TPX_callback_registry {
public:
    // Selects a half: 0 the registered table, anything else the defaults.
    enum which { registered_half = 0, defaults_half = 1 };

    // Both halves empty.
    TPX_callback_registry() : registered{}, defaults{} {}

    // Takes the host's table whole, then fills the defaults; answers how many
    // required functions the table leaves out.
    int register_me(const Register& table, QV_world* world);
    // Fills the defaults; with count_missing, answers how many required
    // functions the registered table lacks (else 0).
    int set_defaults(bool count_missing, QV_world* world);
    // The registered table, never the defaults.
    void enquire_registered(Register* table) const { *table = registered; }
    // Empties the chosen half.
    void clear(which half)
    {
        if (half == registered_half)
            registered = Register{};
        else
            defaults = Register{};
    }

    Register registered;
    Register defaults;
};

using TPX_MDF_registry = TPX_callback_registry<TPX_MDF_register>;
using TPX_QVF_registry = TPX_callback_registry<TPX_QVF_register>;
using TPX_GUF_registry = TPX_callback_registry<TPX_GUF_register>;
using TPX_ICF_registry = TPX_callback_registry<TPX_ICF_register>;
using TPX_INF_registry = TPX_callback_registry<TPX_INF_register>;
using TPX_MISCF_registry = TPX_callback_registry<TPX_MISCF_register>;

// Each table has its own required functions and defaults.
template <> int TPX_callback_registry<TPX_MDF_register>::set_defaults(bool count_missing, QV_world* world);
template <> int TPX_callback_registry<TPX_QVF_register>::set_defaults(bool count_missing, QV_world* world);
template <> int TPX_callback_registry<TPX_GUF_register>::set_defaults(bool count_missing, QV_world* world);
template <> int TPX_callback_registry<TPX_ICF_register>::set_defaults(bool count_missing, QV_world* world);
template <> int TPX_callback_registry<TPX_INF_register>::set_defaults(bool count_missing, QV_world* world);
template <> int TPX_callback_registry<TPX_MISCF_register>::set_defaults(bool count_missing, QV_world* world);

extern template class TPX_callback_registry<TPX_MDF_register>;
extern template class TPX_callback_registry<TPX_QVF_register>;
extern template class TPX_callback_registry<TPX_GUF_register>;
extern template class TPX_callback_registry<TPX_ICF_register>;
extern template class TPX_callback_registry<TPX_INF_register>;
extern template class TPX_callback_registry<TPX_MISCF_register>;
