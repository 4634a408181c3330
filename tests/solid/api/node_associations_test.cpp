// Lists of parameter, passive and biased nodes and the associations of
// parameters, relative transforms and variables through the plain functions.
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/geometry/application_frustum.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/curve_length_d_node.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/g_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/p_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/si_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/resolve/res_bias_comp.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// Two points, a line and a circle; a host distance d from the first point
// to the line with a host parameter node on each end; a host curve length
// between the line and the circle on those two parameter nodes; a host
// radius on the circle; a variable driven by d, one driven by the radius
// and a free one; a weak bias on the second point, a strong one on the
// circle, on the first parameter node and on the free variable; the line
// passive in a set.
struct model {
    host::solid_host host;
    host::solid_system system{host};
    host::solid_geometry* other_point_app = host.add_point({3, 0, 0});
    host::solid_geometry* line_app = host.add_line({0, 1, 0}, {1, 0, 0});
    host::solid_geometry* circle_app = host.add_circle({0, 0, 5}, {0, 0, 1}, 2.0);
    g_node* point = system.add(host.add_point({0, 0, 0}));
    g_node* other_point = system.add(other_point_app);
    g_node* line = system.add(line_app);
    g_node* circle = system.add(circle_app);
    KSV3_idimension_system& idim = *system.get()->implementation().solver_graph_globals().idim_sys();
    KSV3_partition& partition = *idim.graph()->partitions().front().get();
    host::solid_dimension* distance_app = host.add_dimension(KSV3_DISTANCE, 1.0);
    host::solid_dimension* length_app = host.add_dimension(KSV3_CURVE_LENGTH, 2.0);
    host::solid_dimension* radius_app = host.add_dimension(KSV3_RADIUS, 2.0);
    d_node* distance = system.add(distance_app, point, line);
    KSV3_node_list parameters{"parameters", -1};
    int host_pa = 0;
    int host_pb = 0;
    KSV3_p_node* pa = parameter(&host_pa, KSV3_dimension_of(distance)->end_a());
    KSV3_p_node* pb = parameter(&host_pb, KSV3_dimension_of(distance)->end_o());
    KSV3_curve_length_d_node* length = make_length();
    KSV3_r_node* radius = make_radius();
    int host_vd = 0;
    int host_vr = 0;
    int host_vf = 0;
    KSV3_variable_g_node* vd = variable(&host_vd, KSV3_dimension_of(distance));
    KSV3_variable_g_node* vr = variable(&host_vr, radius);
    KSV3_variable_g_node* vf = variable(&host_vf, nullptr);
    KSV3_node_list instances{"si", -1};

    model()
    {
        gnode(other_point).add_user_bias(KSV3_RES_BIAS_WEAK, 0.5, KSV3_BIAS_COMPONENT_WHOLE);
        gnode(circle).add_user_bias(KSV3_RES_BIAS_STRONG, 1.0, KSV3_BIAS_COMPONENT_AXIS);
        pa->set_user_bias(KSV3_RES_BIAS_STRONG, 2.0);
        vf->set_user_bias(KSV3_RES_BIAS_STRONG, 1.0);
        auto* instance = new KSV3_si_node(&instances, nullptr, &gnode(line), nullptr);
        gnode(line).set_si_node(instance);
        instance->set_state(KSV3_si_node::passive);
    }
    ~model()
    {
        gnode(line).set_si_node(nullptr);
        instances.erase_list_members();
        parameters.erase_list_members();
    }

