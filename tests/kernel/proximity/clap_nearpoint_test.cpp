#include "kernel/geometry/transform3.h"
#include "kernel/proximity/clap_nearpoint.h"
#include "kernel/proximity/nearpoint_finders.h"

#include <gtest/gtest.h>

namespace {

TEST(ClapNearpoint, DefaultsAndPrimitiveQuestions)
{
    const TPX_clap_nearpoint none;
    EXPECT_EQ(none.dim(), TPX_clap_nearpoint::dim_not_set);
    EXPECT_FALSE(none.valid());
    EXPECT_FALSE(none.pos().u());
    EXPECT_FALSE(none.on_vertex());
    EXPECT_EQ(none.tolerance(), 0.0);
    int storage[2];
    auto* a = reinterpret_cast<TPX_primitive*>(&storage[0]);
    auto* b = reinterpret_cast<TPX_primitive*>(&storage[1]);
    struct Case {
        TPX_primitive* stored;
        TPX_primitive* internal;
        TPX_vertex_site site;
        bool valid, ghost, on_vertex;
    };
    const Case cases[] = {{a, a, TPX_VERTEX_SITE_INSIDE, true, false, false},
                          {a, b, TPX_VERTEX_SITE_START, true, true, true},
                          {nullptr, b, TPX_VERTEX_SITE_END, false, true, true}};
    for (const Case& c : cases) {
        const TPX_clap_nearpoint p(1, QV_vec_and_parameters(QV_vec3()), c.stored, c.internal, c.site, 1e-3);
        EXPECT_EQ(p.valid(), c.valid);
        EXPECT_EQ(p.is_a_ghost(), c.ghost);
        EXPECT_EQ(p.on_vertex(), c.on_vertex);
    }
}

TEST(ClapNearpoint, TransformsMoveThePointAndKeepParameters)
{
    const double shift[16] = {0, -1, 0, 10, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    QV_transform3 t;
    t.set_transform(shift);
    TPX_clap_nearpoint p(0, QV_vec_and_parameters(QV_vec3(1, 2, 3), 0.25), nullptr, nullptr, TPX_VERTEX_SITE_INSIDE,
                         0.0);
    p.apply(t);
    EXPECT_EQ(p.p(), QV_vec3(8, 1, 3));
    EXPECT_EQ(p.pos().get_u(), 0.25);
    p.apply_inverse(t);
    EXPECT_EQ(p.p(), QV_vec3(1, 2, 3));
}

TEST(NearpointFinders, DefaultFacetInfoSetting)
{
    EXPECT_FALSE(TPX_nearpoint_finders::net_analytic::DEFAULT_FIND_FACET_INFO_SETTING);
    EXPECT_FALSE(TPX_nearpoint_finders::net_analytic().find_facet_info());
    TPX_nearpoint_finders::net_analytic::set_default_find_facet_info_setting();
    EXPECT_TRUE(TPX_nearpoint_finders::net_analytic().find_facet_info());
    TPX_nearpoint_finders::net_analytic::DEFAULT_FIND_FACET_INFO_SETTING = false;
}

} // namespace
