#include "solid/graph/lnk_callbacks.h"
#include "solid/graph/vkt_callbacks.h"

#include <gtest/gtest.h>

namespace {

// What the component saw, so a test can tell which report reached it.
struct component {
    int notes = 0;
    KSV3_g_node* last_g = nullptr;
    KSV3_v_node* last_v = nullptr;
};

component* seen(void* user_data)
{
    return static_cast<component*>(user_data);
}

KSV3_vkt_callbacks full_vkt_table(component* c)
{
    KSV3_vkt_callbacks t;
    t.user_data = c;
    t.add_g_fn = [](void* u) { ++seen(u)->notes; };
    t.add_v_fn = [](void* u) { ++seen(u)->notes; };
    t.erase_g_fn = [](void* u, KSV3_g_node* n) { seen(u)->last_g = n; };
    t.erase_v_fn = [](void* u, KSV3_v_node* n) { seen(u)->last_v = n; };
    t.current_autodim_fn = [](void* u) { return seen(u)->last_v; };
    t.updated_bond_from_ksv_fn = [](void* u, KSV3_v_node* n) { seen(u)->last_v = n; };
    t.numerics_level_fn_ = [](void*) { return KSV3_numerics_level{0}; };
    t.block_ksv_output_fn = [](void*) { return true; };
    t.ksv_evaluating_fn = [](void* u) { ++seen(u)->notes; };
    t.fix_fn = [](void* u) { ++seen(u)->notes; };
    t.change_pointer_fn = [](void* u, KSV3_g_node* n) { seen(u)->last_g = n; };
    return t;
}

KSV3_g_node* fake_g(int i)
{
    return reinterpret_cast<KSV3_g_node*>(static_cast<std::uintptr_t>(0x1000 + 16 * i));
}
KSV3_v_node* fake_v(int i)
{
    return reinterpret_cast<KSV3_v_node*>(static_cast<std::uintptr_t>(0x2000 + 16 * i));
}

void exercise(const KSV3_vkt_callbacks& t)
{
    t.add_g();
    t.add_v();
    t.ksv_evaluating();
    t.fix();
    t.erase_g(fake_g(1));
    t.erase_v(fake_v(1));
    t.updated_bond_from_ksv(fake_v(2));
    t.change_pointer(fake_g(2));
}

TEST(VktCallbacks, WithoutUserDataEveryReportIsSilentAndAnswersDefaults)
{
    component c;
    KSV3_vkt_callbacks t = full_vkt_table(&c);
    t.user_data = nullptr;
    EXPECT_FALSE(t.vkt_avaliable());
    exercise(t);
    EXPECT_EQ(c.notes, 0);
    EXPECT_EQ(c.last_g, nullptr);
    EXPECT_EQ(t.current_autodim(), nullptr);
    EXPECT_EQ(t.numerics_level(), 2);
    EXPECT_FALSE(t.block_ksv_output());

    const KSV3_vkt_callbacks empty;
    exercise(empty);
    EXPECT_EQ(empty.numerics_level(), 2);
}

TEST(VktCallbacks, WithUserDataReportsReachTheComponent)
{
    component c;
    const KSV3_vkt_callbacks t = full_vkt_table(&c);
    EXPECT_TRUE(t.vkt_avaliable());
    exercise(t);
    EXPECT_EQ(c.notes, 4);
    EXPECT_EQ(c.last_g, fake_g(2));
    EXPECT_EQ(c.last_v, fake_v(2));
    EXPECT_EQ(t.current_autodim(), fake_v(2));
    EXPECT_EQ(t.numerics_level(), 0);
    EXPECT_TRUE(t.block_ksv_output());
}

TEST(LnkCallbacks, ReportsOnlyWhileRegisteredAndNotBlocked)
{
    struct row {
        bool registered;
        bool blocked;
        int expected_notes;
    };
    const row rows[] = {{false, false, 0}, {true, true, 0}, {true, false, 5}};
    for (const row& r : rows) {
        component c;
        KSV3_lnk_callbacks t;
        t.user_data = r.registered ? &c : nullptr;
        t.blocked = r.blocked;
        t.add_d_fn = [](void* u, KSV3_g_node* a, KSV3_g_node* b) {
            ++seen(u)->notes;
            seen(u)->last_g = a != b ? b : nullptr;
        };
        t.erase_g_fn = [](void* u, KSV3_g_node*) { ++seen(u)->notes; };
        t.erase_d_fn = [](void* u, KSV3_d_node*) { ++seen(u)->notes; };
        t.initialise_fn = [](void* u) { ++seen(u)->notes; };
        t.fix_fn = [](void* u) { ++seen(u)->notes; };
        t.add_d(fake_g(1), fake_g(2));
        t.erase_g(fake_g(1));
        t.erase_d(nullptr);
        t.initialise();
        t.fix();
        EXPECT_EQ(c.notes, r.expected_notes) << r.registered << r.blocked;
        EXPECT_EQ(c.last_g, r.expected_notes ? fake_g(2) : nullptr);
    }
}

} // namespace
