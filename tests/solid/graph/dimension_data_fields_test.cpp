// Dimension data records: the plain fields and their accessors, ownership of
// the internal dimension, and sharing through the reference-counted pointer.
#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/v_node.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts its own destructions.
class counted_dimension : public KSV3_int_dim_tv {
public:
    explicit counted_dimension(int* deaths)
        : KSV3_internal_dimension(nullptr), KSV3_int_dim_tv(nullptr, DISTANCE, 1.0), m_deaths(deaths)
    {
    }
    counted_dimension(const counted_dimension&) = default;
    counted_dimension& operator=(const counted_dimension&) = default;
    ~counted_dimension() override { ++*m_deaths; }
    KSV3_internal_dimension* copy() const override { return new counted_dimension(*this); }

private:
    int* m_deaths;
};

// Answers a given rigidity.
class rigid_data : public KSV3_dimension_data {
public:
    rigid_data(KSV3_d_rigidity rigidity, int* deaths)
        : KSV3_dimension_data(std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 1.0)), m_rigidity(rigidity),
          m_deaths(deaths)
    {
    }
    ~rigid_data() override { ++*m_deaths; }
    KSV3_d_rigidity dimension_rigid() const override { return m_rigidity; }

private:
    KSV3_d_rigidity m_rigidity;
    int* m_deaths;
};

TEST(DimensionDataFields, NullEqualAndContact)
{
    int host = 0;
    EXPECT_FALSE(KSV3_dimension_data(&host, nullptr).null());
    EXPECT_TRUE(KSV3_dimension_data(nullptr, nullptr).null());
    EXPECT_FALSE(KSV3_dimension_data(std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 1.0)).null());

    KSV3_dimension_data equal(&host, nullptr, true);
    EXPECT_TRUE(equal.equal_dimension());
    equal.set_alias_types(KSV3_ALIAS_CENTRE, KSV3_ALIAS_PLANE);
    EXPECT_TRUE(equal.equal_dimension());
    EXPECT_EQ(equal.alias_type_of(true), KSV3_ALIAS_CENTRE);
    EXPECT_EQ(equal.alias_type_of(false), KSV3_ALIAS_PLANE);
    const KSV3_dimension_data internal_equal(std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 1.0), true);
    EXPECT_TRUE(internal_equal.equal_dimension());
    EXPECT_FALSE(KSV3_dimension_data(&host, nullptr).equal_dimension());
    // Until told, both ends see their whole geometry.
    EXPECT_EQ(internal_equal.alias_type_of(true), KSV3_ALIAS_WHOLE);
    EXPECT_EQ(internal_equal.alias_type_of(false), KSV3_ALIAS_WHOLE);

    // A contact is an internal dimension that says so.
    const KSV3_dimension_data contact(std::make_unique<KSV3_lnk_dim_tv>(nullptr, COINCIDENT, 0.0));
    EXPECT_TRUE(contact.a_contact_constraint());
    EXPECT_FALSE(internal_equal.a_contact_constraint());
    EXPECT_FALSE(equal.a_contact_constraint());
}

TEST(DimensionDataFields, RootsBoundsAndFrustum)
{
    KSV3_dimension_data data(std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 1.0));
    EXPECT_FALSE(data.bounded());
    data.set_bounded(false);
    EXPECT_FALSE(data.bounded());
    data.set_bounded(true);
    data.set_bounded(false);
    EXPECT_TRUE(data.bounded()) << "false never clears the flag";

    EXPECT_EQ(data.circle_root().croot(), 0);
    EXPECT_FALSE(data.circle_root().singular());
    data.pcircle_root()->set_croot(12);
    EXPECT_EQ(data.circle_root().croot(), 12);
    KSV3_croot copy = data.circle_root();
    copy.set_croot(30);
    EXPECT_EQ(data.circle_root().croot(), 12) << "the copy is the caller's";
    EXPECT_EQ(data.pinitial_circle_root()->croot(), 0) << "the initial root is a field of its own";
    data.pinitial_circle_root()->set_singular(true);
    EXPECT_FALSE(data.circle_root().singular());

    EXPECT_EQ(data.chain_dist_root(), 0);
    data.set_chain_dist_root(-3);
    EXPECT_EQ(data.chain_dist_root(), -3);
    EXPECT_EQ(data.ddroot().ddroot(), 0);
    KSV3_ddroot root;
    root.set_ddroot(4161);
    data.set_numeric_ddroot(root);
    EXPECT_EQ(data.numeric_ddroot().ddroot(), 4161);
    EXPECT_EQ(data.ddroot().ddroot(), 0);
    data.set_ddroot(root);
    EXPECT_EQ(data.ddroot().ddroot(), 4161);

    // The surface root starts unset and changes through sroot.
    EXPECT_EQ(data.surf_root().active_state(), KSV3_sroot::not_initialised);
    data.sroot().set_failed_values();
    EXPECT_EQ(static_cast<const KSV3_dimension_data&>(data).surf_root().active_state(), KSV3_sroot::failed);

    EXPECT_EQ(data.frustum(), nullptr);
    auto* frustum = reinterpret_cast<KSV3_base_frustum*>(&data);
    data.set_frustum(frustum);
    EXPECT_EQ(data.frustum(), frustum);
    data.set_jiggle_value(0.25);
    EXPECT_EQ(data.jiggle_value(), 0.25);
}

TEST(DimensionDataFields, RigidityReadsTheVirtualAnswer)
{
    int deaths = 0;
    EXPECT_TRUE(rigid_data(KSV3_DIMENSION_RIGID, &deaths).a_rigid_dimension());
    EXPECT_FALSE(rigid_data(KSV3_DIMENSION_NON_RIGID, &deaths).a_rigid_dimension());
    EXPECT_FALSE(KSV3_dimension_data(std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 1.0)).a_rigid_dimension());
}

TEST(DimensionDataFields, SharedDataDiesWithTheLastPointer)
{
    int data_deaths = 0;
    int internal_deaths = 0;
    {
        KSV3_dimension_data_ptr first(new rigid_data(KSV3_DIMENSION_RIGID, &data_deaths));
        {
            const KSV3_dimension_data_ptr second(first);
            KSV3_dimension_data_ptr third;
            third = second;
            first = KSV3_dimension_data_ptr();
            EXPECT_EQ(data_deaths, 0);
        }
        EXPECT_EQ(data_deaths, 1) << "deleted with the third, through the virtual destructor";

        // The internal dimension is deleted with its data, exactly once.
        first = KSV3_dimension_data_ptr(new KSV3_dimension_data(std::make_unique<counted_dimension>(&internal_deaths)));
        KSV3_dimension_data_ptr other(first);
        auto& same = first;
        first = same;
        EXPECT_EQ(internal_deaths, 0);
        first = KSV3_dimension_data_ptr();
        EXPECT_EQ(internal_deaths, 0);
        other = KSV3_dimension_data_ptr(); // the last holder is assigned over
        EXPECT_EQ(internal_deaths, 1);
    }
    EXPECT_EQ(data_deaths, 1);
    EXPECT_EQ(internal_deaths, 1);

    // A default pointer holds nothing and deletes nothing.
    const KSV3_dimension_data_ptr empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.get(), nullptr);
}

} // namespace
