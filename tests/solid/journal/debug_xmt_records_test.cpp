// Debug transmit records of dimensions and constraints, the node arrays
// and their numbering, and whole files written through the reference host.
#include "host/solid_host.h"
#include "solid/api/dimension_system.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/frustum_functions.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/bounded_d_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/h_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/v_node_list.h"
#include "solid/journal/debug_xmt.h"
#include "tests/solid/graph/g_node_test_fixture.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>

namespace {

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A pointer entry's value as the file prints pointers.
std::string pointer_text(const void* p)
{
    char text[40];
    std::snprintf(text, sizeof text, "%%%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(p));
    return text;
}

// The lines from the first that begins with start to the end.
std::string from_line(const std::string& text, const std::string& start)
{
    const std::size_t at = text.find("\n" + start);
    return at == std::string::npos ? std::string() : text.substr(at + 1);
}

struct host_model {
    host::solid_host host;
    host::solid_system system{host};
    KSV3_idimension_system& idim = *system.get()->implementation().solver_graph_globals().idim_sys();
    std::filesystem::path path = std::filesystem::temp_directory_path() / "debug_xmt_records_test.xmt";
    ~host_model() { std::filesystem::remove(path); }
};

// A model without nodes: the header, then the internal system record with
// the first tag, its status before any evaluation, and the end line.
TEST(TransmitFile, EmptyModelHasHeaderSystemRecordAndEnd)
{
    host_model m;
    ASSERT_EQ(m.system.get()->debug_xmit(m.path.c_str(), 0), 1);
    const std::string text = read_file(m.path);
    EXPECT_EQ(text.rfind("# KSV debug transmit file. ", 0), 0u);
    EXPECT_EQ(from_line(text, "CLASS KSV_INTERNAL_SYSTEM"), "CLASS KSV_INTERNAL_SYSTEM 1 \n"
                                                             "KSV_STATUS 0 \n"
                                                             "# \n"
                                                             "# end of data \n");
    EXPECT_EQ(m.idim.transmit().writer(), nullptr); // the writer is gone with the file
}

// A file that cannot be opened is not written and the call answers 0; an
// existing file is replaced, not appended to.
TEST(TransmitFile, UnopenableFileAnswersZeroAndOldContentIsReplaced)
{
    host_model m;
    const std::filesystem::path missing = m.path.parent_path() / "no_such_directory_for_xmt" / "a.xmt";
    EXPECT_EQ(m.system.get()->debug_xmit(missing.c_str(), 3), 0);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(m.system.get()->debug_xmit(nullptr, 3), 0);

    std::ofstream(m.path) << "old text that must go\n";
    ASSERT_EQ(m.system.get()->debug_xmit(m.path.c_str(), 3), 1);
    EXPECT_EQ(read_file(m.path).find("old text"), std::string::npos);
}

// The geometry, then a dimension and a constraint, in creation order:
// each geometry node is a shape record and a node record that refers back
// to it; references are the referred node's record tag once it is written,
// else its list position (the newest geometry node heads its list,
// dimension nodes are appended to theirs); positions and tags count on
// through the file, and afterwards every node integer is 0 again and the
// integers are given back.
TEST(TransmitFile, DimensionAndConstraintRecordsInCreationOrder)
{
    host_model m;
    host::solid_geometry* ha = m.host.add_point({0, 0, 0});
    host::solid_geometry* hb = m.host.add_point({2, 4, 6});
    host::solid_geometry* hl1 = m.host.add_line({0, 0, 0}, {1, 0, 0});
    host::solid_geometry* hl2 = m.host.add_line({0, 1, 0}, {1, 0, 0});
    g_node* a = m.system.add(ha);
    g_node* b = m.system.add(hb);
    g_node* l1 = m.system.add(hl1);
    g_node* l2 = m.system.add(hl2);
    host::solid_dimension* distance = m.host.add_dimension(KSV3_DISTANCE, 1.5);
    host::solid_dimension* parallel = m.host.add_dimension(KSV3_PARALLEL, 0.0);
    parallel->alignment = KSV3_ALIGNMENT_ANTI_ALIGN; // written: a parallel aligns its ends
    d_node* d1 = m.system.add(distance, a, b);
    d_node* d2 = m.system.add(parallel, l1, l2);

    // The node body of a free host node in no partition of its own, without label.
    const auto body = [](g_node* n, const void* host_geometry, int position, int list_position) {
        const KSV3_basic_g_node* node = KSV3_basic_of(n);
        return "POSITION " + std::to_string(position) + " \nVISIBLE 2 \nFIXED 0 \nFDEBUG_INT " +
               std::to_string(list_position) + " \nUSER_LABEL " + pointer_text(host_geometry) + "\nKSV_LABEL " +
               pointer_text(node) + "\nFDEBUG_CREATION_NUMBER " + std::to_string(node->creation_number()) +
               " \nFRUSTUM STATUS " + std::to_string(static_cast<int>(node->output_status())) + " \n";
    };
    ASSERT_EQ(m.system.get()->debug_xmit(m.path.c_str(), 5), 1);

    const std::string expected = "CLASS POINT 1 \n"
                                 "FVALUE 0 0 0 \n"
                                 "FIN_SET 0 \n"
                                 "# \n"
                                 "CLASS VERTEX 2 \n" +
                                 body(a, ha, 1, 4) +
                                 "FMY_POINT TAG 1 \n"
                                 "# \n"
                                 "CLASS POINT 3 \n"
                                 "FVALUE 2 4 6 \n"
                                 "FIN_SET 0 \n"
                                 "# \n"
                                 "CLASS VERTEX 4 \n" +
                                 body(b, hb, 2, 3) +
                                 "FMY_POINT TAG 3 \n"
                                 "# \n"
                                 "CLASS LINE 5 \n"
                                 "FBASE_POINT 0 0 0 \n"
                                 "FDIRECTION 1 0 0 \n"
                                 "FIN_SET 0 \n"
                                 "# \n"
                                 "CLASS BOUNDED_LINE 6 \n" +
                                 body(l1, hl1, 3, 2) +
                                 "FMY_LINE TAG 5 \n"
                                 "# \n"
                                 "CLASS LINE 7 \n"
                                 "FBASE_POINT 0 1 0 \n"
                                 "FDIRECTION 1 0 0 \n"
                                 "FIN_SET 0 \n"
                                 "# \n"
                                 "CLASS BOUNDED_LINE 8 \n" +
                                 body(l2, hl2, 4, 1) +
                                 "FMY_LINE TAG 7 \n"
                                 "# \n"
                                 "CLASS POINT 9 \n"
                                 "FVALUE 1 2 3 \n" // midway between the two points
                                 "# \n"
                                 "CLASS KSV_IDIMENSION 10 \n"
                                 "TYPE 0 \n"
                                 "VALUE 1.5 \n"
                                 "FIXED_VALUE 0 \n"
                                 "# \n"
                                 "CLASS DIMENSION 11 \n"
                                 "POSITION 5 \n"
                                 "VISIBLE 2 \n"
                                 "FEND_1 TAG 2 \n"
                                 "FEND_2 TAG 4 \n"
                                 "FDIMENSION_TO1 1 \n" // points are dimensioned to their exterior
                                 "FDIMENSION_TO2 1 \n"
                                 "FDIMENSION TAG 10 \n"
                                 "FDEBUG_INT 1 \n"
                                 "FDEBUG_H_INT1 1 \n"
                                 "FDEBUG_H_INT2 1 \n"
                                 "USER_LABEL " + pointer_text(distance) + "\n"
                                 "KSV_LABEL " + pointer_text(d1) + "\n"
                                 "FRUSTUM STATUS 0 \n"
                                 "FHALF_SPACE 0 \n"
                                 "FCENTRE TAG 9 \n"
                                 "N_ROOT 0 \n"
                                 "DISPLAY_VEC 0 0 1 \n"
                                 "# \n"
                                 "CLASS KSV_IDIMENSION 12 \n"
                                 "TYPE 4 \n"
                                 "VALUE 0 \n"
                                 "# \n"
                                 "CLASS CONSTRAINT 13 \n"
                                 "POSITION 6 \n"
                                 "VISIBLE 0 \n"
                                 "FEND_1 TAG 6 \n"
                                 "FEND_2 TAG 8 \n"
                                 "FDIMENSION TAG 12 \n"
                                 "FALIGNMENT 2 \n"
                                 "FDEBUG_INT 2 \n"
                                 "FDEBUG_H_INT1 1 \n"
                                 "FDEBUG_H_INT2 1 \n"
                                 "USER_LABEL " + pointer_text(parallel) + "\n"
                                 "KSV_LABEL " + pointer_text(d2) + "\n"
                                 "FRUSTUM STATUS 0 \n"
                                 "# \n"
                                 "CLASS KSV_INTERNAL_SYSTEM 14 \n"
                                 "KSV_STATUS 0 \n"
                                 "# \n"
                                 "# end of data \n";
    EXPECT_EQ(from_line(read_file(m.path), "CLASS POINT"), expected);

    for (g_node* g : {a, b, l1, l2})
        EXPECT_EQ(KSV3_basic_of(g)->int_value(nullptr), 0);
    for (d_node* d : {d1, d2}) {
        EXPECT_EQ(KSV3_dimension_of(d)->int_value(nullptr), 0);
        EXPECT_EQ(KSV3_dimension_of(d)->end_a()->int_value(nullptr), 0);
    }
    EXPECT_EQ(m.idim.globals()->ksv_partition_globals()->integers_reserved(), 0);
}

// A journal snapshot carries the model's transmit text.
TEST(TransmitFile, JournalSnapshotCarriesTheModel)
{
    host_model m;
    m.system.add(m.host.add_point({0, 0, 0}));
    std::string text;
    m.idim.debug_xmit(text, 1, 12);
    EXPECT_NE(text.find("# Journal file command number 12 \n"), std::string::npos);
    EXPECT_NE(text.find("CLASS KSV_INTERNAL_SYSTEM 3 \n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 15), "# end of data \n");
}

struct transmit_records : graph_test::g_node_fixture {
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    std::ostringstream out;
    KSV3_debug_xmt writer{&globals, nullptr, nullptr, out, true, 0, 0};

    ~transmit_records() override { forget_nodes(); }
    void forget_nodes()
    {
        dimensions.erase_list_members();
        list.erase_list_members();
    }
    KSV3_d_node* dimension(dimension_type type, double value)
    {
        KSV3_g_node& a = node(KSV3_GT_POINT);
        KSV3_g_node& o = node(KSV3_GT_POINT);
        a.set_int(&globals, 11);
        o.set_int(&globals, 12);
        auto* d = new KSV3_d_node(&globals, KSV3_int_dim_tv(nullptr, type, value), &a, &o, &dimensions);
        d->set_int(&globals, 5);
        return d;
    }
};

// The class of the constraint record follows the first rule that applies;
// constraints are invisible, dimensions visible.
TEST_F(transmit_records, ConstraintClassAndVisibility)
{
    struct row {
        dimension_type type;
        const char* class_line;
        const char* visible;
    };
    const row rows[] = {
        {SYMMETRIC, "CLASS SYMMETRY_CONSTRAINT 2", "VISIBLE 0"},
        {MIDPOINT, "CLASS MIDPOINT_CONSTRAINT 2", "VISIBLE 0"},
        {EQUAL_RELATIVE_TRANSFORM, "CLASS EQUAL_RELATIVE_TRANSFORM 2", "VISIBLE 0"},
        {PATTERNED, "CLASS PATTERN_CONSTRAINT 2", "VISIBLE 0"},
        {EQUAL_RADIUS, "CLASS EQUAL_RADIUS_CONSTRAINT 2", "VISIBLE 0"},
        {RIGIDITY, "CLASS PRC_RIG 2", "VISIBLE 0"},
        {EQUAL_PARAMETER, "CLASS EQUAL_PARA_CONSTRAINT 2", "VISIBLE 0"},
        {PARALLEL, "CLASS CONSTRAINT 2", "VISIBLE 0"},
        {DEPENDENCE, "CLASS DIMENSION 2", "VISIBLE 0"},
        {DISTANCE, "CLASS DIMENSION 2", "VISIBLE 2"},
        {ANGLE, "CLASS DIMENSION 2", "VISIBLE 2"},
    };
    for (const row& r : rows) {
        KSV3_debug_xmt w{&globals, nullptr, nullptr, out, true, 0, 0};
        out.str("");
        w.write_constraint(dimension(r.type, 0.25), 7, true);
        const std::string text = out.str();
        EXPECT_NE(text.find("# \n" + std::string(r.class_line) + " \nPOSITION 7 \n" + r.visible + " \n"),
                  std::string::npos)
            << r.type << "\n" << text;
    }
}

// A symmetry names its axis, a midpoint its centre, an equal relative
// transform its transform and a patterned
// constraint its pattern (with a multiplier only data that keeps
// multipliers has), each by the third end's debug integer, after the
// alignment entries and before the constraint's own debug integer.
TEST_F(transmit_records, ThirdEndsOfSymmetryMidpointAndPattern)
{
    struct row {
        dimension_type type;
        const char* lines;
    };
    const row rows[] = {
        {SYMMETRIC, "FDIMENSION TAG 1 \nFMID_G TAG 21 \nFDEBUG_INT 5 \n"},
        {MIDPOINT, "FDIMENSION TAG 1 \nFMID_G TAG 21 \nFDEBUG_INT 5 \n"},
        {PATTERNED, "FDIMENSION TAG 1 \nFPATTERN_NODE TAG 21 \nFMULTIPLIER 0 \nFDEBUG_INT 5 \n"},
        {EQUAL_RELATIVE_TRANSFORM, "FDIMENSION TAG 1 \nFRELATIVE_TRANSFORM TAG 21 \nFDEBUG_INT 5 \n"},
        {DISTANCE, "FDIMENSION TAG 1 \nFDEBUG_INT 5 \n"}, // a third end of no such kind is not written
    };
    for (const row& r : rows) {
        KSV3_debug_xmt w{&globals, nullptr, nullptr, out, true, 0, 0};
        out.str("");
        KSV3_d_node* d = dimension(r.type, 0.0);
        KSV3_g_node& third = node(KSV3_GT_LINE);
        third.set_int(&globals, 21);
        d->create_h3_node(&third);
        w.write_constraint(d, 1, true);
        EXPECT_NE(out.str().find(r.lines), std::string::npos) << r.type << "\n" << out.str();
    }
}

// A dimension between two members of one set, without a variable, is hidden.
TEST_F(transmit_records, DimensionWithinOneSetIsHidden)
{
    auto& set = node<KSV3_set_g_node>(18);
    auto& other_set = node<KSV3_set_g_node>(18);
    const auto visible = [&](KSV3_set_g_node* first, KSV3_set_g_node* second) {
        KSV3_d_node* d = dimension(DISTANCE, 1.0);
        d->gorig_a()->join_set(first);
        d->gorig_o()->join_set(second);
        out.str("");
        writer.write_constraint(d, 1, true);
        const std::string text = out.str();
        const std::size_t at = text.find("VISIBLE ");
        return text.substr(at, text.find('\n', at) - at);
    };
    EXPECT_EQ(visible(&set, &set), "VISIBLE -2 ");
    EXPECT_EQ(visible(&set, &other_set), "VISIBLE 2 ");
    EXPECT_EQ(visible(&set, nullptr), "VISIBLE 2 ");
}

// The internal-dimension record and the constraint record of a dimension,
// line by line; afterwards the node's integer is the constraint record's tag.
TEST_F(transmit_records, DimensionGroupLines)
{
    KSV3_d_node* d = dimension(ANGLE, 0.5);
    d->set_text_label("my label 1");
    d->make_user_info();
    d->end_a()->set_int(&globals, 3);
    d->end_o()->set_int(&globals, 4);
    writer.write_constraint(d, 9, true);
    EXPECT_EQ(out.str(), "CLASS KSV_IDIMENSION 1 \n"
                         "TYPE 1 \n"
                         "VALUE 0.5 \n"
                         "FIXED_VALUE 0 \n"
                         "# \n"
                         "CLASS DIMENSION 2 \n"
                         "POSITION 9 \n"
                         "VISIBLE 2 \n"
                         "FEND_1 TAG 11 \n"
                         "FEND_2 TAG 12 \n"
                         "FDIMENSION TAG 1 \n"
                         "FINFO_DIMENSION 1 \n"
                         "FDEBUG_INT 5 \n"
                         "FDEBUG_H_INT1 3 \n"
                         "FDEBUG_H_INT2 4 \n"
                         "USER_LABEL " + pointer_text(nullptr) + "\n"
                         "KSV_LABEL " + pointer_text(d) + "\n"
                         "KSV3_TEXT_LABEL my@label@1 \n"
                         "FRUSTUM STATUS 0 \n");
    EXPECT_EQ(d->int_value(&globals), 2);
}

// An intersection is written with integer zeros; a tangent alignment other
// than free is written, and the ends of a dimension to a set name the set.
TEST_F(transmit_records, IntersectionAlignmentAndSetEnd)
{
    KSV3_d_node* d = dimension(INTERSECT, 3.0);
    writer.write_constraint(d, 1, true);
    EXPECT_EQ(out.str().rfind("CLASS KSV_IDIMENSION 1 \nTYPE 0 \nVALUE 0 \nFIXED_VALUE 1 \n# \n", 0), 0u);

    out.str("");
    KSV3_d_node* t = dimension(TANGENT, 0.0);
    t->dimension_data()->set_tan_alignment(KSV3_TAN_ALIGNMENT_OPPOSITE);
    writer.write_constraint(t, 1, true);
    EXPECT_NE(out.str().find("FDIMENSION TAG 3 \nFTAN_ALIGNMENT 1 \n"), std::string::npos) << out.str();

    out.str("");
    KSV3_g_node& point = node(KSV3_GT_POINT);
    point.set_int(&globals, 21);
    KSV3_g_node& set = node(18);
    set.set_int(&globals, 22);
    auto* s = new KSV3_d_node(&globals, KSV3_int_dim_tv(nullptr, DISTANCE, 1.0), &point, &set, &dimensions);
    writer.write_constraint_ends(s, true);
    EXPECT_EQ(out.str(), "FEND_1 TAG 21 \nFSET TAG 22 \n");
}

KSV3_d_type host_radius_kind = KSV3_RADIUS;

// An equal radius whose ends the host calls half angles is an equal half
// angle of no value and never an equal-radius constraint; other radius kinds
// than the plain radius are written after the record.
TEST_F(transmit_records, EqualRadiusKinds)
{
    KSV3_frustum_functions table{};
    table.equal_radius_type = [](void*, void*) { return host_radius_kind; };
    KSV3_application_frustum frustum{&globals, nullptr, nullptr};
    frustum.set_functions(&table);
    int host_dimension = 0;
    struct row {
        KSV3_d_type host_says;
        const char* start;
        const char* tail;
    };
    const row rows[] = {
        {KSV3_HALF_ANGLE, "CLASS KSV_IDIMENSION 1 \nTYPE 56 \n# \nCLASS CONSTRAINT 2 \n", "FRUSTUM STATUS 0 \n"},
        {KSV3_MAJOR_RADIUS, "CLASS KSV_IDIMENSION 1 \nTYPE 12 \nVALUE 0 \n# \nCLASS EQUAL_RADIUS_CONSTRAINT 2 \n",
         "FRUSTUM STATUS 0 \nFRT1 10 \nFRT2 10 \n"},
        {KSV3_RADIUS, "CLASS KSV_IDIMENSION 1 \nTYPE 12 \nVALUE 0 \n# \nCLASS EQUAL_RADIUS_CONSTRAINT 2 \n",
         "FRUSTUM STATUS 0 \n"},
    };
    for (const row& r : rows) {
        host_radius_kind = r.host_says;
        KSV3_d_node* d = dimension(EQUAL_RADIUS, 0.0);
        auto* data = new KSV3_dimension_data(&host_dimension, &frustum);
        data->set_type(EQUAL_RADIUS);
        d->set_dimension_data(KSV3_dimension_data_ptr(data));
        KSV3_debug_xmt w{&globals, nullptr, nullptr, out, true, 0, 0};
        out.str("");
        w.write_constraint(d, 1, true);
        const std::string text = out.str();
        EXPECT_EQ(text.rfind(r.start, 0), 0u) << r.host_says << "\n" << text;
        EXPECT_EQ(text.substr(text.find("FRUSTUM STATUS")), r.tail) << r.host_says;
        EXPECT_NE(text.find("USER_LABEL " + pointer_text(&host_dimension) + "\n"), std::string::npos);
    }
    forget_nodes(); // erasing tells the host's frustum, which goes with this test
}

int first_host_geometry = 0;
int second_host_geometry = 0;

// The half spaces of the two ends are the host's answers for each end's geometry.
TEST_F(transmit_records, HalfSpacesAreTheHostsPerEnd)
{
    KSV3_frustum_functions table{};
    table.dimension_half_space = [](void*, void* ag) {
        return ag == &first_host_geometry ? KSV3_HALF_SPACE_POSITIVE : KSV3_HALF_SPACE_NEGATIVE;
    };
    KSV3_application_frustum frustum{&globals, nullptr, nullptr};
    frustum.set_functions(&table);
    const auto host_point = [&](int* host) -> KSV3_g_node* {
        auto* n = new KSV3_g_node(&globals, &list);
        n->set_geometry(std::make_unique<KSV3_geometry>(
            &globals, reinterpret_cast<KSV3_application_geometry*>(host), KSV3_GT_POINT, &frustum));
        return n;
    };
    int host_dimension = 0;
    auto* d = new KSV3_d_node(&globals, host_point(&first_host_geometry), host_point(&second_host_geometry),
                              &dimensions, DISTANCE);
    d->set_dimension_data(KSV3_dimension_data_ptr(new KSV3_dimension_data(&host_dimension, &frustum)));
    writer.write_half_space(d);
    EXPECT_EQ(out.str(), "FHALF_SPACE 6 \n"); // first positive, second negative

    // Without a host dimension nothing is asked.
    out.str("");
    writer.write_half_space(dimension(DISTANCE, 1.0));
    EXPECT_EQ(out.str(), "FHALF_SPACE 0 \n");
    forget_nodes(); // erasing tells the host's frustum, which goes with this test
}

KSV3_directed_type host_directed = KSV3_NOT_DIRECTED;
KSV3_g_node* host_direction_node = nullptr;

// A directed distance carries its fixed direction, or the reference to the
// geometry it runs parallel to, as the host answers.
TEST_F(transmit_records, DirectedDistance)
{
    KSV3_frustum_functions table{};
    table.directed_distance = [](void*, double direction[3], KSV3_g_node** node) {
        direction[0] = 0.0;
        direction[1] = 3.0;
        direction[2] = 4.0;
        *node = host_direction_node;
        return host_directed;
    };
    KSV3_application_frustum frustum{&globals, nullptr, nullptr};
    frustum.set_functions(&table);
    KSV3_g_node& reference = node(KSV3_GT_LINE);
    reference.set_int(&globals, 17);
    int host_dimension = 0;
    struct row {
        KSV3_directed_type host_says;
        KSV3_g_node* node;
        const char* entry; // after the display vector
    };
    const row rows[] = {
        {KSV3_FIXED_DIRECTION, nullptr, "FDIR_DIS_DIR 0 0.6 0.8 \n"}, // normalised
        {KSV3_PARALLEL_TO_GEOM, &reference, "FDIR_DIS_GEOM TAG 17 \n"},
        {KSV3_PARALLEL_TO_GEOM, nullptr, ""},
        {KSV3_NOT_DIRECTED, &reference, ""},
    };
    for (const row& r : rows) {
        host_directed = r.host_says;
        host_direction_node = r.node;
        KSV3_d_node* d = dimension(DISTANCE, 2.0);
        auto* data = new KSV3_dimension_data(&host_dimension, &frustum);
        data->set_type(DISTANCE);
        d->set_dimension_data(KSV3_dimension_data_ptr(data));
        out.str("");
        writer.write_dimension(d, 1, true);
        const std::string text = out.str();
        const std::string display = "DISPLAY_VEC 0 0 1 \n";
        EXPECT_EQ(text.substr(text.find(display) + display.size()), r.entry) << r.host_says;
    }
    forget_nodes(); // erasing tells the host's frustum, which goes with this test
}

// A dimension that carries a surface orientation writes the host's.
TEST_F(transmit_records, SurfaceOrientation)
{
    KSV3_frustum_functions table{};
    table.dimension_surface_orientation = [](void*) { return KSV3_SURFACE_ORIENTATION_ANTI_ALIGN; };
    KSV3_application_frustum frustum{&globals, nullptr, nullptr};
    frustum.set_functions(&table);
    int host_dimension = 0;
    for (const bool orientable : {true, false}) {
        KSV3_d_node* d = dimension(DISTANCE, 1.0);
        d->set_dimension_data(KSV3_dimension_data_ptr(new KSV3_dimension_data(&host_dimension, &frustum)));
        if (orientable)
            d->set_carries_surface_orientation();
        out.str("");
        writer.write_constraint(d, 1, true);
        // After the dimension reference, before the node's integer.
        EXPECT_EQ(out.str().find(" \nFSURFACE_ORIENTATION 2 \nFDEBUG_INT 5 \n") != std::string::npos, orientable)
            << out.str();
        EXPECT_EQ(out.str().find("FSURFACE_ORIENTATION") != std::string::npos, orientable);
    }
    forget_nodes(); // erasing tells the host's frustum, which goes with this test
}

// A dimension is framed by its centre point and its own entries.
TEST_F(transmit_records, DimensionFrame)
{
    KSV3_d_node* d = dimension(ANGLE, 0.5);
    writer.write_dimension(d, 4, true);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("CLASS POINT 1 \nFVALUE 0 0 0 \n# \nCLASS KSV_IDIMENSION 2 \n", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.find("FRUSTUM STATUS 0 \n")), "FRUSTUM STATUS 0 \n"
                                                              "FHALF_SPACE 0 \n"
                                                              "FCENTRE TAG 1 \n"
                                                              "N_ROOT 0 \n"
                                                              "DISPLAY_VEC 0 0 1 \n"
                                                              "FKSV_ANGLE 1 \n");
}

// A bounded dimension writes the bounds it has in place of a value and is
// a bounded-dimension record whatever its type.
TEST_F(transmit_records, BoundedDimension)
{
    struct row {
        bool has_lower;
        bool has_upper;
        const char* lines;
    };
    const row rows[] = {
        {true, true, "CLASS KSV_BOUNDED_IDIMENSION 1 \nTYPE 0 \nHAS_MAX 1 \nMAX_BOUND 2.5 \nHAS_MIN 1 \n"
                     "MIN_BOUND 0.5 \nFIXED_VALUE 0 \n# \nCLASS BOUNDED_DIMENSION 2 \nPOSITION 3 \nVISIBLE 2 \n"},
        {false, true, "CLASS KSV_BOUNDED_IDIMENSION 1 \nTYPE 0 \nHAS_MAX 1 \nMAX_BOUND 2.5 \nHAS_MIN 0 \n"
                      "FIXED_VALUE 0 \n# \nCLASS BOUNDED_DIMENSION 2 \n"},
        {true, false, "CLASS KSV_BOUNDED_IDIMENSION 1 \nTYPE 0 \nHAS_MAX 0 \nHAS_MIN 1 \nMIN_BOUND 0.5 \n"
                      "FIXED_VALUE 0 \n# \nCLASS BOUNDED_DIMENSION 2 \n"},
    };
    for (const row& r : rows) {
        KSV3_debug_xmt w{&globals, nullptr, nullptr, out, true, 0, 0};
        out.str("");
        auto* d = new KSV3_bounded_d_node(&globals, KSV3_int_dim_tv(nullptr, DISTANCE, 1.0), &node(KSV3_GT_POINT),
                                          &node(KSV3_GT_POINT), &dimensions, r.has_lower, r.has_upper);
        d->set_limits(0.5, 2.5);
        w.write_constraint(d, 3, true);
        EXPECT_EQ(out.str().rfind(r.lines, 0), 0u) << out.str();
    }
}

// Angle data that names an axis geometry.
class axis_angle_data : public KSV3_dimension_data {
public:
    explicit axis_angle_data(KSV3_g_node* axis)
        : KSV3_dimension_data(std::make_unique<KSV3_int_dim_tv>(nullptr, ANGLE, 0.5)), m_axis(axis)
    {
    }
    KSV3_g_node* angle_axis() const noexcept override { return m_axis; }

private:
    KSV3_g_node* m_axis;
};

// An angle with an axis names it after the display direction and is planar.
TEST_F(transmit_records, AngleAxis)
{
    KSV3_d_node* d = dimension(ANGLE, 0.5);
    KSV3_g_node& axis = node(KSV3_GT_LINE);
    axis.set_int(&globals, 21);
    d->set_dimension_data(KSV3_dimension_data_ptr(new axis_angle_data(&axis)));
    EXPECT_EQ(d->angle_axis(), &axis);
    writer.write_dimension(d, 4, true);
    const std::string text = out.str();
    EXPECT_EQ(text.substr(text.find("DISPLAY_VEC")), "DISPLAY_VEC 0 0 1 \n"
                                                     "FANGLE_AXIS TAG 21 \n"
                                                     "FPLANAR_ANGLE 1 \n"
                                                     "FKSV_ANGLE 1 \n");
}

// An angle with an axis is written as a planar angle only when it is a
// component of a planar-angle star; an angle without an axis never is.
TEST_F(transmit_records, PlanarAngleWithAxisIsTypeSixty)
{
    KSV3_g_node& axis = node(KSV3_GT_LINE);
    // The star is only looked at for being there: any address stands for it.
    alignas(8) unsigned char star_stand_in = 0;
    auto* star = reinterpret_cast<KSV3_planar_angle_star*>(&star_stand_in);
    struct row {
        bool with_axis;
        bool in_star;
        const char* type;
    };
    const row rows[] = {{true, true, "TYPE 60 \n"}, {true, false, "TYPE 1 \n"}, {false, true, "TYPE 1 \n"}};
    for (const row& r : rows) {
        KSV3_d_node* d = dimension(ANGLE, 0.5);
        if (r.with_axis)
            d->set_dimension_data(KSV3_dimension_data_ptr(new axis_angle_data(&axis)));
        d->set_planar_angle_star(r.in_star ? star : nullptr);
        out.str("");
        writer.write_constraint(d, 1, true);
        const std::string text = out.str();
        ASSERT_EQ(text.rfind("CLASS KSV_IDIMENSION ", 0), 0u) << text;
        EXPECT_EQ(text.substr(text.find('\n') + 1).rfind(std::string(r.type) + "VALUE 0.5 \n", 0), 0u) << text;
        d->nullify_planar_angle_star_pointer();
    }
}

// Constraints of equal derivatives have a class of their own; a tangency
// between the same ends stays a plain constraint.
TEST_F(transmit_records, EqualDerivativeConstraintClass)
{
    for (dimension_type type : {EQUAL_DIRECTION, EQUAL_CURVATURE, EQUAL_FIRST_DERIVATIVE, EQUAL_SECOND_DERIVATIVE,
                                EQUAL_CURVATURE_VECTOR, EQUAL_CURVATURE_DIRECTION, TANGENT}) {
        out.str("");
        writer.write_constraint(dimension(type, 0.0), 1, true);
        const char* expected = type == TANGENT ? "# \nCLASS CONSTRAINT " : "# \nCLASS EQUAL_DERIVATIVE_CONSTRAINT ";
        EXPECT_NE(out.str().find(expected), std::string::npos) << type << "\n" << out.str();
    }
}

// The half-space code of the two ends' sides (0 unknown, 1 positive, 2 negative).
TEST(TransmitHalfSpace, CodeOfTheTwoEnds)
{
    const std::int32_t expected[3][3] = {{0, 3, 4}, {1, 5, 6}, {2, 7, 8}};
    for (std::int32_t a = 0; a < 3; ++a)
        for (std::int32_t b = 0; b < 3; ++b)
            EXPECT_EQ(KSV3_debug_xmt::half_space_code(a, b), expected[a][b]) << a << " " << b;
    EXPECT_EQ(KSV3_debug_xmt::half_space_code(5, 2), 4); // an unknown side counts as unspecified
    EXPECT_EQ(KSV3_debug_xmt::half_space_code(1, -1), 1);
}

// Nodes a derived writer chooses: taken in the order pushed; list
// positions and variable numbers count among them.
TEST_F(transmit_records, ChosenNodesPositionsAndVariableNumbers)
{
    KSV3_g_node& p = node(KSV3_GT_POINT);
    KSV3_g_node& v1 = node(KSV3_GT_POINT);
    KSV3_g_node& q = node(KSV3_GT_POINT);
    KSV3_g_node& v2 = node(KSV3_GT_POINT);
    KSV3_g_node& absent = node(KSV3_GT_POINT);
    v1.set_geometry_type(24);
    v2.set_geometry_type(24);
    absent.set_geometry_type(24);
    Tarvo::ksv3::zq_stl::stack<KSV3_basic_g_node*, 4> chosen;
    for (KSV3_g_node* n : {&p, &v1, &q, &v2})
        chosen.push(n);
    writer.new_node_arrays(chosen);
    ASSERT_EQ(writer.n_g_nodes(), 4);
    EXPECT_EQ(writer.g_node_at(0), &p);
    EXPECT_EQ(writer.basic_g_node_list_pos(&q), 3);
    EXPECT_EQ(writer.basic_g_node_list_pos(&absent), 0);
    EXPECT_EQ(writer.var_g_node_list_pos(&v1), 1);
    EXPECT_EQ(writer.var_g_node_list_pos(&v2), 2);
    EXPECT_EQ(writer.var_g_node_list_pos(&absent), 0);
    EXPECT_EQ(writer.var_g_node_list_pos(&p), 0);

    // Numbered by their positions in their list (the newest heads it), not in the array.
    writer.set_node_ints_as_list_order(true);
    EXPECT_EQ(v2.int_value(&globals), 2);
    EXPECT_EQ(p.int_value(&globals), 5);
    writer.set_node_ints_as_list_order(false);
    EXPECT_EQ(p.int_value(&globals), 0);
    writer.delete_node_arrays();
    EXPECT_EQ(writer.n_g_nodes(), 0);
}

// A d-node belongs to the written partition when one of its ends does.
TEST_F(transmit_records, WrongPartition)
{
    KSV3_d_node* d = dimension(DISTANCE, 1.0);
    const std::int32_t own = partition.tag();
    KSV3_debug_xmt every{&globals, nullptr, nullptr, out, true, 0, 0};
    KSV3_debug_xmt same{&globals, nullptr, nullptr, out, true, own, 0};
    const std::int32_t another = own == 1 ? 2 : 1; // not 0, which writes every partition
    KSV3_debug_xmt other{&globals, nullptr, nullptr, out, true, another, 0};
    EXPECT_FALSE(every.wrong_partition(d));
    EXPECT_FALSE(same.wrong_partition(d));
    EXPECT_TRUE(other.wrong_partition(d));
}

TEST_F(transmit_records, ReallyFixed)
{
    struct row {
        KSV3_fixed_type status;
        bool expected;
    };
    const row rows[] = {
        {KSV3_FT_FREE, false},        {KSV3_FT_HOST_FIXED, true},  {KSV3_FT_P_FIXED, true},
        {KSV3_FT_SET_COPY_FIXED, true}, {KSV3_FT_SPLINE_FIXED, false}, {KSV3_FT_EFFECTIVELY_FIXED, false},
    };
    for (const row& r : rows) {
        KSV3_g_node& g = node(KSV3_GT_LINE);
        g.set_fixed_status(r.status);
        EXPECT_EQ(really_fixed(&g), r.expected) << r.status;
        g.set_long_lived_logical(KSV3_basic_g_node::imported_preference_fixed_bit);
        EXPECT_FALSE(really_fixed(&g)) << r.status; // preferred fixed is never really fixed
    }
}

} // namespace
