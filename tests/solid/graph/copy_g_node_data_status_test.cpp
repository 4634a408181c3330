// What a node's copy record tells the host after an undo, what the copies of
// a node share with it, and which copies read the node's own geometry.
#include "../api/cubic_bezier.h"
#include "host/solid_host.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/api/plain_functions.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/copy_geometry.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/g_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct report {
    bool underdefined; // else a status report
    int old_value;
    int new_value;
    void* application;
    bool operator==(const report&) const = default;
};

// The node's own frustum, recording what reaches the host; put back on the
// node when done.
class recording_frustum : public KSV3_application_frustum {
public:
    explicit recording_frustum(KSV3_g_node& node)
        : KSV3_application_frustum(static_cast<const KSV3_application_frustum&>(*node.geometry()->frustum())),
          m_node(node), m_old(node.geometry()->frustum())
    {
        node.set_frustum(this);
    }
    ~recording_frustum() override { m_node.set_frustum(m_old); }

    void g_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status, void* ag) override
    {
        reports.push_back({false, old_status, new_status, ag});
    }
    void new_underdefined_status(int old_status, int new_status, void* ag) override
    {
        reports.push_back({true, old_status, new_status, ag});
    }

    std::vector<report> reports;

private:
    KSV3_g_node& m_node;
    KSV3_base_frustum* m_old;
};

struct fixture {
    host::solid_host host;
    host::solid_system system{host};
    host::solid_geometry* point = host.add_point({1, 2, 3});
    KSV3_g_node* node = KSV3_geometry_node_of(system.add(point))->gnode();
};

// The one host under-defined bit of a point: its position (solver bit 0x2).
constexpr std::int32_t point_position_bits = 0x2;
constexpr int host_point_position_bit = 0x10;

} // namespace

// An undo tells the host the status and under-defined bits it goes back
// from: the initial ones, the previous evaluation's, or none; only what
// differs is told, and copies and the solver's own nodes tell nothing.
TEST(copy_g_node_data_status, UndoReportsWhatChangedAgainstTheStatusLeft)
{
    fixture f;
    KSV3_g_node& n = *f.node;
    n.set_output_status(KSV3_G_FIXED);
    n.set_int_underdef_status(point_position_bits);
    n.record_previous_output_status();
    n.set_output_status(KSV3_G_OVER_DEFINED);
    n.set_int_underdef_status(0);
    n.set_inter_from_current();
    n.set_output_status(KSV3_G_NOT_CONSISTENT);
    n.set_int_underdef_status(point_position_bits);
    KSV3_g_node* copy = n.create_superset_copy();
    KSV3_base_frustum* host_frustum = copy->geometry()->frustum();

    recording_frustum frustum(n);
    struct row {
        KSV3_undo_mode mode;
        std::vector<report> expected;
    } rows[] = {
        {KSV3_UNDO_TO_INITIAL, {{false, KSV3_G_FIXED, KSV3_G_NOT_CONSISTENT, f.point}}},
        {KSV3_UNDO_TO_PREVIOUS,
         {{false, KSV3_G_OVER_DEFINED, KSV3_G_NOT_CONSISTENT, f.point}, {true, 0, host_point_position_bit, f.point}}},
        {static_cast<KSV3_undo_mode>(2),
         {{false, KSV3_G_UNKNOWN, KSV3_G_NOT_CONSISTENT, f.point}, {true, 0, host_point_position_bit, f.point}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.mode);
        frustum.reports.clear();
        n.apply_output_status(r.mode);
        EXPECT_EQ(frustum.reports, r.expected);
    }

    // Back where the previous evaluation left it: nothing to tell.
    frustum.reports.clear();
    n.set_output_status(KSV3_G_OVER_DEFINED);
    n.set_int_underdef_status(0);
    n.apply_output_status(KSV3_UNDO_TO_PREVIOUS);
    EXPECT_TRUE(frustum.reports.empty());

    // A super-set copy on the same host geometry stays silent.
    copy->set_frustum(&frustum);
    copy->set_output_status(KSV3_G_NOT_CONSISTENT);
    copy->apply_output_status(KSV3_UNDO_TO_INITIAL);
    EXPECT_TRUE(frustum.reports.empty());
    copy->set_frustum(host_frustum);

    // So does a node the solver made.
    n.set_output_status(KSV3_G_NOT_CONSISTENT);
    n.set_system(true);
    n.apply_output_status(KSV3_UNDO_TO_INITIAL);
    EXPECT_TRUE(frustum.reports.empty());
    n.set_system(false);
}

// Partition and super-set copies share their original's transform.
TEST(copy_g_node_data_status, CopiesShareTheTransformReference)
{
    fixture f;
    KSV3_partition other{f.system.get()->implementation().master_globals(), f.system.get()->implementation().graph(),
                         false, 1};
    const auto transform = std::make_shared<KSV3_transform_3d>();
    f.node->set_transform_reference(transform);
    EXPECT_EQ(f.node->create_superset_copy()->transform_reference(), transform);
    EXPECT_EQ(f.node->create_partition_copy(&other)->transform_reference(), transform);
}

// A spline's super-set copy reads the spline's own geometry, so the copy
// does not make the geometry; a host point's copy reads the host again.
TEST(copy_g_node_data_status, SplineSuperSetCopyReadsTheNodesOwnGeometry)
{
    fixture f;
    cubic_bezier curve;
    KSV3_bs_data record = curve.record();
    KSV3_g_node* spline = KSV3_geometry_node_of(KSV3_add_spline_g(f.system.get(), nullptr, &record, nullptr))->gnode();
    ASSERT_NE(spline, nullptr);

    struct row {
        const char* kind;
        KSV3_g_node* original;
        bool reads_own_geometry;
    } rows[] = {{"spline", spline, true}, {"host point", f.node, false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.kind);
        KSV3_g_node* copy = r.original->create_superset_copy();
        ASSERT_NE(copy->geometry(), nullptr);
        EXPECT_EQ(dynamic_cast<const KSV3_copy_geometry*>(copy->geometry()) != nullptr, r.reads_own_geometry);
        EXPECT_EQ(copy->copy_data().responsible_for_geometry(true), !r.reads_own_geometry);
        EXPECT_EQ(copy->geometry()->type(), r.original->geometry()->type());
        EXPECT_EQ(copy->copy_data().my_original_g_node(), r.original);
    }
}
