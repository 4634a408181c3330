// The debug facade's text checksums and mesh checks through the reference
// host.

#include "tests/kernel/api/host_world_fixture.h"
#include "tests/kernel/api/journal_capture.h"

#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_deb.h"
#include "kernel/foundation/enter_leave.h"
#include "kernel/geometry/edge_data.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/instance_set.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using host::kernel_host;

using checksum_function = TPX_OUTCOME (*)(TPX_BASE*, int, int*, char*);
using diff_function = TPX_OUTCOME (*)(TPX_BASE*, const char*, const char*, int, int*, char*, int);

std::string text_of(TPX_BASE* base, checksum_function checksum)
{
    int length = -1;
    EXPECT_EQ(checksum(base, 0, &length, nullptr), TPX_OUTCOME_OK);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    EXPECT_EQ(checksum(base, length + 1, &length, text.data()), TPX_OUTCOME_OK);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string diff_of(TPX_BASE* base, diff_function diff, const std::string& first, const std::string& second)
{
    int length = -1;
    EXPECT_EQ(diff(base, first.c_str(), second.c_str(), 0, &length, nullptr, 0), TPX_OUTCOME_OK);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    EXPECT_EQ(diff(base, first.c_str(), second.c_str(), length + 1, &length, text.data(), 0), TPX_OUTCOME_OK);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

int count_starting(const std::vector<std::string>& lines, const std::string& start)
{
    int n = 0;
    for (const std::string& line : lines)
        n += line.rfind(start, 0) == 0 ? 1 : 0;
    return n;
}

class checksums : public test_support::host_world {};

TEST_F(checksums, the_text_is_copied_out_cut_to_the_room_given)
{
    describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    const std::string full = text_of(base, TPX_DEB_qvl_checksum);
    const int n = static_cast<int>(full.size());
    ASSERT_GT(n, 5);

    char text[8] = "unset";
    int length = -1;
    ASSERT_EQ(TPX_DEB_qvl_checksum(base, 0, &length, text), TPX_OUTCOME_OK);
    EXPECT_EQ(length, n);
    EXPECT_EQ(std::string(text), "unset");

    ASSERT_EQ(TPX_DEB_qvl_checksum(base, 5, &length, text), TPX_OUTCOME_OK);
    EXPECT_EQ(length, n);
    EXPECT_EQ(std::string(text), full.substr(0, 4));

    std::string whole(static_cast<std::size_t>(n) + 1, 'x');
    ASSERT_EQ(TPX_DEB_qvl_checksum(base, n + 1, &length, whole.data()), TPX_OUTCOME_OK);
    EXPECT_EQ(whole[static_cast<std::size_t>(n)], '\0');
    EXPECT_EQ(whole.substr(0, static_cast<std::size_t>(n)), full);
}

TEST_F(checksums, the_hidden_line_checksum_records_every_edge_and_names_a_change)
{
    const host::kernel_handles handles = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    const std::string before = text_of(base, TPX_DEB_qvl_checksum);
    const std::vector<std::string> lines = lines_of(before);
    ASSERT_EQ(lines.size(), 13u); // the name and the 12 edges of one instance
    EXPECT_EQ(lines[0], "QV checksum");
    EXPECT_EQ(diff_of(base, TPX_DEB_diff_qvl_checksums, before, before), "");

    // Without results every edge counts as seen; one edge hidden all along:
    // its record, and only it, differs.
    TPX_edge* edge = cast_TPX_edge(handles.edges[2]);
    QV_enter_leave* visible =
        edge->provide_qv_data_for_instance(cast_TPX_instance_set(handles.set))->provide(QV_edge_data::visible);
    visible->set_start_logical(false, 0);
    const std::string after = text_of(base, TPX_DEB_qvl_checksum);
    const std::vector<std::string> diff = lines_of(diff_of(base, TPX_DEB_diff_qvl_checksums, before, after));
    ASSERT_EQ(diff.size(), 1u);
    EXPECT_EQ(diff[0].rfind("! edge " + std::to_string(edge->get_tag()) + " instance", 0), 0u);
}

TEST_F(checksums, the_model_checksum_notices_a_second_solid)
{
    describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    const std::string one = text_of(base, TPX_DEB_md_checksum);
    // 12 edges, 6 faces, a set and its instance.
    EXPECT_EQ(lines_of(one).size(), 21u);
    EXPECT_NE(one.find(" : 0 0 0 1 0 0\n"), std::string::npos); // the edge from the origin along x

    describe(kernel_host::box({2, 0, 0}, {3, 1, 1}));
    const std::vector<std::string> diff =
        lines_of(diff_of(base, TPX_DEB_diff_md_checksums, one, text_of(base, TPX_DEB_md_checksum)));
    EXPECT_EQ(diff.size(), 20u);
    EXPECT_EQ(count_starting(diff, "+ "), 20);
    // Compared the other way round, the same records are missing.
    const std::vector<std::string> back =
        lines_of(diff_of(base, TPX_DEB_diff_md_checksums, text_of(base, TPX_DEB_md_checksum), one));
    EXPECT_EQ(count_starting(back, "- "), 20);
}

TEST_F(checksums, the_edge_region_checksum_reads_each_edge_answer)
{
    const host::kernel_handles handles = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    TPX_DEB* deb = base->deb();
    int length = -1;
    ASSERT_EQ(deb->er_checksum(0, &length, nullptr), TPX_OUTCOME_OK);
    std::string before(static_cast<std::size_t>(length) + 1, '\0');
    ASSERT_EQ(deb->er_checksum(length + 1, &length, before.data()), TPX_OUTCOME_OK);
    before.resize(static_cast<std::size_t>(length));
    const std::vector<std::string> lines = lines_of(before);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(count_starting(lines, "edge "), 12);

    // An edge decided inside the region.
    TPX_edge* edge = cast_TPX_edge(handles.edges[0]);
    edge->provide_qv_data()->set_voi_computable(0);
    std::string after(static_cast<std::size_t>(length) + 1, '\0');
    ASSERT_EQ(deb->er_checksum(length + 1, &length, after.data()), TPX_OUTCOME_OK);
    std::string diff(256, '\0');
    ASSERT_EQ(deb->diff_er_checksums(before.c_str(), after.c_str(), 256, &length, diff.data(), 0), TPX_OUTCOME_OK);
    EXPECT_EQ(diff.substr(0, static_cast<std::size_t>(length)), "! edge " + std::to_string(edge->get_tag()) +
                                                                    " : 2 | edge " + std::to_string(edge->get_tag()) +
                                                                    " : 0\n");
}

TEST_F(checksums, the_journal_quotes_the_text_and_verification_writes_nothing)
{
    describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    const int full = static_cast<int>(text_of(base, TPX_DEB_qvl_checksum).size());
    captured_journal journal;
    TPX_FILE file = journal.capture.host_file();
    ASSERT_EQ(TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1), TPX_OUTCOME_OK);
    char text[5];
    int length = 0;
    TPX_DEB_qvl_checksum(base, 5, &length, text);
    char report[64];
    TPX_DEB_verify_qv(base, 1, report, 64);
    TPX_MISC_stop_journalling(base);
    const std::string& written = journal.capture.text;
    EXPECT_NE(written.find("TPX_DEB__qvl_checksum ( 5 &" + std::to_string(full) + " \"QV c\" ) : TPX_OUTCOME_OK"),
              std::string::npos)
        << written;
    EXPECT_EQ(written.find("verify_qv"), std::string::npos) << written;
}

class mesh_checks : public test_support::host_world {};

TEST_F(mesh_checks, each_planar_face_is_a_facet_with_one_boundary_loop)
{
    TPX_DEB_MESH_CHECKING_INFO info{};
    // Nothing examined yet: a null node has nothing to stand for.
    EXPECT_EQ(TPX_DEB_mesh_checking(base, nullptr, &info, 63), TPX_OUTCOME_ERROR);

    const host::kernel_handles handles = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    ASSERT_EQ(TPX_DEB_mesh_checking(base, handles.faces[0], &info, 63), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_DEB_mesh_checking(base, nullptr, &info, 63), TPX_OUTCOME_OK); // the same face again
    const int expected[7] = {0, 0, 0, 0, 0, 2, 2};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(info.counts[i], expected[i]) << i;
    EXPECT_EQ(TPX_DEB_mesh_checking(base, handles.edges[0], &info, 63), TPX_OUTCOME_UNEXPECTED_ENTITY);

    int boundary[2] = {-1, -1};
    int loops[2] = {-1, -1};
    TPX_DEB_MESH_CHECKING_DATA data{};
    data.arrays[5] = boundary;
    data.arrays[6] = loops;
    ASSERT_EQ(TPX_DEB_enquire_mesh_results(nullptr, base, &info, &data), TPX_OUTCOME_OK);
    EXPECT_EQ(boundary[0], 0);
    EXPECT_EQ(boundary[1], 1);
    EXPECT_EQ(loops[0], 1);
    EXPECT_EQ(loops[1], 1);
}

TEST_F(mesh_checks, a_vertex_off_the_plane_warps_its_three_faces)
{
    host::kernel_solid solid = kernel_host::box({0, 0, 0}, {1, 1, 1});
    // The corner (1, 1, 1) moves out along the diagonal, off the planes of
    // the three faces that meet there.
    for (double& coordinate : solid.vertices[7].position)
        coordinate += 0.1;
    const host::kernel_handles handles = describe(std::move(solid));
    TPX_DEB_MESH_CHECKING_INFO info{};
    for (TPX_NODE* face : handles.faces)
        ASSERT_EQ(TPX_DEB_mesh_checking(base, face, &info, 2 | 16), TPX_OUTCOME_OK);
    EXPECT_EQ(info.counts[1], 0);
    EXPECT_EQ(info.counts[4], 3);
    EXPECT_EQ(info.counts[5], 0); // boundary loops were not asked for

    int warped[3] = {-1, -1, -1};
    TPX_DEB_MESH_CHECKING_DATA data{};
    data.arrays[4] = warped;
    ASSERT_EQ(TPX_DEB_enquire_mesh_results(nullptr, base, &info, &data), TPX_OUTCOME_OK);
    // The faces at high x, y and z: facets 1, 3 and 5 in the order checked.
    EXPECT_EQ(warped[0], 1);
    EXPECT_EQ(warped[1], 3);
    EXPECT_EQ(warped[2], 5);
}

} // namespace
