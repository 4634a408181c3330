#pragma once
// The handle a host holds on the kernel.

#include "kernel/api/tpx_enums.h"
#include "kernel/foundation/core_memory.h"

struct TPX_AP;
class TPX_WORLD;
class TPX_MD;
class TPX_MISC;
class TPX_GU;
class TPX_DEB;

class TPX_BASE {
public:
    // With the default memory functions, or with the host's.
    explicit TPX_BASE(TPX_AP* application_pointer = nullptr);
    TPX_BASE(const TPX_MEMORY_FUNCTIONS& functions, TPX_AP* application_pointer);
    // Journals the destruction, deletes the world, releases the memory
    // functions.
    ~TPX_BASE();
    TPX_BASE(const TPX_BASE&) = delete;
    TPX_BASE& operator=(const TPX_BASE&) = delete;

    TPX_WORLD* api_world() const { return world; }
    TPX_MD* md() const;
    TPX_DEB* deb() const;
    TPX_GU* gu() const;
    TPX_MISC* misc() const;

private:
    TPX_WORLD* world;
};
