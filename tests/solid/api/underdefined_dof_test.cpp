// The freedoms left to a rigid set as the host reads them: outputs cleared,
// refusals, and the calculator's account turned into counts, statuses, a
// unit axis in a fixed sense and translation directions.
#include "host/solid_host.h"
#include "solid/api/dof_information.h"
#include "solid/api/dof_interfaces.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/graph/basic_g_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Fills the account as the test asks; stands in for the freedom analysis.
class scripted_calculator : public KSV3_i_dof_calculator {
public:
    explicit scripted_calculator(std::function<void(KSV3_dof_information&)> fill) : m_fill(std::move(fill)) {}
    KSV3_set_g_node* dof_set() const override { return m_set; }
    void set_set_g_node(KSV3_set_g_node* set) override { m_set = set; }
    KSV3_dof_result_status calculate(KSV3_dof_information& info, KSV3_i_graph_populator_builder&) override
    {
        m_fill(info);
        return KSV3_DOF_SUCCEED;
    }

private:
    std::function<void(KSV3_dof_information&)> m_fill;
    KSV3_set_g_node* m_set = nullptr;
};

KSV3_dir_3d dir(double x, double y, double z)
{
    const KSV3_vec_3d v(x, y, z);
    return KSV3_dir_3d(&v);
}

struct dof_outputs {
    int counts[4] = {-1, -1, -1, -1};
    KSV3_dof_status statuses[6] = {};
    double values[6][3] = {};

    KSV3_dof_result_status ask(KSV3_dimension_system* s, g_node* node)
    {
        for (KSV3_dof_status& st : statuses)
            st = KSV3_DOF_INSTANTANEOUS_NORMAL;
        for (auto& v : values)
            v[0] = v[1] = v[2] = -9.0;
        return KSV3_underdefined_dof(s, node, &counts[0], &counts[1], &counts[2], &counts[3], &statuses[0],
                                     values[0], &statuses[1], values[1], &statuses[2], values[2], &statuses[3],
                                     values[3], &statuses[4], values[4], &statuses[5], values[5]);
    }
};

struct set_model {
    set_model()
    {
        point = system.add(host.add_point({0.0, 0.0, 0.0}));
        set = system.add(host.add_set());
    }
    // An evaluated model whose partitions computed the freedoms, the set's
    // partition answering through the script.
    void evaluate(std::function<void(KSV3_dof_information&)> fill)
    {
        KSV3_evaluate(system.get(), KSV3_EVALUATE_STANDARD);
        for (const KSV3_partition_share& p : KSV3_idimension_system::graph_of(*system.get())->partitions())
            p->set_do_jiggled_compute(true);
        KSV3_geometry_node_of(set)->partition()->register_new_dof_calculator(
            std::make_unique<scripted_calculator>(std::move(fill)));
    }

    host::solid_host host;
    host::solid_system system{host};
    g_node* point = nullptr;
    g_node* set = nullptr;
};

void expect_vec(const double* v, double x, double y, double z, const char* what)
{
    EXPECT_NEAR(v[0], x, 1e-12) << what;
    EXPECT_NEAR(v[1], y, 1e-12) << what;
    EXPECT_NEAR(v[2], z, 1e-12) << what;
}

} // namespace

TEST(underdefined_dof, RefusalsLeaveTheOutputsCleared)
{
    set_model m;
    dof_outputs out;
    EXPECT_EQ(out.ask(m.system.get(), m.set), KSV3_DOF_NOT_EVALUATED);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(out.statuses[i], KSV3_DOF_NOT_USED) << i;
        const bool position = i == 0 || i == 2;
        expect_vec(out.values[i], 0.0, 0.0, position ? 0.0 : 1.0, "cleared");
    }
    EXPECT_EQ(out.counts[0], 0);

    m.evaluate([](KSV3_dof_information& info) { info.set_rot_dof(3); });
    EXPECT_EQ(out.ask(m.system.get(), nullptr), KSV3_DOF_UNKNOWN);
    EXPECT_EQ(out.ask(m.system.get(), m.point), KSV3_DOF_UNKNOWN);
}

TEST(underdefined_dof, OneRotationAboutAFixedAxisGivesAUnitAxisInTheReferenceSense)
{
    set_model m;
    m.evaluate([](KSV3_dof_information& info) {
        info.set_rot_dof(1);
        info.set_rot_axis1(KSV3_ray_3d(KSV3_vec_3d(1.0, 2.0, 3.0), dir(0.0, -3.0, -4.0)), KSV3_DOF_FREE);
    });
    dof_outputs out;
    ASSERT_EQ(out.ask(m.system.get(), m.set), KSV3_DOF_SUCCEED);
    EXPECT_EQ(out.counts[0], 1);
    EXPECT_EQ(out.counts[1], 0);
    EXPECT_EQ(out.counts[2], 0);
    EXPECT_EQ(out.statuses[0], KSV3_DOF_FREE);
    EXPECT_EQ(out.statuses[1], KSV3_DOF_FREE);
    expect_vec(out.values[0], 1.0, 2.0, 3.0, "axis position");
    // (0, -3, -4) made unit is (0, -0.6, -0.8); it points against the reference sense.
    expect_vec(out.values[1], 0.0, 0.6, 0.8, "axis direction");
    EXPECT_EQ(out.statuses[4], KSV3_DOF_NOT_USED);
    expect_vec(out.values[4], 0.0, 0.0, 1.0, "first translation");
}

TEST(underdefined_dof, CountsFollowTheStatuses)
{
    struct row {
        std::int32_t rot, trans;
        KSV3_dof_status t1, t2;
        int counts[4];
        KSV3_dof_status first, sixth;
    };
    const row rows[] = {
        {3, 0, KSV3_DOF_NOT_USED, KSV3_DOF_NOT_USED, {3, 0, 0, 0}, KSV3_DOF_STATIC, KSV3_DOF_NOT_USED},
        {3, 3, KSV3_DOF_NOT_USED, KSV3_DOF_NOT_USED, {3, 0, 3, 0}, KSV3_DOF_NOT_USED, KSV3_DOF_NOT_USED},
        {3, 2, KSV3_DOF_FREE_NORMAL, KSV3_DOF_INSTANTANEOUS, {3, 0, 2, 1}, KSV3_DOF_FREE, KSV3_DOF_INSTANTANEOUS},
        {0, 2, KSV3_DOF_STATIC, KSV3_DOF_INSTANTANEOUS_NORMAL, {0, 0, 1, 2}, KSV3_DOF_NOT_USED, KSV3_DOF_NOT_USED},
    };
    for (const row& r : rows) {
        set_model m;
        m.evaluate([&r](KSV3_dof_information& info) {
            info.set_rot_dof(r.rot);
            info.set_trans_dof(r.trans);
            info.set_trans_dir1(dir(1.0, 0.0, 0.0), r.t1);
            info.set_trans_dir2(dir(0.0, -1.0, 0.0), r.t2);
        });
        dof_outputs out;
        ASSERT_EQ(out.ask(m.system.get(), m.set), KSV3_DOF_SUCCEED);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(out.counts[i], r.counts[i]) << r.rot << "/" << r.trans << " count " << i;
        EXPECT_EQ(out.statuses[0], r.first) << r.rot << "/" << r.trans;
        EXPECT_EQ(out.statuses[5], r.sixth) << r.rot << "/" << r.trans;
        if (r.sixth != KSV3_DOF_NOT_USED)
            expect_vec(out.values[5], 0.0, 1.0, 0.0, "second translation turned to the reference sense");
    }
}
