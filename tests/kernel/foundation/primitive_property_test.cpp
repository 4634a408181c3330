// Properties on sets of faces: where they live, the primitives they list,
// and assignment that copies the list; traversal flag sets against the
// world's booked bits.

#include "kernel/foundation/flag.h"
#include "kernel/foundation/primitive_property.h"
#include "tests/kernel/geometry/geometry_test_world.h"

namespace {

// A property of one kind that records nothing beyond its base.
class excluded final : public TPX_primitive_property {
public:
    excluded(QV_world* world, TPX_instance_set* instance) : TPX_primitive_property(world, instance) {}
    using TPX_primitive_property::operator=;
    type get_type() const override { return ifr_excluded_faces; }
    void xmit() override {}
    TPX_primitive_property* create_primitive_property(TPX_instance_set*) const override { return nullptr; }
    void set_property(TPX_primitive*, bool) override {}
    void set_primitive_property_on_whole_set(TPX_instance_set*, bool) override {}
};

using primitive_property = geometry_test_world;

TEST_F(primitive_property, assignment_copies_place_and_primitives)
{
    auto* instance = reinterpret_cast<TPX_instance_set*>(0x10);
    auto* p1 = reinterpret_cast<TPX_primitive*>(0x20);
    auto* p2 = reinterpret_cast<TPX_primitive*>(0x30);
    excluded on_instance(world, instance), on_world(nullptr, nullptr);
    EXPECT_EQ(on_instance.scope(), TPX_primitive_property::instance_scope);
    EXPECT_EQ(on_world.scope(), TPX_primitive_property::world_scope);
    on_instance.get_prims().push(p1);
    on_instance.get_prims().push(p2);
    on_world.get_prims().push(p2);
    on_world = on_instance;
    EXPECT_EQ(on_world.world(), world);
    EXPECT_EQ(on_world.scope(), TPX_primitive_property::instance_scope);
    EXPECT_EQ(on_world.instance_set(), instance);
    ASSERT_EQ(on_world.get_prims().size(), 2);
    TPX_primitive *top = nullptr, *bottom = nullptr;
    ASSERT_TRUE(on_world.get_prims().examine(&top, 0));
    ASSERT_TRUE(on_world.get_prims().examine(&bottom, 1));
    EXPECT_EQ(top, p2);
    EXPECT_EQ(bottom, p1);
    // The copy is its own list.
    on_instance.get_prims().clear();
    EXPECT_EQ(on_world.get_prims().size(), 2);
}

TEST_F(primitive_property, flag_sets_are_booked_while_their_bits_are)
{
    TPX_traversal_flag a(world), b(world);
    TPX_flag_set set(world);
    EXPECT_TRUE(set.is_booked()); // no bits
    set.set_flag(a);
    set.set_flag(b);
    EXPECT_TRUE(a.is_booked());
    EXPECT_TRUE(set.is_booked());
    b.release();
    EXPECT_FALSE(b.is_booked()); // a zero bit is never booked
    set.reset_flag(a);
    set.toggle_flag(a);
    EXPECT_EQ(set.bits(), a.bit() | 2u);
    EXPECT_FALSE(set.is_booked()); // bit 2 was given back
    set.reset_all();
    EXPECT_TRUE(set.is_reset());
}

} // namespace
