#include "solid/foundation/safe_file.h"
#include "solid/foundation/version.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journal_records.h"
#include "tests/solid/journal/journal_sink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using records = journal_test::call_fixture;

template <class T> T* address(std::uintptr_t value)
{
    return reinterpret_cast<T*>(value);
}

// A spline node that answers fixed sizes.
class fixed_node : public KSV3_spline_node_sizes {
public:
    std::int32_t order() const override { return 4; }
    bool periodic() const override { return false; }
    std::int32_t n_control_points() const override { return 5; }
    std::int32_t n_interp_conditions() const override { return 2; }
    std::int32_t u_order() const override { return 2; }
    std::int32_t v_order() const override { return 3; }
    std::int32_t u_n_control_points() const override { return 2; }
    std::int32_t v_n_control_points() const override { return 3; }
};

TEST_F(records, EnumsMasksAndSmallRecords)
{
    const KSV3_bias biases[] = {KSV3_BIAS_TRANSFORM_STRONG, static_cast<KSV3_bias>(0)};
    const KSV3_bs_itype types[] = {KSV3_BS_ITYPE_G_COI, KSV3_BS_ITYPE_DERIV1_LEN};
    const std::uint32_t status = KSV3_GS_STATUS_UNDEFINED_ERROR | KSV3_GS_STATUS_SWEEP_GENERATOR_NOT_G1_CONTINUOUS | 16;
    const KSV3_version_info version{63, 6, 1};
    const KSV3_file host_file{address<std::FILE>(0x10), nullptr, nullptr};
    const KSV3_piece_data piece{address<void>(1),
                                address<void>(2),
                                KSV3_DIMENSION_TO_AXIS,
                                nullptr,
                                KSV3_DIMENSION_TO_NOT_SPECIFIED,
                                address<void>(3),
                                static_cast<KSV3_dimension_to>(9),
                                KSV3_PT_RIGID_ANGLE,
                                nullptr};
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double* const transforms[] = {identity, nullptr};
    struct {
        const char* what;
        std::function<void(KSV3_journalling&)> write;
        std::string expected;
    } const cases[] = {
        {"named enum", [](KSV3_journalling& j) { j << KSV3_CONE; }, "KSV3_CONE"},
        {"enum without a name", [](KSV3_journalling& j) { j << static_cast<KSV3_g_type>(17); }, "ERROR-> 17"},
        {"bias array",
         [&](KSV3_journalling& j) {
             j << KSV3_jarray_bias{biases, 2};
         },
         "[ KSV3_BIAS_TRANSFORM_STRONG ERROR-> 0 ]"},
        {"null enum array",
         [](KSV3_journalling& j) {
             j << KSV3_jarray_itype{nullptr, 2};
         },
         "NULL"},
        {"itype array",
         [&](KSV3_journalling& j) {
             j << KSV3_jarray_itype{types, 2};
         },
         "[ KSV3_BS_ITYPE_G_COI KSV3_BS_ITYPE_DERIV1_LEN ]"},
        {"spline mask", [](KSV3_journalling& j) { spline_mask(j, KSV3_BS_DEGREE | KSV3_BS_CP_N); },
         "[ KSV3_BS_DEGREE | KSV3_BS_CP_N ]"},
        {"empty spline mask", [](KSV3_journalling& j) { jnl_mask(j, 0); }, "[ ]"},
        {"bits past the spline mask", [](KSV3_journalling& j) { jnl_mask(j, 1u << 26); }, "[ ]"},
        {"journal options 13", [](KSV3_journalling& j) { write_journal_options(j, 13); },
         "[ KSV3_JOU_OPT_ON | KSV3_JOU_OPT_XMIT | KSV3_JOU_OPT_XMIT_INC ]"},
        {"journal options 0", [](KSV3_journalling& j) { write_journal_options(j, 0); }, "[ KSV3_JOU_OPT_OFF ]"},
        {"journal options 34", [](KSV3_journalling& j) { write_journal_options(j, 34); },
         "[ KSV3_JOU_OPT_OFF | KSV3_JOU_OPT_XMIT_START | ERROR-> 32 ]"},
        {"data checking 0", [](KSV3_journalling& j) { write_data_checking_mode(j, 0); }, "[ KSV3_DATA_CHECKING_OFF ]"},
        {"data checking 3", [](KSV3_journalling& j) { write_data_checking_mode(j, 3); },
         "[ KSV3_DATA_CHECKING_DEFAULT | KSV3_DATA_CHECKING_EXTRA ]"},
        {"data checking 4", [](KSV3_journalling& j) { write_data_checking_mode(j, 4); }, "[ ERROR-> 4 ]"},
        {"generated mask", [](KSV3_journalling& j) { write_generated_surface_mask(j, 3 | 32); },
         "[ KSV3_GS_TYPE | KSV3_GS_GENERATOR_BS ]"},
        {"generated status", [&](KSV3_journalling& j) { write_generated_surface_status(j, &status); },
         "[ KSV3_GS_STATUS_UNDEFINED_ERROR | KSV3_GS_STATUS_SWEEP_GENERATOR_NOT_G1_CONTINUOUS ]"},
        {"null generated status", [](KSV3_journalling& j) { write_generated_surface_status(j, nullptr); }, "[ ]"},
        {"version", [&](KSV3_journalling& j) { contents(j, &version); }, "&{ 63 6 1 }"},
        {"null version", [](KSV3_journalling& j) { contents(j, static_cast<const KSV3_version_info*>(nullptr)); },
         "NULL"},
        {"host file", [&](KSV3_journalling& j) { contents(j, &host_file); }, "&{ %0000000000000010 NULL NULL }"},
        {"pieces",
         [&](KSV3_journalling& j) {
             j << KSV3_jarray_piece_data{&piece, 1};
         },
         "[ ( %0000000000000001 %0000000000000002 KSV3_DIMENSION_TO_AXIS NULL KSV3_DIMENSION_TO_NOT_SPECIFIED "
         "%0000000000000003 ERROR-> 9 KSV3_PT_RIGID_ANGLE NULL ) ]"},
        {"transforms",
         [&](KSV3_journalling& j) {
             j << KSV3_jarray_jtransform_ptr{transforms, 2};
         },
         "[ [ [ 1 0 0 0 ] [ 0 1 0 0 ] [ 0 0 1 0 ] [ 0 0 0 1 ] ] NULL ]"},
        {"null pieces",
         [](KSV3_journalling& j) {
             j << KSV3_jarray_piece_data{nullptr, 0};
         },
         "NULL"},
    };
    for (const auto& c : cases) {
        // Long lines are broken by the line buffer; join them to compare the logical line.
        std::string line = call_line(c.write);
        for (std::size_t at; (at = line.find("\\\n")) != std::string::npos;)
            line.erase(at, 2);
        EXPECT_EQ(line, "0 KSV3_t ( " + c.expected + " )\n") << c.what;
    }
}

