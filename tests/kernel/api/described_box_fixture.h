#pragma once
// The unit box on the reference host, described to the kernel, with its
// handles and its instance set.

#include "kernel/api/tpx_casts.h"
#include "tests/kernel/api/host_world_fixture.h"

namespace test_support {

class described_box : public host_world {
protected:
    void SetUp() override
    {
        host_world::SetUp();
        solid = &model.add(host::kernel_host::box({0, 0, 0}, {1, 1, 1}));
        ASSERT_EQ(host::kernel_host::describe(base, *solid, handles), TPX_OUTCOME_OK);
        instance = cast_TPX_instance_set(handles.set);
    }

    host::kernel_solid* solid = nullptr;
    host::kernel_handles handles;
    TPX_instance_set* instance = nullptr;
};

} // namespace test_support
