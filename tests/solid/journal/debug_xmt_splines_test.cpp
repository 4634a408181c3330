// Spline curve records of the debug transmit file.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/journal/debug_xmt.h"
#include "solid/solve/partition.h"
#include "solid/freedom/gen_surf_data.h"
#include "solid/splines/spline_g_node_data.h"
#include "solid/splines/spline_surface_g_node_data.h"
#include "tests/solid/graph/graph_test_globals.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

namespace {

// A cubic curve with five control points (i, 0, 0), unit weights and the
// clamped knots 0 0 0 0 0.5 1 1 1 1.
class cubic_data : public KSV3_base_geom_data {
public:
    explicit cubic_data(KSV3_geometry* g) : KSV3_base_geom_data(g, nullptr) {}
    int my_order() const override { return 4; }
    double my_knot(int index) const override
    {
        static const double knots[] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
        return knots[index];
    }
    double my_weight(int) const override { return 1.0; }
    bool rational() const override { return false; }
    bool periodic() const override { return false; }
    KSV3_vec_3d my_control_point(int index, bool) const override { return KSV3_vec_3d(index, 0, 0); }
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override
    {
        *lower = 0.0;
        *upper = 1.0;
        return KSV3_PARAMETRIC_BOUNDED;
    }
};

// A bilinear surface with 2 x 3 control points (i, j, 0), unit weights,
// u knots 0 0 1 1 and v knots 0 0 0.5 1 1; as a generated surface it spins
// about the y axis through (2, 0, 0) or sweeps along z.
class surface_data : public KSV3_base_geom_data {
public:
    explicit surface_data(KSV3_geometry* g) : KSV3_base_geom_data(g, nullptr) {}
    int my_u_order() const override { return 2; }
    int my_v_order() const override { return 2; }
    int n_ucp() const override { return 2; }
    int n_vcp() const override { return 3; }
    bool surface_rational() const override { return false; }
    bool u_periodic() const override { return false; }
    bool v_periodic() const override { return false; }
    double my_weight(int, int) const override { return 1.0; }
    double my_u_knot(int index) const override { return index < 2 ? 0.0 : 1.0; }
    double my_v_knot(int index) const override
    {
        static const double knots[] = {0, 0, 0.5, 1, 1};
        return knots[index];
    }
    KSV3_vec_3d my_surface_control_point(int u, int v, bool) const override { return KSV3_vec_3d(u, v, 0); }
    KSV3_vec_3d spin_centre() const override { return KSV3_vec_3d(2, 0, 0); }
    KSV3_dir_3d spin_direction() const override { return direction(KSV3_vec_3d(0, 1, 0)); }
    KSV3_dir_3d sweep_direction() const override { return direction(KSV3_vec_3d(0, 0, 1)); }

private:
    static KSV3_dir_3d direction(const KSV3_vec_3d& v) { return KSV3_dir_3d(&v); }
};

struct spline_records : ::testing::Test {
    spline_records()
    {
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
        auto g = std::make_unique<KSV3_geometry>(&graph_globals, nullptr, KSV3_GT_SPLINE_CURVE, nullptr);
        g->set_cache(std::make_unique<cubic_data>(g.get()));
        node = new KSV3_g_node(&graph_globals, &list, std::move(g));
        data = std::make_unique<KSV3_spline_g_node_data>(node, 1e-8, nullptr);
        data->control_points().resize(5);
        for (int i = 0; i < 5; ++i)
            data->control_points()[static_cast<std::size_t>(i)].position = KSV3_vec_3d(i, 0, 0);
    }
    ~spline_records() override { list.erase_list_members(); }

