// The call-back registries: defaults, counting of required functions, the
// missing debug-message warning, enquiry, clearing and the copy of three
// hidden-line face functions into the model-data table.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/journal_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TPX_F_OUTCOME host_edge_type(TPX_AP*, TPX_AG*, TPX_EDGE_TYPE* type)
{
    *type = TPX_EDGE_TYPE_LINE;
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME host_pipe(TPX_AP*, TPX_AG*, int* flag, double* radius)
{
    *flag = 1;
    *radius = 2.0;
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME other_pipe(TPX_AP*, TPX_AG*, int*, double*)
{
    return TPX_F_OUTCOME_ERROR;
}

TPX_F_OUTCOME host_free(TPX_AP*, void*)
{
    return TPX_F_OUTCOME_OK;
}

// A host function of any slot's signature that answers OK.
template <class F> struct answers_ok;

template <class... Args> struct answers_ok<TPX_F_OUTCOME (*)(Args...)> {
    static TPX_F_OUTCOME answer(Args...) { return TPX_F_OUTCOME_OK; }
};

template <class F> void set_ok(F& slot)
{
    slot = &answers_ok<F>::answer;
}

// A table with every one of the 27 required model-data functions set (to a
// function that is never called) and nothing else.
TPX_MDF_register required_only()
{
    TPX_MDF_register t{};
    TPX_MDF_INITIALIZE_REGISTER(&t);
    const auto any = [](auto& slot) { set_ok(slot); };
    any(t.edge_type), any(t.edge_data), any(t.line_data), any(t.circle_data), any(t.ellipse_data);
    any(t.helix_data), any(t.bspline_curve_info), any(t.bspline_curve_data), any(t.polyline_info);
    any(t.polyline_data), any(t.edge_parameter_range), any(t.generic_curve_parameter_property);
    any(t.generic_curve_point_of_parameter), any(t.face_type), any(t.plane_data), any(t.cylinder_data);
    any(t.sphere_data), any(t.cone_data), any(t.torus_data), any(t.bspline_surface_info);
    any(t.bspline_surface_data), any(t.generic_surface_point_of_parameters);
    any(t.generic_surface_parameter_property), any(t.edge_facet_data), any(t.face_facet_data);
    any(t.set_facet_data), any(t.vertex_data);
    return t;
}

TEST(callback_registry, new_registries_answer_not_registered_where_optional_and_nothing_where_required)
{
    TPX_QVF_registry hidden_line;
    TPX_MDF_registry model;
    TPX_MISCF_registry misc;
    EXPECT_EQ(hidden_line.set_defaults(false, nullptr), 0);
    EXPECT_EQ(model.set_defaults(false, nullptr), 0);
    EXPECT_EQ(misc.set_defaults(false, nullptr), 0);

    int flag = 7;
    double radius = 3.0;
    EXPECT_EQ(hidden_line.defaults.face_is_pipe(nullptr, nullptr, &flag, &radius), TPX_F_OUTCOME_NOT_REGISTERED);
    EXPECT_EQ(flag, 7);
    EXPECT_EQ(radius, 3.0);
    EXPECT_EQ(model.defaults.face_sense(nullptr, nullptr, nullptr), TPX_F_OUTCOME_NOT_REGISTERED);
    EXPECT_EQ(model.defaults.edge_type, nullptr);
    EXPECT_EQ(model.defaults.vertex_data, nullptr);
    EXPECT_EQ(misc.defaults.free_array, nullptr);
    EXPECT_EQ(misc.defaults.abort(nullptr, &flag), TPX_F_OUTCOME_NOT_REGISTERED);
}

TEST(callback_registry, model_data_registration_counts_missing_required_functions)
{
    TPX_MDF_registry model;
    TPX_MDF_register only_edge_type{};
    only_edge_type.edge_type = host_edge_type;
    EXPECT_EQ(model.register_me(only_edge_type, nullptr), 26);

    TPX_MDF_register full = required_only();
    EXPECT_EQ(model.register_me(full, nullptr), 0);
    set_ok(full.face_sense);
    EXPECT_EQ(model.register_me(full, nullptr), 0);

    // Registering again replaces the whole table.
    EXPECT_EQ(model.register_me(only_edge_type, nullptr), 26);
    EXPECT_EQ(model.registered.face_sense, nullptr);
}

TEST(callback_registry, enquiry_gives_the_registered_table_and_clear_empties_one_half)
{
    TPX_GUF_registry geometry;
    geometry.set_defaults(false, nullptr);
    TPX_GUF_register out{};
    geometry.enquire_registered(&out);
    EXPECT_EQ(out.generic_surface_rayfire, nullptr);

    geometry.clear(TPX_GUF_registry::defaults_half);
    EXPECT_EQ(geometry.defaults.face_point_containment, nullptr);
    geometry.set_defaults(false, nullptr);
    geometry.clear(TPX_GUF_registry::registered_half);
    EXPECT_NE(geometry.defaults.face_point_containment, nullptr);
}

class registration : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK); }
    void TearDown() override { TPX_BASE_delete(base); }
    QV_world& world() { return *base->api_world()->qvworld(); }

    journal_capture capture;
    TPX_BASE* base = nullptr;
};

TEST_F(registration, facade_registers_and_enquires_the_hosts_table)
{
    TPX_MDF_register table = required_only();
    ASSERT_EQ(TPX_MD_register_frustum_functions(base, &table), TPX_OUTCOME_OK);
    TPX_MDF_register out{};
    ASSERT_EQ(TPX_MD_enquire_frustum_functions(base, &out), TPX_OUTCOME_OK);
    EXPECT_EQ(out.edge_type, table.edge_type);
    EXPECT_EQ(out.face_sense, nullptr); // never a default
}

TEST_F(registration, misc_table_without_debug_message_warns_in_the_journal_per_registration)
{
    TPX_FILE file = capture.host_file();
    TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1);
    const std::string warning = "TPX_MISCF_DEBUG_MESSAGE frustum implementation not registered";

    TPX_MISCF_register table{};
    TPX_MISCF_INITIALIZE_REGISTER(&table);
    EXPECT_EQ(world().miscf_registry->register_me(table, &world()), 1);
    TPX_MISC_register_frustum_functions(base, &table);
    table.free_array = host_free;
    EXPECT_EQ(world().miscf_registry->register_me(table, &world()), 0);

    std::size_t count = 0;
    for (std::size_t at = 0; (at = capture.text.find(warning, at)) != std::string::npos; ++at)
        ++count;
    EXPECT_EQ(count, 3u);
    EXPECT_NE(capture.text.find("### WARNING (call "), std::string::npos);
}

TEST_F(registration, hidden_line_face_functions_fill_empty_model_data_slots_only)
{
    TPX_QVF_register hidden_line{};
    hidden_line.face_is_pipe = host_pipe;
    world().qvf_registry->register_me(hidden_line, nullptr);

    TPX_MDF_register model{};
    TPX_MD_register_frustum_functions(base, &model);
    EXPECT_EQ(world().mdf_registry->registered.face_is_pipe, &host_pipe);
    EXPECT_EQ(world().mdf_registry->registered.face_is_pipelike, nullptr);

    model.face_is_pipe = other_pipe;
    TPX_MD_register_frustum_functions(base, &model);
    EXPECT_EQ(world().mdf_registry->registered.face_is_pipe, &other_pipe);
}

} // namespace
