#include "solid/api/bs_data.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

// Hosts build these records field by field in the published order; a field
// moved or dropped breaks every host, so the order is checked here.
bool strictly_increasing(const std::vector<std::size_t>& offsets)
{
    for (std::size_t i = 1; i < offsets.size(); ++i)
        if (offsets[i] <= offsets[i - 1])
            return false;
    return true;
}

TEST(BsData, CurveRecordFieldsInPublishedOrder)
{
    const std::vector<std::size_t> offsets = {
        offsetof(KSV3_bs_data, data_mask),
        offsetof(KSV3_bs_data, bad_data_mask),
        offsetof(KSV3_bs_data, rigidity),
        offsetof(KSV3_bs_data, periodicity),
        offsetof(KSV3_bs_data, rationality),
        offsetof(KSV3_bs_data, planarity),
        offsetof(KSV3_bs_data, dependence),
        offsetof(KSV3_bs_data, solving_mode),
        offsetof(KSV3_bs_data, parameterisation),
        offsetof(KSV3_bs_data, knot_generation),
        offsetof(KSV3_bs_data, degree),
        offsetof(KSV3_bs_data, knot_vector),
        offsetof(KSV3_bs_data, cp_n),
        offsetof(KSV3_bs_data, cp_g_nodes),
        offsetof(KSV3_bs_data, cp_vectors),
        offsetof(KSV3_bs_data, cp_weights),
        offsetof(KSV3_bs_data, cp_freedoms),
        offsetof(KSV3_bs_data, interp_n),
        offsetof(KSV3_bs_data, interp_g_nodes),
        offsetof(KSV3_bs_data, interp_vectors),
        offsetof(KSV3_bs_data, interp_parameters),
        offsetof(KSV3_bs_data, interp_types),
        offsetof(KSV3_bs_data, interp_weights),
        offsetof(KSV3_bs_data, interp_durations),
        offsetof(KSV3_bs_data, interp_statuses),
        offsetof(KSV3_bs_data, interp_con_bal),
        offsetof(KSV3_bs_data, interp_d_statuses),
        offsetof(KSV3_bs_data, interp_magnitude),
    };
    EXPECT_EQ(offsets.front(), 0u);
    EXPECT_TRUE(strictly_increasing(offsets));
}

TEST(BsData, SurfaceAndExtendedRecordsInPublishedOrder)
{
    const std::vector<std::size_t> surface = {
        offsetof(KSV3_bs_surface_data, data_mask),     offsetof(KSV3_bs_surface_data, rigidity),
        offsetof(KSV3_bs_surface_data, u_periodicity), offsetof(KSV3_bs_surface_data, v_periodicity),
        offsetof(KSV3_bs_surface_data, rationality),   offsetof(KSV3_bs_surface_data, u_degree),
        offsetof(KSV3_bs_surface_data, v_degree),      offsetof(KSV3_bs_surface_data, u_knot_vector),
        offsetof(KSV3_bs_surface_data, v_knot_vector), offsetof(KSV3_bs_surface_data, u_cp_n),
        offsetof(KSV3_bs_surface_data, v_cp_n),        offsetof(KSV3_bs_surface_data, cp_vectors),
        offsetof(KSV3_bs_surface_data, cp_weights),
    };
    EXPECT_EQ(surface.front(), 0u);
    EXPECT_TRUE(strictly_increasing(surface));
    EXPECT_EQ(offsetof(KSV_csc_bs_data, data_mask), 0u);
    EXPECT_EQ(offsetof(KSV_csc_bs_data, bad_data_mask), sizeof(std::uint32_t));
}

TEST(BsData, MaskBitsOneEachInFieldOrder)
{
    // The curve mask: 26 single bits, 0x1 up to 0x2000000, in field order.
    const std::uint32_t curve[] = {
        KSV3_BS_RIGIDITY,
        KSV3_BS_PERIODICITY,
        KSV3_BS_RATIONALITY,
        KSV3_BS_PLANARITY,
        KSV3_BS_DEPENDENCE,
        KSV3_BS_SOLVING_MODE,
        KSV3_BS_PARAMETERISATION,
        KSV3_BS_KNOT_GENERATION,
        KSV3_BS_DEGREE,
        KSV3_BS_KNOT_VECTOR,
        KSV3_BS_CP_N,
        KSV3_BS_CP_G_NODES,
        KSV3_BS_CP_VECTORS,
        KSV3_BS_CP_WEIGHTS,
        KSV3_BS_CP_FREEDOMS,
        KSV3_BS_INTERP_N,
        KSV3_BS_INTERP_G_NODES,
        KSV3_BS_INTERP_VECTORS,
        KSV3_BS_INTERP_PARAMETERS,
        KSV3_BS_INTERP_TYPES,
        KSV3_BS_INTERP_WEIGHTS,
        KSV3_BS_INTERP_DURATIONS,
        KSV3_BS_INTERP_STATUSES,
        KSV3_BS_INTERP_CON_BAL,
        KSV3_BS_INTERP_D_STATUSES,
        KSV3_BS_INTERP_MAGNITUDE,
    };
    for (std::uint32_t i = 0; i < std::size(curve); ++i)
        EXPECT_EQ(curve[i], 1u << i) << i;
    const std::uint32_t surface[] = {
        KSV3_BS_SURFACE_RIGIDITY,      KSV3_BS_SURFACE_U_PERIODICITY, KSV3_BS_SURFACE_V_PERIODICITY,
        KSV3_BS_SURFACE_RATIONALITY,   KSV3_BS_SURFACE_U_DEGREE,      KSV3_BS_SURFACE_V_DEGREE,
        KSV3_BS_SURFACE_U_KNOT_VECTOR, KSV3_BS_SURFACE_V_KNOT_VECTOR, KSV3_BS_SURFACE_U_CP_N,
        KSV3_BS_SURFACE_V_CP_N,        KSV3_BS_SURFACE_CP_VECTORS,    KSV3_BS_SURFACE_CP_WEIGHTS,
    };
    for (std::uint32_t i = 0; i < std::size(surface); ++i)
        EXPECT_EQ(surface[i], 1u << i) << i;
    // Rigidity skips 1.
    EXPECT_EQ(KSV3_BS_RIGIDITY_RIGID, 0);
    EXPECT_EQ(KSV3_BS_RIGIDITY_FLEXIBLE, 2);
}

} // namespace
