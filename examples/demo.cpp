// Demo host: loads every library of the suite through the reference host and
// reports what each one does for it.
#include "host/library_versions.h"

#include <cstdio>

int main()
{
    std::printf("Libraries loaded:\n");
    for (const auto& entry : host::library_versions())
        std::printf("  %-9s %s\n", entry.library.c_str(), entry.reported.c_str());
    return 0;
}
