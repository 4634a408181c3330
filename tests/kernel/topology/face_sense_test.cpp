// A face's sense is asked of the host once: whether it bounds a solid, then
// which way its material lies; the answer is cached in the sense code.

#include "host/kernel_host.h"
#include "tests/kernel/api/journal_capture.h"

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/topology/face.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::kernel_host;

// The host's answers for one face, reached through its application geometry.
struct host_face {
    TPX_F_OUTCOME solid_outcome = TPX_F_OUTCOME_OK;
    int on_solid = 1;
    TPX_F_FACE_SENSE sense = TPX_F_FACE_SENSE_OUT;
    int solid_calls = 0;
    int sense_calls = 0;
};

host_face& of(TPX_AG* face)
{
    return *reinterpret_cast<host_face*>(face);
}

TPX_F_OUTCOME on_solid(TPX_AP*, TPX_AG* face, int* flag)
{
    ++of(face).solid_calls;
    *flag = of(face).on_solid;
    return of(face).solid_outcome;
}

TPX_F_OUTCOME face_sense(TPX_AP*, TPX_AG* face, TPX_F_FACE_SENSE* sense)
{
    ++of(face).sense_calls;
    *sense = of(face).sense;
    return TPX_F_OUTCOME_OK;
}

class face_sense_from_host : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, h.ap()), TPX_OUTCOME_OK);
        TPX_MDF_register functions = kernel_host::model_data_functions();
        functions.face_is_boundary_of_solid = on_solid;
        functions.face_sense = face_sense;
        ASSERT_EQ(TPX_MD_register_frustum_functions(base, &functions), TPX_OUTCOME_OK);
        world = base->api_world()->qvworld();
    }
    void TearDown() override
    {
        TPX_delete(face);
        TPX_BASE_delete(base);
    }
    TPX_face* make(host_face& answers)
    {
        auto* plane = TPX_new<QV_plane>(nullptr, world, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0));
        face = TPX_new<TPX_planar_face>(reinterpret_cast<TPX_AG*>(&answers), 2, plane, world, nullptr);
        return face;
    }

    kernel_host h;
    TPX_BASE* base = nullptr;
    QV_world* world = nullptr;
    TPX_face* face = nullptr;
};

TEST_F(face_sense_from_host, host_answers_become_the_sense_and_its_code)
{
    struct row {
        TPX_F_OUTCOME solid_outcome;
        int on_solid;
        TPX_F_FACE_SENSE sense;
        int expected;
        int code;
        int sense_calls;
    };
    const row rows[] = {
        {TPX_F_OUTCOME_OK, 1, TPX_F_FACE_SENSE_OUT, 1, 2, 1},
        {TPX_F_OUTCOME_OK, 1, TPX_F_FACE_SENSE_IN, -1, 3, 1},
        {TPX_F_OUTCOME_OK, 1, TPX_F_FACE_SENSE_UNKNOWN, 0, 1, 1},
        {TPX_F_OUTCOME_OK, 0, TPX_F_FACE_SENSE_OUT, 0, 1, 0},    // bounds no solid
        {TPX_F_OUTCOME_ERROR, 1, TPX_F_FACE_SENSE_OUT, 0, 1, 0}, // the call failed
    };
    for (const row& r : rows) {
        host_face answers;
        answers.solid_outcome = r.solid_outcome;
        answers.on_solid = r.on_solid;
        answers.sense = r.sense;
        TPX_face* made = make(answers);
        EXPECT_EQ(made->sense(), r.expected);
        EXPECT_EQ(made->get_sense(), r.code);
        EXPECT_EQ(made->sense(), r.expected); // cached: the host is not asked again
        EXPECT_EQ(answers.solid_calls, 1);
        EXPECT_EQ(answers.sense_calls, r.sense_calls);
        TPX_delete(face);
        face = nullptr;
    }
}

TEST_F(face_sense_from_host, a_face_reversed_by_simplification_reads_the_host_answer_the_other_way)
{
    for (const bool simplifying : {false, true}) {
        world->surface_simplification = simplifying ? TPX_SURFACE_SIMPLIFICATION_ON : TPX_SURFACE_SIMPLIFICATION_OFF;
        host_face answers;
        TPX_face* made = make(answers);
        ASSERT_TRUE(made->set_simplification_data(TPX_PLANAR_FACE, false));
        EXPECT_EQ(made->sense(), simplifying ? -1 : 1);
        TPX_delete(face);
        face = nullptr;
    }
}

TEST_F(face_sense_from_host, a_stored_sense_code_is_not_asked_again)
{
    host_face answers;
    TPX_face* made = make(answers);
    made->set_sense(3);
    EXPECT_EQ(made->sense(), -1);
    EXPECT_EQ(answers.solid_calls, 0);
}

TEST_F(face_sense_from_host, an_unknown_sense_on_a_solid_is_journalled_when_checking)
{
    journal_capture capture;
    TPX_FILE file = capture.host_file();
    TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1);
    for (const int checking : {0, 1}) {
        world->application_data_checking = checking;
        const std::size_t start = capture.text.size();
        host_face answers;
        answers.sense = TPX_F_FACE_SENSE_UNKNOWN;
        make(answers)->sense();
        const bool written =
            capture.text.find("borders a solid but has unknown face sense", start) != std::string::npos;
        EXPECT_EQ(written, checking > 0);
        TPX_delete(face);
        face = nullptr;
    }
    TPX_MISC_journal_by_ptr(base, nullptr, TPX_JOU_OPT_OFF, 1);
}

} // namespace
