#include "solid/graph/geo_data.h"

#include "solid/foundation/pos_3d.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Bond i carries value 10 i and list position i, so a read through the index
// shows which record answered.
std::unique_ptr<KSV3_geo_data> record_with_numbered_bonds()
{
    auto record = std::make_unique<KSV3_geo_data>(nullptr, nullptr);
    for (std::int32_t p = 0; p < KSV3_geo_data::max_bonds; ++p) {
        record->bond(p) = KSV3_bond_data(KSV3_pos_3d(p, 0.0, 0.0), KSV3_pos_3d(0.0, 0.0, 0.0), DISTANCE, 10.0 * p);
        record->bond(p).load_list_position(p);
    }
    return record;
}

TEST(geo_data, StartsWithSixFreedomsAnIdentityIndexAndOwnedBonds)
{
    const KSV3_geo_data record(nullptr, nullptr);
    EXPECT_EQ(record.freedoms(), 6);
    EXPECT_EQ(record.numb(), 0);
    EXPECT_EQ(record.root().number(), 0);
    for (std::int32_t i = 0; i < KSV3_geo_data::max_bonds; ++i) {
        EXPECT_EQ(record.bond_index(i), i);
        EXPECT_EQ(record.cbond(i).owner(), &record);
    }
}

TEST(geo_data, BondsAreReadThroughTheIndex)
{
    auto record = record_with_numbered_bonds();
    // Swap index entries 0 and 1: bond 0 is now the record at position 1.
    record->set_bond_index(0, 1);
    record->set_bond_index(1, 0);
    EXPECT_EQ(record->value(0), 10.0);
    EXPECT_EQ(record->list_position_f(0), 1);
    EXPECT_EQ(record->value(1), 0.0);
    // Swapping back finds each record where it was: the array never moved.
    record->set_bond_index(0, 0);
    record->set_bond_index(1, 1);
    EXPECT_EQ(record->value(0), 0.0);
    EXPECT_EQ(record->value(1), 10.0);
    record->set_bond_index(2, 7);
    EXPECT_EQ(record->value(2), 70.0);

    // The defining transform comes from the bond the index names.
    KSV3_transform_3d moved;
    moved.set_translation(KSV3_vec_3d(0.0, 5.0, 0.0));
    record->bond(2).load_positioning_transform(moved);
    EXPECT_EQ(record->defined_by_transform(2).translation().y, 5.0);
    EXPECT_EQ(record->defined_by_transform(3).translation().y, 0.0) << "bond 3 is another record";
    record->set_bond_index(3, 7);
    EXPECT_EQ(record->defined_by_transform(3).translation().y, 5.0);
}

TEST(geo_data, CopyHasSeparateBondValuesOwnedByTheCopy)
{
    auto source = record_with_numbered_bonds();
    source->set_bond_index(0, 3);
    source->set_made_redundants(true);
    source->set_internal_freedom_free(true, 1);
    KSV3_root root;
    root.set_number(5);
    source->set_root(root);
    const KSV3_geo_data copy(*source);
    KSV3_geo_data assigned(nullptr, nullptr);
    assigned = *source;
    source.reset();
    for (const KSV3_geo_data* r : {&copy, static_cast<const KSV3_geo_data*>(&assigned)}) {
        EXPECT_EQ(r->bond_index(0), 3);
        EXPECT_EQ(r->value(0), 30.0);
        EXPECT_EQ(r->cbond(4).vec().x, 4.0); // value survives the source
        EXPECT_EQ(r->cbond(4).owner(), r);
        EXPECT_TRUE(r->made_redundants());
        EXPECT_FALSE(r->radius_free(0));
        EXPECT_TRUE(r->radius_free(1));
        EXPECT_EQ(r->root().number(), 5);
    }
}

} // namespace