TEST_F(records, TheCallBackTableWritesAllItsEntries)
{
    const void* slots[KSV3_frustum_table_size] = {};
    slots[4] = address<void>(0x44);
    slots[43] = address<void>(0x43);
    slots[19] = address<void>(0x19);
    std::string line = call_line([&](KSV3_journalling& j) { contents_frustum_table(j, slots); });
    for (std::size_t at; (at = line.find("\\\n")) != std::string::npos;)
        line.erase(at, 2);
    EXPECT_EQ(line.rfind("0 KSV3_t ( &{ { \"g_identify\" NULL } { \"point_point\" NULL } ", 0), 0u) << line;
    EXPECT_NE(line.find("{ \"circle_center\" %0000000000000044 }"), std::string::npos);
    // Slot 43 is written between slots 26 and 27.
    EXPECT_NE(
        line.find("{ \"angle_axis\" NULL } { \"directed_distance\" %0000000000000043 } { \"dimension_align\" NULL }"),
        std::string::npos);
    const std::string end = "{ \"equal_distance_start_value\" %0000000000000019 } } )\n";
    EXPECT_EQ(line.substr(line.size() - end.size()), end);
    std::size_t entries = 0;
    for (std::size_t at = 0; (at = line.find("{ \"", at)) != std::string::npos; ++at)
        ++entries;
    EXPECT_EQ(entries, 97u);
    EXPECT_EQ(call_line([](KSV3_journalling& j) { contents_frustum_table(j, nullptr); }), "0 KSV3_t ( NULL )\n");
}

