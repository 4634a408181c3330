// Geometry nodes added, listed, enquired and erased through the reference host.
#include "host/solid_host.h"
#include "solid/api/api_call.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/plain_functions.h"
#include "solid/foundation/journal_file.h"
#include "solid/foundation/user_options.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"
#include "solid/journal/interface_enums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

struct model {
    host::solid_host host;
    host::solid_system system{host};
    std::vector<host::solid_geometry*> geometry = {host.add_point({0, 0, 0}), host.add_line({0, 0, 0}, {1, 0, 0}),
                                                   host.add_plane({0, 0, 1}, {0, 0, 1}),
                                                   host.add_circle({1, 2, 3}, {0, 0, 1}, 2.0)};
};

} // namespace

// Every analytic kind the host holds becomes a node that reports its
// application pointer and, before any evaluation, the unknown status.
TEST(adding_nodes, GeometryIsAddedListedAndEnquired)
{
    model m;
    std::vector<g_node*> added;
    for (host::solid_geometry* g : m.geometry) {
        g_node* node = m.system.add(g);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(KSV3_application_g_pointer(m.system.get(), node), g);
        EXPECT_EQ(KSV3_status_g(m.system.get(), node), KSV3_G_UNKNOWN);
        added.push_back(node);
    }
    // The host was asked each geometry's type, with the system's application pointer set.
    const auto identified = std::count_if(m.host.calls().begin(), m.host.calls().end(), [&](const host::solid_call& c) {
        return c.entry == "g_identify" && c.application == &m.host;
    });
    EXPECT_EQ(identified, 4);

    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 0, nullptr, nullptr), 4);
    std::vector<g_node*> nodes(5, nullptr);
    std::vector<void*> pointers(5, nullptr);
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 4, nodes.data(), pointers.data()), 4);
    EXPECT_EQ(std::set<g_node*>(nodes.begin(), nodes.begin() + 4), std::set<g_node*>(added.begin(), added.end()));
    EXPECT_EQ(nodes[4], nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pointers[static_cast<std::size_t>(i)],
                  KSV3_application_g_pointer(m.system.get(), nodes[static_cast<std::size_t>(i)]));

    // A capacity below the count fills what fits and still answers the count.
    std::vector<g_node*> two(3, nullptr);
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 2, two.data(), nullptr), 4);
    EXPECT_NE(two[1], nullptr);
    EXPECT_EQ(two[2], nullptr);
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), -1, two.data(), nullptr), 4);

    EXPECT_EQ(KSV3_status_g(m.system.get(), nullptr), KSV3_G_UNKNOWN);
    EXPECT_EQ(KSV3_application_g_pointer(m.system.get(), nullptr), nullptr);
}

// Kinds added with their own data or unknown to the mapping are refused.
TEST(adding_nodes, KindsAddedOtherwiseAreRefused)
{
    model m;
    for (KSV3_g_type type : {KSV3_SPLINE_CURVE, KSV3_SPLINE_SURFACE, KSV3_SWEEP_SPLINE_SURFACE,
                             KSV3_SPIN_SPLINE_SURFACE, static_cast<KSV3_g_type>(17), static_cast<KSV3_g_type>(99)}) {
        SCOPED_TRACE(type);
        host::solid_geometry* g = m.host.add_point({0, 0, 0});
        g->type = type;
        EXPECT_EQ(m.system.add(g), nullptr);
    }
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 0, nullptr, nullptr), 0);
}

// Erasing takes one node; erase_all every node, and the system takes a new model.
TEST(adding_nodes, NodesAreErased)
{
    model m;
    std::vector<g_node*> added;
    for (host::solid_geometry* g : m.geometry)
        added.push_back(m.system.add(g));
    KSV3_erase_g(m.system.get(), nullptr);
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 0, nullptr, nullptr), 4);
    KSV3_erase_g(m.system.get(), added[1]);
    std::vector<void*> pointers(4, nullptr);
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 4, nullptr, pointers.data()), 3);
    EXPECT_EQ(std::count(pointers.begin(), pointers.end(), m.geometry[1]), 0);
    KSV3_erase_all(m.system.get());
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 0, nullptr, nullptr), 0);
    g_node* again = m.system.add(m.geometry[0]);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 0, nullptr, nullptr), 1);
}

