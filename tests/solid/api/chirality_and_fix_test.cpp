// Chirality of a geometry and fixing a parameter node, through the host.
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/foundation/root.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/p_node.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A point held by distances to three points, and a point held by one.
struct chirality_model {
    host::solid_host host;
    host::solid_system system{host};
    KSV3_dimension_system* s = system.get();
    g_node* held = system.add(host.add_point({1, 1, 1}));
    g_node* loose = system.add(host.add_point({5, 5, 5}));
    std::vector<d_node*> distances;
    chirality_model()
    {
        for (std::array<double, 3> p : {std::array<double, 3>{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}) {
            g_node* anchor = system.add(host.add_point(p));
            distances.push_back(system.add(host.add_dimension(KSV3_DISTANCE, 1.5), held, anchor));
        }
        g_node* anchor = system.add(host.add_point({5, 5, 0}));
        distances.push_back(system.add(host.add_dimension(KSV3_DISTANCE, 5.0), loose, anchor));
    }
    // Evaluates; each distance then counts one positional constraint, as
    // preprocessing counts it.
    void evaluate()
    {
        KSV3_evaluate(s, KSV3_EVALUATE_STANDARD);
        for (d_node* distance : distances)
            KSV3_dimension_of(distance)->set_n_constraints(1, 0, 1);
    }
    // Gives the node's root free choice bits, packed as packed.
    static void set_root(g_node* node, std::int32_t free_bits, std::int32_t packed)
    {
        KSV3_root& root = KSV3_basic_of(node)->gnode()->root();
        root.set_data(0, free_bits, 0, 0, 0, 0, 0);
        root.set_root(root.decompress(packed));
    }
};

struct chirality_answer {
    KSV3_chirality_status status;
    int count, current;
};

chirality_answer enquire(KSV3_dimension_system* s, g_node* node)
{
    chirality_answer a{KSV3_CHIRALITY_NOT_EVALUATED, -1, -1};
    a.status = KSV3_enquire_chirality(s, node, &a.count, &a.current);
    return a;
}

chirality_answer change(KSV3_dimension_system* s, g_node* node)
{
    chirality_answer a{KSV3_CHIRALITY_NOT_EVALUATED, -1, -1};
    a.status = KSV3_change_chirality(s, node, &a.count, &a.current);
    return a;
}

void expect(const chirality_answer& a, KSV3_chirality_status status, int count, int current)
{
    EXPECT_EQ(a.status, status);
    EXPECT_EQ(a.count, count);
    EXPECT_EQ(a.current, current);
}

} // namespace

// Before evaluation nothing is told; afterwards two free choices packed as 3
// are chirality 4 of 4, and a change steps round to 1 for the next evaluation.
TEST(chirality, EnquireAndStepTheRoot)
{
    chirality_model m;
    chirality_model::set_root(m.held, 2, 3);
    expect(enquire(m.s, m.held), KSV3_CHIRALITY_NOT_EVALUATED, 0, 0);
    m.evaluate();
    ASSERT_TRUE(KSV3_idimension_system::graph_of(*m.s)->computed());
    chirality_model::set_root(m.held, 2, 3);
    expect(enquire(m.s, m.held), KSV3_CHIRALITY_CHANGEABLE, 4, 4);
    expect(change(m.s, m.held), KSV3_CHIRALITY_CHANGEABLE, 4, 1);
    expect(enquire(m.s, m.held), KSV3_CHIRALITY_CHANGEABLE, 4, 1);
    EXPECT_EQ(KSV3_basic_of(m.held)->gnode()->root().compress(), 0);
    expect(change(m.s, m.held), KSV3_CHIRALITY_CHANGEABLE, 4, 2);
}

// A root without free choices, a root not chosen, and a geometry whose
// bonds take fewer constraints than its freedoms cannot change; null is
// not evaluated.
TEST(chirality, UnchangeableRoots)
{
    chirality_model m;
    m.evaluate();
    chirality_model::set_root(m.held, 0, 0);
    expect(enquire(m.s, m.held), KSV3_CHIRALITY_NOT_CHANGEABLE, 1, 1);
    KSV3_basic_of(m.held)->gnode()->root().set_number(-1);
    expect(change(m.s, m.held), KSV3_CHIRALITY_NOT_CHANGEABLE, 1, 1);
    chirality_model::set_root(m.loose, 1, 1);
    expect(change(m.s, m.loose), KSV3_CHIRALITY_NOT_CHANGEABLE, 1, 1);
    EXPECT_EQ(KSV3_basic_of(m.loose)->gnode()->root().compress(), 1) << "left as it was";
    EXPECT_EQ(KSV3_enquire_chirality(m.s, nullptr, nullptr, nullptr), KSV3_CHIRALITY_NOT_EVALUATED);
}

// Fixing a parameter node toggles it between free and host-fixed and the
// host hears fixed, then unknown.
TEST(fix_parameter, TogglesAndReportsAtOnce)
{
    chirality_model m;
    host::solid_geometry* host_parameter = m.host.add_point({0, 0, 0});
    KSV3_partition& partition = *KSV3_idimension_system::graph_of(*m.s)->unique_partition();
    d_node* distances[1] = {};
    ASSERT_EQ(KSV3_get_d_of_g(m.s, m.held, 1, distances, nullptr), 3);
    KSV3_node_list parameters{"parameters", -1};
    auto* p = new KSV3_p_node(partition.globals(), host_parameter, KSV3_dimension_of(distances[0])->end_a(),
                              &parameters, false);
    p_node* handle = reinterpret_cast<p_node*>(static_cast<KSV3_basic_g_node*>(p));

    KSV3_fix_p(m.s, handle);
    EXPECT_EQ(p->fixed_type(true), KSV3_FT_HOST_FIXED);
    EXPECT_EQ(host_parameter->status, KSV3_G_FIXED);
    KSV3_fix_p(m.s, handle);
    EXPECT_EQ(p->fixed_type(true), KSV3_FT_FREE);
    EXPECT_EQ(host_parameter->status, KSV3_G_UNKNOWN);
    EXPECT_EQ(p->status(), KSV3_NS_UNSET);
    KSV3_fix_p(m.s, nullptr);
    parameters.erase_list_members();
}