    static std::string pointer(const void* p)
    {
        char text[40];
        std::snprintf(text, sizeof text, "%%%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(p));
        return text;
    }
    std::string body(std::int32_t position)
    {
        return "POSITION " + std::to_string(position) + " \nVISIBLE 2 \nFIXED 0 \nFDEBUG_INT 0 \nUSER_LABEL " +
               pointer(nullptr) + "\nKSV_LABEL " + pointer(node) + "\nFDEBUG_CREATION_NUMBER " +
               std::to_string(node->creation_number()) + " \nFRUSTUM STATUS " +
               std::to_string(static_cast<int>(node->output_status())) + " \n";
    }
    std::string body_of(KSV3_g_node& n, std::int32_t position)
    {
        return "POSITION " + std::to_string(position) + " \nVISIBLE 2 \nFIXED 0 \nFDEBUG_INT " +
               std::to_string(n.int_value(&graph_globals)) + " \nUSER_LABEL " + pointer(nullptr) + "\nKSV_LABEL " +
               pointer(&n) + "\nFDEBUG_CREATION_NUMBER " + std::to_string(n.creation_number()) +
               " \nFRUSTUM STATUS " + std::to_string(static_cast<int>(n.output_status())) + " \n";
    }
    KSV3_g_node& surface_node(std::int32_t type)
    {
        auto g = std::make_unique<KSV3_geometry>(&graph_globals, nullptr, type, nullptr);
        g->set_cache(std::make_unique<surface_data>(g.get()));
        return *new KSV3_g_node(&graph_globals, &list, std::move(g));
    }
    KSV3_g_node& point_node(std::int32_t debug_int)
    {
        auto* n = new KSV3_g_node(&graph_globals, &list);
        n->set_int(&graph_globals, debug_int);
        return *n;
    }

    std::int32_t creation_counter = 0;
    graph_test::globals graph_globals{&creation_counter};
    KSV3_partition partition{&graph_globals, 0};
    KSV3_g_node_list list{"unknown_list", &partition};
    KSV3_g_node* node = nullptr;
    std::unique_ptr<KSV3_spline_g_node_data> data;
    std::ostringstream out;
    KSV3_debug_xmt writer{&graph_globals, nullptr, nullptr, out, false, 0, 0};
};

TEST_F(spline_records, ACubicWithoutConditions)
{
    std::int32_t position = 2;
    EXPECT_EQ(writer.write_spline(data.get(), position), 2);
    EXPECT_EQ(position, 3);
    const std::string free = " KSV3_BS_CP_FREEDOM_FREE";
    EXPECT_EQ(out.str(),
              "CLASS SPLINE_CV_GEOM 1 \nMASK  \nFIN_SET 0 \nRIGIDITY KSV3_BS_RIGIDITY_RIGID \n"
              "PERIODICITY KSV3_BS_PERIODICITY_NON_PER \nPLANARITY KSV3_BS_PLANARITY_NON_PLA \n"
              "DEPENDENCE KSV3_BS_DEPENDENCE_CP \nSOLVING_MODE KSV3_BS_SOLVING_MODE_STANDARD \n"
              "PARAMETERISATION KSV3_BS_PARAMETERISATION_FIXED \nKNOT_GENERATION KSV3_BS_KNOT_GENERATION_MODE1 \n"
              "DEGREE 3 \nKNOT_VECTOR \n 0 0 0 0 0.5 1 1 1 1 \nN_CPOINTS 5 \nCP_VECTORS \n 0 0 0\n 1 0 0\n 2 0 0\n"
              " 3 0 0\n 4 0 0\nCP_WEIGHTS \n 1 1 1 1 1 \nCP_FREEDOMS \n" +
                  free + free + free + "\n" + free + free + " \nN_IPOINTS 0 \n# \nCLASS SPLINE_CV 2 \n" + body(2) +
                  "FMY_SPLINE_CV_GEOM TAG 1 \nFREGENERATED 1 \nFADD_CONSTRAINTS 0 \n");
}

TEST_F(spline_records, ConditionsAndFixedControlPointsHaveRecordsOfTheirOwn)
{
    data->set_data_mask(KSV3_BS_CP_G_NODES | KSV3_BS_INTERP_PARAMETERS);
    KSV3_g_node& fixed = point_node(7);
    KSV3_g_node& free = point_node(8);
    KSV3_g_node& system = point_node(9);
    system.set_system(true);
    auto& points = data->control_points();
    points[0].point_node = &fixed;
    points[0].freedom = KSV3_BS_CP_FREEDOM_FIXED;
    points[1].point_node = &free;
    points[2].point_node = &system;
    points[2].freedom = KSV3_BS_CP_FREEDOM_FIXED;
    KSV3_interp_condition through;
    through.type = KSV3_BS_ITYPE_G_COI;
    through.point_node = &free;
    through.vector = KSV3_vec_3d(0, 0, 0);
    KSV3_interp_condition tangent;
    tangent.type = KSV3_BS_ITYPE_DERIV1;
    tangent.parameter = 1.0;
    tangent.vector = KSV3_vec_3d(1, 0, 0);
    data->conditions() = {through, tangent};

    std::int32_t position = 1;
    EXPECT_EQ(writer.write_spline(data.get(), position), 4);
    // Two condition records, the node record and one freedom record.
    EXPECT_EQ(position, 5);
    const std::string text = out.str();
    const std::string lists =
        "N_IPOINTS 2 \nINTERP_VECTORS \n 0 0 0\n 1 0 0\nINTERP_PARAMETERS \n 0 1 \n"
        "INTERP_TYPES \n KSV3_BS_ITYPE_G_COI KSV3_BS_ITYPE_DERIV1 \nINTERP_WEIGHTS \n 1 1 \n"
        "INTERP_DURATIONS \n KSV3_BS_IDURATION_ALWAYS KSV3_BS_IDURATION_ALWAYS \n"
        "INTERP_STATUSES \n KSV3_BS_ISTATUS_SOLVED KSV3_BS_ISTATUS_SOLVED \n# \n";
    const std::string conditions =
        "CLASS SPLINE_COINCIDENT 2 \nPOSITION 1 \nVISIBLE 2 \nPARAMETER 0 \nVALUE 0 0 0 \n"
        "DURATION KSV3_BS_IDURATION_ALWAYS \nWEIGHT 1 \nSTATUS KSV3_BS_ISTATUS_SOLVED \nGEOMETRY_TAG 8 \n# \n"
        "CLASS SPLINE_DERIV1 3 \nPOSITION 2 \nVISIBLE 2 \nPARAMETER 1 \nVALUE 1 0 0 \n"
        "DURATION KSV3_BS_IDURATION_ALWAYS \nWEIGHT 1 \nSTATUS KSV3_BS_ISTATUS_SOLVED \n# \n"
        "CLASS SPLINE_CV 4 \nPOSITION 3 \n";
    const std::string tail = "FMY_SPLINE_CV_GEOM TAG 1 \nFREGENERATED 1 \nFADD_CONSTRAINTS 0 \n"
                             "CONTROL VERTICES 7 8 9 0 0 \nSPLINE_CONSTRAINTS 2 3 \n# \n"
                             "CLASS SPLINE_FREEDOM 5 \nPOSITION 4 \nVISIBLE 2 \nFREEDOM KSV3_BS_CP_FREEDOM_FIXED \n"
                             "VERTEX_TAG 7 \nSPLINE_TAG 4 \n";
    EXPECT_NE(text.find("MASK KSV3_BS_CP_G_NODES|KSV3_BS_INTERP_PARAMETERS \n"), std::string::npos) << text;
    EXPECT_NE(text.find(lists + conditions), std::string::npos) << text;
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(spline_records, ALongMaskTextWrapsBefore80Characters)
{
    data->set_data_mask(0x3ffffff);
    std::int32_t position = 1;
    writer.write_spline(data.get(), position);
    const std::string text = out.str();
    const std::size_t start = text.find("MASK ") + 5;
    const std::string mask = text.substr(start, text.find(" \nFIN_SET") - start);
    std::string joined;
    std::size_t line_start = 0;
    for (std::size_t at = 0; at <= mask.size(); ++at) {
        if (at == mask.size() || mask[at] == '\n') {
            const std::string line = mask.substr(line_start, at - line_start);
            EXPECT_LT(line.size(), 80u) << line;
            if (line_start > 0) {
                EXPECT_EQ(line[0], ' ');
            }
            joined += line_start > 0 ? line.substr(1) : line;
            line_start = at + 1;
        }
    }
    EXPECT_GT(line_start, 80u); // more than one line
    EXPECT_EQ(joined.substr(0, 34), "KSV3_BS_RIGIDITY|KSV3_BS_PERIODICI");
    EXPECT_EQ(joined.substr(joined.size() - 25), "|KSV3_BS_INTERP_MAGNITUDE");
}

TEST_F(spline_records, ASplineSurface)
{
    KSV3_g_node& n = surface_node(KSV3_GT_SPLINE_SURFACE);
    KSV3_spline_surface_g_node_data surface(&n);
    std::int32_t position = 4;
    EXPECT_EQ(writer.write_spline_surface(&surface, position), 2);
    EXPECT_EQ(position, 5);
    EXPECT_EQ(out.str(), "CLASS SPLINE_SF_GEOM 1 \nRIGIDITY KSV3_BS_RIGIDITY_RIGID \n"
                         "RATIONALITY KSV3_BS_RATIONALITY_NON_RAT \nUDEGREE 1 \nVDEGREE 1 \n"
                         "UPERIODICITY KSV3_BS_PERIODICITY_NON_PER \nVPERIODICITY KSV3_BS_PERIODICITY_NON_PER \n"
                         "N_UCP 2 \nN_VCP 3 \nCP_VECTORS\n 0 0 0\n 0 1 0\n 0 2 0\n 1 0 0\n 1 1 0\n 1 2 0\n"
                         "CP_WEIGHTS 1 1 1 1 1 1 \nU_KNOT_VECTOR 0 0 1 1 \nV_KNOT_VECTOR 0 0 0.5 1 1 \n"
                         "FIN_SET 0 \n# \nCLASS SPLINE_SF 2 \n" +
                             body_of(n, 4) + "FMY_SPLINE_SURFACE_GEOM TAG 1 \n");
}

TEST_F(spline_records, ASpinWhoseGeneratorIsANodeReferToIt)
{
    KSV3_g_node& n = surface_node(KSV3_GT_SPIN_SPLINE_SURFACE);
    node->set_int(&graph_globals, 11);
    KSV3_interp_condition through;
    through.vector = KSV3_vec_3d(0, 0, 0);
    data->conditions() = {through};
    KSV3_gen_surf_data spin(&n, node, data.get(), false);
    std::int32_t position = 1;
    EXPECT_EQ(writer.write_spin_spline(&spin, position), 2);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(out.str(), "CLASS SPIN_SPLINE_SURFACE 1 \n"
                         "GS_DATA_MASK KSV3_GS_TYPE|KSV3_GS_GENERATOR_GNODE|KSV3_GS_DIRECTION|KSV3_GS_BASEPOINT \n"
                         "SPIN_DIRECTION 0 1 0 \nSPIN_BASEPOINT 2 0 0 \nMASK  \nFIN_SET 0 \n"
                         "CLASS WORK_SPIN_SPLINE 2 \n" +
                             body_of(n, 1) +
                             "FMY_SPIN_SPLINE_SURFACE_GEOM TAG 1 \nFGENERATOR TAG 11 \nFREGENERATED 1 \n"
                             "FADD_CONSTRAINTS 0 \nSPLINE_CONSTRAINTS 0 \n");
}

TEST_F(spline_records, ASweepWithItsOwnGeneratorWritesItsProperties)
{
    KSV3_g_node& n = surface_node(KSV3_GT_SWEEP_SPLINE_SURFACE);
    KSV3_interp_condition through;
    through.vector = KSV3_vec_3d(0, 0, 0);
    data->conditions() = {through};
    KSV3_gen_surf_data sweep(&n, node, data.get(), true);
    std::int32_t position = 1;
    // The surface record, the condition, then the node record.
    EXPECT_EQ(writer.write_sweep_spline(&sweep, position), 3);
    EXPECT_EQ(position, 3);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("CLASS SWEEP_SPLINE_SURFACE 1 \nGS_DATA_MASK KSV3_GS_TYPE|KSV3_GS_GENERATOR_BS|"
                         "KSV3_GS_DIRECTION \nSWEEP_DIRECTION 0 0 1 \nMASK  \nRIGIDITY KSV3_BS_RIGIDITY_RIGID \n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("N_IPOINTS 1 \n"), std::string::npos);
    EXPECT_NE(text.find("# \nCLASS SPLINE_COINCIDENT 2 \nPOSITION 1 \n"), std::string::npos);
    EXPECT_NE(text.find("# \nFIN_SET 0 \nCLASS WORK_SWEEP_SPLINE 3 \nPOSITION 2 \n"), std::string::npos) << text;
    EXPECT_EQ(text.find("FGENERATOR"), std::string::npos);
    EXPECT_NE(text.find("FMY_SWEEP_SPLINE_SURFACE_GEOM TAG 1 \nFREGENERATED 1 \nFADD_CONSTRAINTS 0 \n"
                        "SPLINE_CONSTRAINTS 2 \n"),
              std::string::npos);
}

} // namespace
