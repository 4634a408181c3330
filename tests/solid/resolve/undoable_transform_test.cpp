#include "solid/resolve/undoable_transform.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

namespace {

// Opens the flag operations that the rigid-set computations use.
class open_transform : public KSV3_undoable_transform {
public:
    using KSV3_undoable_transform::at_start;
    using KSV3_undoable_transform::got_rigid;
    using KSV3_undoable_transform::invert;
    using KSV3_undoable_transform::KSV3_undoable_transform;
    using KSV3_undoable_transform::m_before_rigid;
    using KSV3_undoable_transform::m_copies;
    using KSV3_undoable_transform::reset_at_start;
    using KSV3_undoable_transform::reset_got_rigid;
    using KSV3_undoable_transform::reset_invert;
    using KSV3_undoable_transform::set_got_rigid;
    using KSV3_undoable_transform::set_will_get_rigid;
    using KSV3_undoable_transform::toggle_invert;
    using KSV3_undoable_transform::will_get_rigid;
};

TEST(undoable_transform, flag_word)
{
    test_support::geometry_globals globals;
    open_transform t(&globals);
    EXPECT_EQ(t.bits_for_export(), KSV3_UNDOABLE_AT_START);
    EXPECT_TRUE(t.at_start());
    t.reset_at_start();
    EXPECT_FALSE(t.at_start());
    t.set_at_start_for_imported();
    EXPECT_EQ(t.bits_for_export(), KSV3_UNDOABLE_AT_START); // that bit only

    const int before = t.bits_for_export();
    t.toggle_invert();
    EXPECT_TRUE(t.invert());
    t.toggle_invert();
    EXPECT_EQ(t.bits_for_export(), before);
    t.toggle_invert();
    t.reset_invert();
    EXPECT_FALSE(t.invert());

    t.set_got_rigid();
    t.set_will_get_rigid();
    t.set_last_chance_solved();
    EXPECT_TRUE(t.got_rigid());
    EXPECT_TRUE(t.will_get_rigid());
    EXPECT_TRUE(t.last_chance_solved());
    t.reset_got_rigid();
    EXPECT_FALSE(t.got_rigid());
    EXPECT_EQ(t.bits_for_export(), 2 | 16 | 32);

    t.import_bits(0);
    EXPECT_EQ(t.bits_for_export(), 0);
    t.import_bits(1 | 4 | 8);
    EXPECT_TRUE(t.invert());
    EXPECT_TRUE(t.got_rigid());
    EXPECT_EQ(t.bits_for_export(), 13);

    KSV3_undoable_double offset;
    EXPECT_EQ(offset.bits_for_export(), KSV3_UNDOABLE_AT_START);
    offset.import_bits(7);
    EXPECT_EQ(offset.bits_for_export(), 7);
}

TEST(undoable_transform, copies_by_status_and_transform_ids)
{
    test_support::geometry_globals globals;
    open_transform t(&globals);
    EXPECT_EQ(t.current_before_rigid(), nullptr);
    t.m_copies[2].set_translation(KSV3_vec_3d(1, 2, 3)); // status 3
    globals.set_apply_transforms(KSV3_AT_STATUS_3);
    EXPECT_EQ(t.full_transform().translation().y, 2.0);
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    EXPECT_EQ(t.transform().translation().y, 0.0);
    globals.set_apply_transforms(KSV3_AT_STATUS_0);
    t.m_copies[0].set_translation(KSV3_vec_3d(5, 5, 5));
    EXPECT_EQ(t.transform().translation().x, 0.0); // status 0: the identity
    EXPECT_EQ(t.transform_reasons(KSV3_AT_STATUS_5), 0);

    t.m_before_rigid = std::make_unique<KSV3_transform_3d>();
    const open_transform copy(t); // its own transform before rigid
    ASSERT_NE(copy.current_before_rigid(), nullptr);
    EXPECT_NE(copy.current_before_rigid(), t.current_before_rigid());

    EXPECT_EQ(KSV3_transform_id_status::normal().compute_index(), 0);
    EXPECT_EQ(KSV3_transform_id_status::jiggled().compute_index(), 1);
    EXPECT_EQ(KSV3_transform_id_status::jiggled_dimension().compute_index(), 2);
    EXPECT_EQ(KSV3_transform_id_status(KSV3_AT_STATUS_5).compute_index(), 3);
    EXPECT_EQ(KSV3_transform_id_status(KSV3_AT_STATUS_2).compute_index(), 4);
    EXPECT_EQ(KSV3_transform_id_status::jiggled().id(), 2);
}

} // namespace