    static KSV3_g_node& gnode(g_node* handle) { return *KSV3_basic_of(handle)->gnode(); }
    KSV3_p_node* parameter(void* application, KSV3_h_node* end)
    {
        return new KSV3_p_node(partition.globals(), application, end, &parameters, false);
    }
    KSV3_curve_length_d_node* make_length()
    {
        auto* d = new KSV3_curve_length_d_node(partition.globals(), KSV3_int_dim_tv(nullptr, CURVE_LENGTH, 2.0),
                                               &gnode(line), &gnode(circle), partition.dimension_list());
        d->set_parameter_nodes(pa, pb);
        d->make_dimension_data(length_app, CURVE_LENGTH,
                               partition.globals()->g3_graph_globals()->application_frustum());
        return d;
    }
    KSV3_r_node* make_radius()
    {
        auto* r = new KSV3_r_node(partition.globals(), partition.radius_list(), nullptr, KSV3_basic_of(circle), RADIUS,
                                  2.0, false);
        idim.change_app_pointer(r, radius_app, nullptr);
        return r;
    }
    KSV3_variable_g_node* variable(void* application, KSV3_v_node* driven)
    {
        auto* v = new KSV3_variable_g_node(partition.globals(), partition.unknown_list(), application, nullptr,
                                           KSV3_variable_g_node::simple_variable, 1.0);
        if (driven != nullptr) {
            v->set_variable_v(driven);
            driven->set_cf_of_variable_g(new KSV3_cf_node(v, 1.0, false));
        }
        return v;
    }

    static p_node* handle(KSV3_p_node* p) { return reinterpret_cast<p_node*>(static_cast<KSV3_basic_g_node*>(p)); }
    static v_node* handle(KSV3_variable_g_node* v)
    {
        return reinterpret_cast<v_node*>(static_cast<KSV3_basic_g_node*>(v));
    }
    static r_node* handle(KSV3_r_node* r) { return reinterpret_cast<r_node*>(static_cast<KSV3_v_node*>(r)); }
    static d_node* handle(KSV3_d_node* d) { return KSV3_handle_of(d); }
};

// One enquiry: what it answers, the first node it writes and that node's host pointer.
struct row {
    const char* name;
    std::function<int(model&, void** node, void** pointer)> call;
    int result;
    std::function<void*(model&)> node;
    std::function<void*(model&)> pointer;
};

template <class Handle> Handle** out(void** slot)
{
    return reinterpret_cast<Handle**>(slot);
}

void* none(model&)
{
    return nullptr;
}

} // namespace

