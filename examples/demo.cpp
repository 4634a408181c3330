// Demo host: loads every library of the suite through the reference host and
// reports what each one does for it.
#include "host/kernel_host.h"
#include "host/library_versions.h"
#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"

#include <cstdio>

namespace {

// The kernel: a world on the host's call-backs, a box the host describes, and
// what the kernel reads of it.
void kernel_section()
{
    host::kernel_host model;
    TPX_BASE* base = nullptr;
    if (TPX_BASE_new(&base, model.ap()) != TPX_OUTCOME_OK) {
        std::printf("Kernel: no world\n");
        return;
    }
    TPX_MDF_register model_data = host::kernel_host::model_data_functions();
    TPX_MISCF_register misc = host::kernel_host::misc_functions();
    TPX_MD_register_frustum_functions(base, &model_data);
    TPX_MISC_register_frustum_functions(base, &misc);
    double linear = 0.0, size = 0.0;
    TPX_MD_get_resolution(base, &linear, &size);
    std::printf("Kernel world: resolution %g in a model of size %g\n", linear, size);

    auto& box = model.add(host::kernel_host::box({0, 0, 0}, {2, 3, 4}));
    QV_FQV_manager& kernel = *base->api_world()->qvworld()->callback_manager;
    double bounds[6];
    kernel.QV_FQV_set_box(model.ap(), host::kernel_host::ag(box), bounds);
    std::printf("  box of %zu vertices, %zu edges, %zu faces, bounds (%g %g %g) to (%g %g %g)\n", box.vertices.size(),
                box.edges.size(), box.faces.size(), bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5]);
    host::kernel_host::move(box, {1, 1, 1});
    kernel.QV_FQV_set_box(model.ap(), host::kernel_host::ag(box), bounds);
    std::printf("  moved by (1 1 1): bounds (%g %g %g) to (%g %g %g)\n", bounds[0], bounds[1], bounds[2], bounds[3],
                bounds[4], bounds[5]);
    TPX_BASE_delete(base);
}

} // namespace

int main()
{
    std::printf("Libraries loaded:\n");
    for (const auto& entry : host::library_versions())
        std::printf("  %-9s %s\n", entry.library.c_str(), entry.reported.c_str());
    kernel_section();
    return 0;
}