// Adding a geometry throws away the last evaluation's state.
TEST(adding_nodes, AddingInitialisesTheModel)
{
    model m;
    KSV3_idimension_system& idim = *KSV3_idimension_system::idim_sys_of(*m.system.get());
    EXPECT_FALSE(idim.initialised(false, false));
    m.system.add(m.geometry[0]);
    EXPECT_TRUE(idim.initialised(false, false));
}

// The journal shows the handle the call answered.
TEST(adding_nodes, AddIsJournalledWithItsHandle)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "dimsys_add_g.jou";
    std::filesystem::remove(path);
    g_node* node = nullptr;
    {
        model m;
        ASSERT_EQ(KSV3_journal_by_name(m.system.get(), path.string().c_str(), KSV3_JOU_OPT_ON, 2), 1);
        node = m.system.add(m.geometry[0]);
    }
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.find("KSV3_add_g") != std::string::npos)
            lines.push_back(line);
    std::filesystem::remove(path);
    ASSERT_EQ(lines.size(), 2u);
    char handle[32];
    std::snprintf(handle, sizeof handle, ") : %%%016llX",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(node)));
    EXPECT_EQ(lines[0].find(") :"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(handle), std::string::npos) << lines[1];
}

// A distance between two points: the host is asked its kind, the node lists
// with its application pointer and geometries, and erasing a point takes
// the dimension with it.
TEST(adding_nodes, DimensionsJoinTwoGeometries)
{
    model m;
    g_node* a = m.system.add(m.geometry[0]);
    g_node* b = m.system.add(m.host.add_point({3, 4, 0}));
    host::solid_dimension* distance = m.host.add_dimension(KSV3_DISTANCE, 5.0);
    d_node* d = m.system.add(distance, a, b);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(KSV3_application_d_pointer(m.system.get(), d), distance);
    EXPECT_EQ(KSV3_status_d(m.system.get(), d), KSV3_D_UNKNOWN);
    EXPECT_TRUE(std::any_of(m.host.calls().begin(), m.host.calls().end(), [&](const host::solid_call& c) {
        return c.entry == "dimension_type" && c.object == distance;
    }));

    d_node* listed = nullptr;
    void* pointer = nullptr;
    EXPECT_EQ(KSV3_list_d_nodes(m.system.get(), 1, &listed, &pointer), 1);
    EXPECT_EQ(listed, d);
    EXPECT_EQ(pointer, distance);
    std::vector<g_node*> ends(3, nullptr);
    EXPECT_EQ(KSV3_get_g_of_d(m.system.get(), d, 3, ends.data(), nullptr), 2);
    EXPECT_EQ(ends[0], a);
    EXPECT_EQ(ends[1], b);
    EXPECT_EQ(KSV3_get_g_of_d(m.system.get(), d, 1, ends.data(), nullptr), 2);

    // Refused: a null or foreign end, a dimension from a geometry to itself.
    host::solid_host other_host;
    host::solid_system other(other_host);
    g_node* foreign = other.add(other_host.add_point({0, 0, 0}));
    for (auto [first, second] : {std::pair{a, static_cast<g_node*>(nullptr)}, std::pair{a, foreign}, std::pair{a, a}})
        EXPECT_EQ(m.system.add(m.host.add_dimension(KSV3_DISTANCE, 1.0), first, second), nullptr);
    // The kind must suit the geometries: an angle needs directions, which points lack.
    EXPECT_EQ(m.system.add(m.host.add_dimension(KSV3_ANGLE, 0.5), a, b), nullptr);
    g_node* l1 = m.system.add(m.host.add_line({0, 0, 0}, {1, 0, 0}));
    g_node* l2 = m.system.add(m.host.add_line({0, 1, 0}, {0, 1, 0}));
    d_node* angle = m.system.add(m.host.add_dimension(KSV3_ANGLE, 0.5), l1, l2);
    EXPECT_NE(angle, nullptr);
    KSV3_erase_g(m.system.get(), l1);
    KSV3_erase_g(m.system.get(), l2);

    KSV3_erase_g(m.system.get(), b);
    EXPECT_EQ(KSV3_list_d_nodes(m.system.get(), 0, nullptr, nullptr), 0);
    d_node* again = m.system.add(m.host.add_dimension(KSV3_DISTANCE, 1.0), a, m.system.add(m.geometry[1]));
    ASSERT_NE(again, nullptr);
    KSV3_erase_d(m.system.get(), again);
    EXPECT_EQ(KSV3_list_d_nodes(m.system.get(), 0, nullptr, nullptr), 0);
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 0, nullptr, nullptr), 2);
}

