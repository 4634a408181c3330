// The world's list of every primitive follows the model as it is described
// and erased.

#include "tests/kernel/api/host_world_fixture.h"

#include "kernel/api/tpx_casts.h"
#include "kernel/topology/primitive.h"

#include <algorithm>
#include <vector>

namespace {

using host::kernel_host;

class world_lists : public test_support::host_world {
protected:
    std::vector<TPX_primitive*> all()
    {
        std::vector<TPX_primitive*> out;
        QV_typed_stack<TPX_primitive>& list = world->get_all();
        for (std::int32_t i = 0; i < list.size(); ++i) {
            TPX_primitive* p = nullptr;
            EXPECT_TRUE(list.examine(&p, i));
            out.push_back(p);
        }
        return out;
    }
    static bool holds(const std::vector<TPX_primitive*>& list, TPX_NODE* node)
    {
        return std::count(list.begin(), list.end(), cast_TPX_primitive(node)) == 1;
    }
};

TEST_F(world_lists, every_primitive_is_listed_once_until_erased)
{
    const host::kernel_handles plain = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    host::kernel_handles reference;
    ASSERT_EQ(kernel_host::describe(base, model.add(kernel_host::box({2, 0, 0}, {3, 1, 1})), reference, true),
              TPX_OUTCOME_OK);
    TPX_NODE* instance = nullptr;
    double identity[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference.set, identity, &instance), TPX_OUTCOME_OK);
    TPX_NODE* group = nullptr;
    ASSERT_EQ(TPX_MD_add_group(base, nullptr, &group), TPX_OUTCOME_OK);

    // Two boxes of 8 vertices, 12 edges and 6 faces, two sets, an instance
    // and a group.
    std::vector<TPX_primitive*> listed = all();
    EXPECT_EQ(listed.size(), 2u * 26u + 4u);
    for (TPX_NODE* node :
         {plain.set, reference.set, instance, group, plain.faces[0], reference.edges[11], plain.vertices[7]})
        EXPECT_TRUE(holds(listed, node));

    ASSERT_EQ(TPX_MD_erase_set(base, plain.set), TPX_OUTCOME_OK);
    listed = all();
    EXPECT_EQ(listed.size(), 26u + 3u);
    EXPECT_TRUE(holds(listed, instance));

    ASSERT_EQ(TPX_MD_erase_all(base), TPX_OUTCOME_OK);
    EXPECT_TRUE(all().empty());
}

} // namespace