TEST(node_associations, EveryEnquiryFindsItsNode)
{
    const row rows[] = {
        {"list_p_nodes",
         [](model& m, void** n, void** a) { return KSV3_list_p_nodes(m.system.get(), 0, out<p_node>(n), a); }, 2, none,
         none},
        {"list_passive_g_nodes",
         [](model& m, void** n, void** a) { return KSV3_list_passive_g_nodes(m.system.get(), 1, out<g_node>(n), a); },
         1, [](model& m) -> void* { return m.line; }, [](model& m) -> void* { return m.line_app; }},
        {"list_biased_g_nodes weak",
         [](model& m, void** n, void** a) { return KSV3_list_biased_g_nodes(m.system.get(), 2, 1, out<g_node>(n), a); },
         1, [](model& m) -> void* { return m.other_point; }, [](model& m) -> void* { return m.other_point_app; }},
        {"list_biased_g_nodes strong",
         [](model& m, void** n, void** a) { return KSV3_list_biased_g_nodes(m.system.get(), 1, 1, out<g_node>(n), a); },
         1, [](model& m) -> void* { return m.circle; }, [](model& m) -> void* { return m.circle_app; }},
        {"list_biased_g_nodes both",
         [](model& m, void** n, void** a) { return KSV3_list_biased_g_nodes(m.system.get(), 3, 0, out<g_node>(n), a); },
         2, none, none},
        {"list_biased_p_nodes",
         [](model& m, void** n, void** a) { return KSV3_list_biased_p_nodes(m.system.get(), 1, 1, out<p_node>(n), a); },
         1, [](model& m) -> void* { return m.handle(m.pa); }, [](model& m) -> void* { return &m.host_pa; }},
        {"list_biased_p_nodes weak",
         [](model& m, void** n, void** a) { return KSV3_list_biased_p_nodes(m.system.get(), 2, 1, out<p_node>(n), a); },
         0, none, none},
        {"list_biased_v_nodes",
         [](model& m, void** n, void** a) { return KSV3_list_biased_v_nodes(m.system.get(), 3, 1, out<v_node>(n), a); },
         1, [](model& m) -> void* { return m.handle(m.vf); }, [](model& m) -> void* { return &m.host_vf; }},
        {"get_d_of_p own dimension first",
         [](model& m, void** n, void** a) {
             return KSV3_get_d_of_p(m.system.get(), m.handle(m.pb), 1, out<d_node>(n), a);
         },
         2, [](model& m) -> void* { return m.distance; }, [](model& m) -> void* { return m.distance_app; }},
        {"get_d_of_p capacity 0",
         [](model& m, void** n, void** a) {
             return KSV3_get_d_of_p(m.system.get(), m.handle(m.pa), 0, out<d_node>(n), a);
         },
         2, none, none},
        {"get_p_of_d",
         [](model& m, void** n, void** a) { return KSV3_get_p_of_d(m.system.get(), m.distance, 1, out<p_node>(n), a); },
         2, [](model& m) -> void* { return m.handle(m.pa); }, [](model& m) -> void* { return &m.host_pa; }},
        {"get_p_of_g",
         [](model& m, void** n, void** a) { return KSV3_get_p_of_g(m.system.get(), m.line, 1, out<p_node>(n), a); }, 1,
         [](model& m) -> void* { return m.handle(m.pb); }, [](model& m) -> void* { return &m.host_pb; }},
        {"get_p_of_g none",
         [](model& m, void** n, void** a) {
             return KSV3_get_p_of_g(m.system.get(), m.other_point, 1, out<p_node>(n), a);
         },
         0, none, none},
        {"get_r_of_g",
         [](model& m, void** n, void** a) { return KSV3_get_r_of_g(m.system.get(), m.circle, 1, out<r_node>(n), a); },
         1, [](model& m) -> void* { return m.handle(m.radius); }, [](model& m) -> void* { return m.radius_app; }},
        {"get_r_of_g none",
         [](model& m, void** n, void** a) { return KSV3_get_r_of_g(m.system.get(), m.line, 1, out<r_node>(n), a); }, 0,
         none, none},
        {"get_d_of_v",
         [](model& m, void** n, void** a) {
             return KSV3_get_d_of_v(m.system.get(), m.handle(m.vd), out<d_node>(n), a);
         },
         1, [](model& m) -> void* { return m.distance; }, [](model& m) -> void* { return m.distance_app; }},
        {"get_d_of_v on a radius's variable",
         [](model& m, void** n, void** a) {
             return KSV3_get_d_of_v(m.system.get(), m.handle(m.vr), out<d_node>(n), a);
         },
         0, none, none},
        {"get_r_of_v",
         [](model& m, void** n, void** a) {
             return KSV3_get_r_of_v(m.system.get(), m.handle(m.vr), out<r_node>(n), a);
         },
         1, [](model& m) -> void* { return m.handle(m.radius); }, [](model& m) -> void* { return m.radius_app; }},
        {"get_r_of_v free",
         [](model& m, void** n, void** a) {
             return KSV3_get_r_of_v(m.system.get(), m.handle(m.vf), out<r_node>(n), a);
         },
         0, none, none},
        {"get_v_of_d",
         [](model& m, void** n, void** a) { return KSV3_get_v_of_d(m.system.get(), m.distance, out<v_node>(n), a); }, 1,
         [](model& m) -> void* { return m.handle(m.vd); }, [](model& m) -> void* { return &m.host_vd; }},
        {"get_v_of_d undriven",
         [](model& m, void** n, void** a) {
             return KSV3_get_v_of_d(m.system.get(), m.handle(m.length), out<v_node>(n), a);
         },
         0, none, none},
        {"get_v_of_r",
         [](model& m, void** n, void** a) {
             return KSV3_get_v_of_r(m.system.get(), m.handle(m.radius), out<v_node>(n), a);
         },
         1, [](model& m) -> void* { return m.handle(m.vr); }, [](model& m) -> void* { return &m.host_vr; }},
        {"get_g_of_p",
         [](model& m, void** n, void** a) {
             return KSV3_get_g_of_p(m.system.get(), m.handle(m.pb), out<g_node>(n), a);
         },
         1, [](model& m) -> void* { return m.line; }, [](model& m) -> void* { return m.line_app; }},
        {"get_g_of_r",
         [](model& m, void** n, void** a) {
             return KSV3_get_g_of_r(m.system.get(), m.handle(m.radius), out<g_node>(n), a);
         },
         1, [](model& m) -> void* { return m.circle; }, [](model& m) -> void* { return m.circle_app; }},
    };
    for (const row& r : rows) {
        model m;
        std::array<void*, 2> nodes{};
        std::array<void*, 2> pointers{};
        EXPECT_EQ(r.call(m, nodes.data(), pointers.data()), r.result) << r.name;
        EXPECT_EQ(nodes[0], r.node(m)) << r.name;
        EXPECT_EQ(pointers[0], r.pointer(m)) << r.name;
        EXPECT_EQ(nodes[1], nullptr) << r.name << ": nothing beyond the capacity";
    }
}