TEST(SplineRecords, DegreesOfFreedomOfInterpolationConditions)
{
    const struct {
        KSV3_bs_itype type;
        std::int32_t dof;
    } cases[] = {{KSV3_BS_ITYPE_COI, 3},        {KSV3_BS_ITYPE_G_COI, 3},          {KSV3_BS_ITYPE_DERIV1, 3},
                 {KSV3_BS_ITYPE_DERIV2, 3},     {KSV3_BS_ITYPE_CURVATURE, 1},      {KSV3_BS_ITYPE_DERIV1_DIR, 2},
                 {KSV3_BS_ITYPE_DERIV1_LEN, 1}, {static_cast<KSV3_bs_itype>(7), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(KSV3_n_dof(c.type), c.dof) << c.type;
}

TEST_F(records, CurveRecordsAreSizedFromTheRecordOrTheNode)
{
    double knots[] = {0, 0, 0, 0, 1, 1, 1, 1, 9};
    double weights[] = {1, 2, 3, 4, 5, 6};
    double parameters[] = {0, 0, 0.5, 1};
    KSV3_bs_itype low_dof[] = {KSV3_BS_ITYPE_CURVATURE, KSV3_BS_ITYPE_DERIV1_LEN, KSV3_BS_ITYPE_COI,
                                     KSV3_BS_ITYPE_COI};
    const fixed_node node;

    KSV3_bs_data cubic{};
    cubic.data_mask = KSV3_BS_DEGREE | KSV3_BS_KNOT_VECTOR | KSV3_BS_CP_N;
    cubic.degree = 3;
    cubic.cp_n = 4;
    cubic.knot_vector = knots;

    // No control-point count and no node: 0, 0 | 0.5 | 1 as runs of 6, 3 and 3 freedoms.
    KSV3_bs_data interpolated{};
    interpolated.data_mask = KSV3_BS_CP_WEIGHTS | KSV3_BS_INTERP_N | KSV3_BS_INTERP_PARAMETERS;
    interpolated.cp_weights = weights;
    interpolated.interp_n = 4;
    interpolated.interp_parameters = parameters;
    // The same with 1 + 1 freedoms at 0: that run adds one point only.
    KSV3_bs_data typed = interpolated;
    typed.data_mask |= KSV3_BS_INTERP_TYPES;
    typed.interp_types = low_dof;
    // Periodic of degree 2 through 0 and 0.5: two points plus the degree, and one more parameter.
    KSV3_bs_data periodic{};
    periodic.data_mask =
        KSV3_BS_PERIODICITY | KSV3_BS_DEGREE | KSV3_BS_CP_WEIGHTS | KSV3_BS_INTERP_N | KSV3_BS_INTERP_PARAMETERS;
    periodic.periodicity = KSV3_BS_PERIODICITY_PER;
    periodic.degree = 2;
    periodic.cp_weights = weights;
    periodic.interp_n = 2;
    periodic.interp_parameters = parameters + 1; // 0, 0.5, 1
    // Sizes from the node: order 4, five control points.
    KSV3_bs_data from_node{};
    from_node.data_mask = KSV3_BS_KNOT_VECTOR;
    from_node.knot_vector = knots;
    KSV3_bs_data settings{};
    settings.data_mask = KSV3_BS_RIGIDITY | KSV3_BS_PERIODICITY;
    settings.bad_data_mask = KSV3_BS_DEGREE;
    settings.rigidity = KSV3_BS_RIGIDITY_FLEXIBLE;
    settings.periodicity = KSV3_BS_PERIODICITY_NON_PER;
    KSV3_bs_data pointers{};
    pointers.data_mask = KSV3_BS_DEGREE | KSV3_BS_KNOT_VECTOR | KSV3_BS_CP_VECTORS | KSV3_BS_INTERP_STATUSES;
    pointers.knot_vector = address<double>(0x100);
    pointers.cp_vectors = address<double>(0x200);

    struct {
        const char* what;
        const KSV3_bs_data* data;
        bool contents, second;
        const KSV3_spline_node_sizes* node;
        std::string expected;
    } const cases[] = {
        {"cubic", &cubic, true, false, nullptr,
         "&( [ KSV3_BS_DEGREE | KSV3_BS_KNOT_VECTOR | KSV3_BS_CP_N ] 3 [ 0 0 0 0 1 1 1 1 ] 4 )"},
        {"interpolated", &interpolated, true, false, nullptr,
         "&( [ KSV3_BS_CP_WEIGHTS | KSV3_BS_INTERP_N | KSV3_BS_INTERP_PARAMETERS ] [ 1 2 3 4 ] 4 [ 0 0 0.5 1 ] )"},
        {"typed", &typed, true, false, nullptr,
         "&( [ KSV3_BS_CP_WEIGHTS | KSV3_BS_INTERP_N | KSV3_BS_INTERP_PARAMETERS | KSV3_BS_INTERP_TYPES ] [ 1 2 3 ] 4 "
         "[ 0 0 0.5 1 ] [ KSV3_BS_ITYPE_CURVATURE KSV3_BS_ITYPE_DERIV1_LEN KSV3_BS_ITYPE_COI KSV3_BS_ITYPE_COI ] )"},
        {"periodic", &periodic, true, false, nullptr,
         "&( [ KSV3_BS_PERIODICITY | KSV3_BS_DEGREE | KSV3_BS_CP_WEIGHTS | KSV3_BS_INTERP_N | "
         "KSV3_BS_INTERP_PARAMETERS ] KSV3_BS_PERIODICITY_PER 2 [ 1 2 3 4 ] 2 [ 0 0.5 1 ] )"},
        {"node sizes", &from_node, true, false, &node, "&( [ KSV3_BS_KNOT_VECTOR ] [ 0 0 0 0 1 1 1 1 9 ] )"},
        {"settings and second mask", &settings, true, true, nullptr,
         "&( [ KSV3_BS_RIGIDITY | KSV3_BS_PERIODICITY ] [ KSV3_BS_DEGREE ] KSV3_BS_RIGIDITY_FLEXIBLE "
         "KSV3_BS_PERIODICITY_NON_PER )"},
        {"pointer form", &pointers, false, true, nullptr,
         "&( [ KSV3_BS_DEGREE | KSV3_BS_KNOT_VECTOR | KSV3_BS_CP_VECTORS | KSV3_BS_INTERP_STATUSES ] "
         "%0000000000000100 %0000000000000200 NULL )"},
        {"null record", nullptr, true, true, nullptr, "&( [ ] [ ] )"},
    };
    for (const auto& c : cases) {
        std::string line =
            call_line([&](KSV3_journalling& j) { write_bs_data(j, c.data, c.contents, c.second, c.node); });
        for (std::size_t at; (at = line.find("\\\n")) != std::string::npos;)
            line.erase(at, 2);
        EXPECT_EQ(line, "0 KSV3_t ( " + c.expected + " )\n") << c.what;
    }
}

TEST_F(records, SurfaceAndGeneratedSurfaceRecords)
{
    double knots[] = {0, 0, 1, 1, 0, 0, 0, 1, 1, 1};
    double weights[] = {1, 1, 1, 1, 2, 2};
    KSV3_bs_surface_data bilinear{};
    bilinear.data_mask = KSV3_BS_SURFACE_U_DEGREE | KSV3_BS_SURFACE_V_DEGREE | KSV3_BS_SURFACE_U_KNOT_VECTOR |
                    KSV3_BS_SURFACE_U_CP_N | KSV3_BS_SURFACE_V_CP_N | KSV3_BS_SURFACE_CP_WEIGHTS;
    bilinear.u_degree = 1;
    bilinear.v_degree = 1;
    bilinear.u_knot_vector = knots;
    bilinear.u_cp_n = 2;
    bilinear.v_cp_n = 2;
    bilinear.cp_weights = weights;
    // From the node: U order 2 with 2 points, V order 3 with 3 points.
    KSV3_bs_surface_data sized_by_node{};
    sized_by_node.data_mask = KSV3_BS_SURFACE_V_KNOT_VECTOR | KSV3_BS_SURFACE_CP_WEIGHTS;
    sized_by_node.v_knot_vector = knots + 4;
    sized_by_node.cp_weights = weights;
    const fixed_node node;

    KSV3_generated_surface_data sweep{};
    sweep.data_mask = KSV3_GS_TYPE | KSV3_GS_DIRECTION;
    sweep.type = KSV3_SWEEP_SURFACE;
    sweep.direction[2] = 1;
    KSV3_bs_surface_data surface_pointers{};
    surface_pointers.data_mask = KSV3_BS_SURFACE_U_KNOT_VECTOR | KSV3_BS_SURFACE_CP_VECTORS;
    surface_pointers.u_knot_vector = address<double>(0x60);
    KSV3_bs_data generator{};
    generator.data_mask = KSV3_BS_DEGREE | KSV3_BS_KNOT_VECTOR | KSV3_BS_CP_N;
    generator.degree = 1;
    generator.cp_n = 2;
    generator.knot_vector = knots;
    KSV3_bs_data generator_pointers = generator;
    generator_pointers.knot_vector = address<double>(0x30);
    KSV3_generated_surface_data spin_pointers{};
    spin_pointers.data_mask = KSV3_GS_GENERATOR_BS;
    spin_pointers.generator_bs = &generator_pointers;
    KSV3_generated_surface_data spin{};
    spin.data_mask = KSV3_GS_TYPE | KSV3_GS_GENERATOR_BS | KSV3_GS_GENERATOR_GNODE | KSV3_GS_BASEPOINT;
    spin.type = KSV3_SPIN_SURFACE;
    spin.generator_bs = &generator;
    spin.generator_gnode = address<KSV3_g_node>(0x50);
    spin.basepoint[0] = 2;

    struct {
        const char* what;
        std::function<void(KSV3_journalling&)> write;
        std::string expected;
    } const cases[] = {
        {"bilinear", [&](KSV3_journalling& j) { write_bs_surface_data(j, &bilinear, true, nullptr); },
         "&( [ KSV3_BS_SURFACE_U_DEGREE | KSV3_BS_SURFACE_V_DEGREE | KSV3_BS_SURFACE_U_KNOT_VECTOR | "
         "KSV3_BS_SURFACE_U_CP_N | KSV3_BS_SURFACE_V_CP_N | KSV3_BS_SURFACE_CP_WEIGHTS ] 1 1 [ 0 0 1 1 ] 2 2 "
         "[ 1 1 1 1 ] )"},
        {"sized by the node", [&](KSV3_journalling& j) { write_bs_surface_data(j, &sized_by_node, true, &node); },
         "&( [ KSV3_BS_SURFACE_V_KNOT_VECTOR | KSV3_BS_SURFACE_CP_WEIGHTS ] [ 0 0 0 1 1 1 ] [ 1 1 1 1 2 2 ] )"},
        {"surface pointers", [&](KSV3_journalling& j) { write_bs_surface_data(j, &surface_pointers, false, nullptr); },
         "&( [ KSV3_BS_SURFACE_U_KNOT_VECTOR | KSV3_BS_SURFACE_CP_VECTORS ] %0000000000000060 NULL )"},
        {"null generated", [](KSV3_journalling& j) { write_generated_surface_data(j, nullptr, true, true, nullptr); },
         "&(nullptr)"},
        {"sweep with second mask",
         [&](KSV3_journalling& j) { write_generated_surface_data(j, &sweep, true, true, nullptr); },
         "&( [ KSV3_GS_TYPE | KSV3_GS_DIRECTION ] [ ] & KSV3_SWEEP_SURFACE [ 0 0 1 ] )"},
        {"spin", [&](KSV3_journalling& j) { write_generated_surface_data(j, &spin, true, false, nullptr); },
         "&( [ KSV3_GS_TYPE | KSV3_GS_GENERATOR_BS | KSV3_GS_GENERATOR_GNODE | KSV3_GS_BASEPOINT ]  KSV3_SPIN_SURFACE "
         "&( [ KSV3_BS_DEGREE | KSV3_BS_KNOT_VECTOR | KSV3_BS_CP_N ] 1 [ 0 0 1 1 ] 2 ) %0000000000000050 [ 2 0 0 ] )"},
        {"spin pointers",
         [&](KSV3_journalling& j) { write_generated_surface_data(j, &spin_pointers, false, false, nullptr); },
         "&( [ KSV3_GS_GENERATOR_BS ] &( [ KSV3_BS_DEGREE | KSV3_BS_KNOT_VECTOR | KSV3_BS_CP_N ] %0000000000000030 ) "
         ")"},
    };
    for (const auto& c : cases) {
        std::string line = call_line(c.write);
        for (std::size_t at; (at = line.find("\\\n")) != std::string::npos;)
            line.erase(at, 2);
        EXPECT_EQ(line, "0 KSV3_t ( " + c.expected + " )\n") << c.what;
    }
}

} // namespace