// Statuses the host sees under each status version.
TEST(adding_nodes, StatusesFollowTheStatusVersion)
{
    struct row {
        KSV3_d_node_status internal;
        KSV3_d_node_status v240, v250, v260;
    } rows[] = {
        {KSV3_D_NOT_CONSISTENT_OTHER, KSV3_D_NOT_CONSISTENT, KSV3_D_NOT_CONSISTENT_OTHER, KSV3_D_NOT_CONSISTENT_OTHER},
        {KSV3_D_BETWEEN_FIXED, KSV3_D_NOT_CHANGED, KSV3_D_NOT_CHANGED, KSV3_D_BETWEEN_FIXED},
        {KSV3_D_NOT_SOLVED, KSV3_D_NOT_CHANGED, KSV3_D_NOT_CHANGED, KSV3_D_NOT_SOLVED},
        {KSV3_D_SOLVED, KSV3_D_SOLVED, KSV3_D_SOLVED, KSV3_D_SOLVED},
        {KSV3_D_OVER_DEFINED, KSV3_D_OVER_DEFINED, KSV3_D_OVER_DEFINED, KSV3_D_OVER_DEFINED},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.internal);
        EXPECT_EQ(KSV3_host_d_status(r.internal, KSV3_STATUS_VERSION_240), r.v240);
        EXPECT_EQ(KSV3_host_d_status(r.internal, KSV3_STATUS_VERSION_250), r.v250);
        EXPECT_EQ(KSV3_host_d_status(r.internal, KSV3_STATUS_VERSION_260), r.v260);
    }
    for (KSV3_g_node_status s : {KSV3_G_NOT_CONSISTENT, KSV3_G_NOT_CONSISTENT_DIMENSIONS, KSV3_G_NOT_CONSISTENT_OTHER,
                                 KSV3_G_NOT_CONSISTENT_UNKNOWN}) {
        EXPECT_EQ(KSV3_host_g_status(s, KSV3_STATUS_VERSION_240), KSV3_G_NOT_CONSISTENT);
        EXPECT_EQ(KSV3_host_g_status(s, KSV3_STATUS_VERSION_250), s);
    }
    EXPECT_EQ(KSV3_host_g_status(KSV3_G_WELL_DEFINED, KSV3_STATUS_VERSION_240), KSV3_G_WELL_DEFINED);
}

// A host call-back that throws leaves the call by its exception: the
// journal's nesting count goes back down and no result line is written.
TEST(adding_nodes, AnExceptionLeavesTheRoadClean)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "dimsys_throw.jou";
    std::filesystem::remove(path);
    {
        model m;
        KSV3_frustum_functions table = host::solid_host::functions();
        table.g_identify = [](void*) -> KSV3_g_type { throw std::runtime_error("host failure"); };
        KSV3_register_frustum_functions(m.system.get(), &table);
        ASSERT_EQ(KSV3_journal_by_name(m.system.get(), path.string().c_str(), KSV3_JOU_OPT_ON, 2), 1);
        EXPECT_THROW(m.system.add(m.geometry[0]), std::runtime_error);
        const KSV3_journal_file* file = KSV3_system_journal_file(*m.system.get());
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->nesting(), 0);
        EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 0, nullptr, nullptr), 0);
    }
    std::ifstream in(path);
    int add_lines = 0;
    for (std::string line; std::getline(in, line);)
        add_lines += line.find("KSV3_add_g") != std::string::npos && line.find(") :") != std::string::npos ? 1 : 0;
    std::filesystem::remove(path);
    EXPECT_EQ(add_lines, 0);
}

