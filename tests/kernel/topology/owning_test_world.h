#pragma once
// A test world that owns the primitives a test makes and deletes them before
// the world goes.

#include "kernel/foundation/core_blocks.h"
#include "kernel/topology/primitive.h"
#include "tests/kernel/geometry/geometry_test_world.h"

#include <memory>
#include <vector>

class owning_test_world : public geometry_test_world {
protected:
    template <class T> T* keep(T* primitive)
    {
        owned.emplace_back(primitive, [](TPX_primitive* p) { TPX_delete(p); });
        return primitive;
    }
    void TearDown() override
    {
        owned.clear();
        geometry_test_world::TearDown();
    }

    std::vector<std::unique_ptr<TPX_primitive, void (*)(TPX_primitive*)>> owned;
};