TEST(node_associations, CountedAssociationsFillUpToTheirCapacity)
{
    model m;
    KSV3_dimension_system* s = m.system.get();
    std::array<d_node*, 3> dimensions{};
    ASSERT_EQ(KSV3_get_d_of_p(s, m.handle(m.pa), 3, dimensions.data(), nullptr), 2);
    EXPECT_EQ(dimensions[0], m.distance) << "the dimension the node was made on comes first";
    EXPECT_EQ(dimensions[1], m.handle(m.length));
    EXPECT_EQ(dimensions[2], nullptr);
    std::array<p_node*, 3> parameters{};
    std::array<void*, 3> pointers{};
    ASSERT_EQ(KSV3_list_p_nodes(s, 3, parameters.data(), pointers.data()), 2);
    EXPECT_TRUE((parameters[0] == m.handle(m.pa) && parameters[1] == m.handle(m.pb)) ||
                (parameters[0] == m.handle(m.pb) && parameters[1] == m.handle(m.pa)));
    EXPECT_EQ(pointers[0], parameters[0] == m.handle(m.pa) ? static_cast<void*>(&m.host_pa) : &m.host_pb);
    ASSERT_EQ(KSV3_get_p_of_d(s, m.distance, 2, parameters.data(), nullptr), 2);
    EXPECT_EQ(parameters[1], m.handle(m.pb));
    // Removing the bias takes the node off the biased list.
    m.vf->set_user_bias(KSV3_RES_BIAS_STRONG, 0.0);
    EXPECT_EQ(KSV3_list_biased_v_nodes(s, 3, 0, nullptr, nullptr), 0);
}

TEST(node_associations, NullAndWrongKindHandlesFindNothing)
{
    model m;
    KSV3_dimension_system* s = m.system.get();
    std::array<void*, 1> nodes{};
    void* pointer = &m;
    auto* p_out = out<p_node>(nodes.data());
    EXPECT_EQ(KSV3_get_d_of_p(s, nullptr, 1, out<d_node>(nodes.data()), &pointer), 0);
    EXPECT_EQ(KSV3_get_p_of_d(s, nullptr, 1, p_out, &pointer), 0);
    EXPECT_EQ(KSV3_get_p_of_g(s, nullptr, 1, p_out, &pointer), 0);
    // A variable's handle is no geometry.
    EXPECT_EQ(KSV3_get_p_of_g(s, reinterpret_cast<g_node*>(m.handle(m.vd)), 1, p_out, &pointer), 0);
    EXPECT_EQ(KSV3_get_r_of_g(s, nullptr, 1, out<r_node>(nodes.data()), &pointer), 0);
    EXPECT_EQ(KSV3_get_d_of_v(s, nullptr, out<d_node>(nodes.data()), &pointer), 0);
    EXPECT_EQ(KSV3_get_v_of_d(s, nullptr, out<v_node>(nodes.data()), &pointer), 0);
    EXPECT_EQ(KSV3_get_v_of_r(s, nullptr, out<v_node>(nodes.data()), &pointer), 0);
    EXPECT_EQ(KSV3_get_g_of_p(s, nullptr, out<g_node>(nodes.data()), &pointer), 0);
    EXPECT_EQ(KSV3_get_g_of_r(s, nullptr, out<g_node>(nodes.data()), &pointer), 0);
    EXPECT_EQ(KSV3_get_r_of_v(s, nullptr, out<r_node>(nodes.data()), &pointer), 0);
    EXPECT_EQ(nodes[0], nullptr);
    EXPECT_EQ(pointer, &m) << "nothing written";
}