// Associations of a geometry: the host dimensions on it and the geometries
// they join it to, each once; a geometry in no host set has no set.
TEST(adding_nodes, GeometryAssociationsFollowItsDimensions)
{
    model m;
    g_node* a = m.system.add(m.geometry[0]);
    g_node* b = m.system.add(m.geometry[1]);
    g_node* c = m.system.add(m.geometry[2]);
    host::solid_dimension* ab = m.host.add_dimension(KSV3_DISTANCE, 1.0);
    host::solid_dimension* ab_angle = m.host.add_dimension(KSV3_COINCIDENT, 0.0);
    host::solid_dimension* bc = m.host.add_dimension(KSV3_DISTANCE, 2.0);
    m.system.add(ab, a, b);
    m.system.add(ab_angle, b, a);
    m.system.add(bc, b, c);

    struct row {
        g_node* node;
        int dimensions;
        std::set<void*> joined; // host pointers of the geometries it is joined to
    } rows[] = {
        {a, 2, {m.geometry[1]}},
        {b, 3, {m.geometry[0], m.geometry[2]}},
        {c, 1, {m.geometry[1]}},
    };
    for (const row& r : rows) {
        EXPECT_EQ(KSV3_get_d_of_g(m.system.get(), r.node, 0, nullptr, nullptr), r.dimensions);
        std::vector<void*> pointers(4, nullptr);
        const int n = KSV3_get_g_of_g(m.system.get(), r.node, 4, nullptr, pointers.data());
        EXPECT_EQ(n, static_cast<int>(r.joined.size()));
        EXPECT_EQ(std::set<void*>(pointers.begin(), pointers.begin() + n), r.joined);
    }
    std::vector<d_node*> on_b(2, nullptr);
    std::vector<void*> hosts(2, nullptr);
    EXPECT_EQ(KSV3_get_d_of_g(m.system.get(), b, 2, on_b.data(), hosts.data()), 3);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(KSV3_application_d_pointer(m.system.get(), on_b[static_cast<std::size_t>(i)]),
                  hosts[static_cast<std::size_t>(i)]);

    g_node* set = a;
    void* set_pointer = &m;
    EXPECT_EQ(KSV3_get_s_of_g(m.system.get(), a, &set, &set_pointer), 0);
    EXPECT_EQ(set, nullptr);
    EXPECT_EQ(set_pointer, nullptr);
    EXPECT_EQ(KSV3_get_d_of_g(m.system.get(), nullptr, 0, nullptr, nullptr), 0);
}

// A journal opened on a model records how many nodes it holds, and the
// creation call with the system's application pointer.
TEST(adding_nodes, JournalHeaderCountsTheModel)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "dimsys_header.jou";
    std::filesystem::remove(path);
    const void* host_of_model = nullptr;
    {
        model m;
        host_of_model = &m.host;
        g_node* a = m.system.add(m.geometry[0]);
        g_node* b = m.system.add(m.geometry[1]);
        m.system.add(m.geometry[2]);
        m.system.add(m.host.add_dimension(KSV3_DISTANCE, 1.0), a, b);
        ASSERT_EQ(KSV3_journal_by_name(m.system.get(), path.string().c_str(), KSV3_JOU_OPT_ON, 2), 1);
    }
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    EXPECT_NE(text.find("# Number of geometry nodes: 3\n# Number of dimension nodes: 1\n"), std::string::npos) << text;
    // The application pointer is the host, then the resolution it was made with.
    char creation[64];
    std::snprintf(creation, sizeof creation, "( %%%016llX 1e-08 ",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(host_of_model)));
    EXPECT_NE(text.find(creation), std::string::npos) << text;
}

// A host set becomes a set node: listed with the geometry, but no dimension
// ends on it.
TEST(adding_nodes, SetsAreAddedAsSetNodes)
{
    model m;
    host::solid_geometry* set = m.host.add_point({0, 0, 0});
    set->type = KSV3_SET;
    g_node* node = m.system.add(set);
    ASSERT_NE(node, nullptr);
    EXPECT_NE(KSV3_basic_of(node)->set_gnode(), nullptr);
    EXPECT_EQ(KSV3_basic_of(node)->gnode(), nullptr);
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 0, nullptr, nullptr), 1);
    EXPECT_EQ(KSV3_get_d_of_g(m.system.get(), node, 0, nullptr, nullptr), 0);
    EXPECT_EQ(KSV3_application_g_pointer(m.system.get(), node), set);
}
