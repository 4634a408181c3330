// The world's output files through the miscellaneous facade: the edges of a
// box drawn as SVG and PostScript, the transmit file of every primitive, and
// the transmit caches.

#include "tests/kernel/api/host_world_fixture.h"

#include "kernel/api/tpx_records.h"
#include "kernel/foundation/core_memory.h"
#include "kernel/foundation/stack.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using host::kernel_host;

std::string read_file(const std::string& name)
{
    std::ifstream in(name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int count_of(const std::string& text, const std::string& word)
{
    int count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++count;
    return count;
}

class world_output : public test_support::host_world {
protected:
    std::string path(const char* name) { return ::testing::TempDir() + name; }
};

TEST_F(world_output, a_box_seen_along_z_is_drawn_as_twelve_lines_in_its_outline)
{
    describe(kernel_host::box({0, 0, 0}, {2, 1, 1}));
    TPX_DRAW_OUTPUT_OPTIONS options{0, 0.1, 0.01, {0.0, 0.0, 1.0}};
    const std::string name = path("box.svg");
    ASSERT_EQ(TPX_MISC_debug_draw(base, name.c_str(), &options), TPX_OUTCOME_OK);
    const std::string svg = read_file(name);
    EXPECT_EQ(count_of(svg, "<polyline"), 12);
    // Along z the box shows its 2 by 1 side, whichever way the view turns it.
    double u = 0, v = 0, width = 0, height = 0;
    ASSERT_EQ(std::sscanf(svg.c_str() + svg.find("viewBox=\"") + 9, "%lf %lf %lf %lf", &u, &v, &width, &height), 4);
    EXPECT_NEAR(std::min(width, height), 1.0, 1e-12);
    EXPECT_NEAR(std::max(width, height), 2.0, 1e-12);
    std::remove(name.c_str());
}

TEST_F(world_output, postscript_strokes_every_edge_and_answers_ok_even_when_unwritten)
{
    describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    const std::string name = path("box.ps");
    ASSERT_EQ(TPX_MISC_postscript(base, name.c_str(), 200.0, 100.0), TPX_OUTCOME_OK);
    const std::string ps = read_file(name);
    EXPECT_EQ(ps.rfind("%!PS", 0), 0u);
    EXPECT_NE(ps.find("%%BoundingBox: 0 0 200 100"), std::string::npos);
    EXPECT_EQ(count_of(ps, "stroke"), 12);
    std::remove(name.c_str());

    const char* nowhere = "/nonexistent-directory/box.ps";
    EXPECT_EQ(TPX_MISC_postscript(base, nowhere, 0.0, 0.0), TPX_OUTCOME_OK);
    EXPECT_EQ(TPX_MISC_debug_draw(base, "/nonexistent-directory/box.svg", nullptr), TPX_OUTCOME_ERROR);
    EXPECT_EQ(TPX_MISC_debug_draw(base, nullptr, nullptr), TPX_OUTCOME_ERROR);
}

TEST_F(world_output, the_transmit_file_holds_one_record_per_primitive)
{
    describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    const std::string name = path("box.xmt");
    ASSERT_EQ(TPX_MISC_debug_xmit(base, name.c_str()), TPX_OUTCOME_OK);
    // 8 vertices, 12 edges, 6 faces and the set, each written once.
    EXPECT_EQ(count_of(read_file(name), "# \n"), 27);
    EXPECT_EQ(world->xmit_writer, nullptr);
    // A second run writes the model again, not nothing.
    ASSERT_EQ(TPX_MISC_debug_xmit(base, name.c_str()), TPX_OUTCOME_OK);
    EXPECT_EQ(count_of(read_file(name), "# \n"), 27);
    std::remove(name.c_str());
    EXPECT_EQ(TPX_MISC_debug_xmit(base, "/nonexistent-directory/box.xmt"), TPX_OUTCOME_ERROR);
}

TEST_F(world_output, transmit_caches_are_made_once_and_deleted_with_their_entries)
{
    QV_stack* first = world->xmit_cache_1();
    QV_stack* second = world->xmit_cache_2();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(world->xmit_cache_1(), first);
    EXPECT_EQ(world->xmit_cache_2(), second);
    // The second cache owns its entries; the sanitizer sees one left behind.
    second->push(TPX_core_memory::singleton().allocate(16));
    second->push(TPX_core_memory::singleton().allocate(32));
    world->delete_xmit_cache();
    EXPECT_EQ(world->xmit_cache_1_list, nullptr);
    EXPECT_EQ(world->xmit_cache_2_list, nullptr);
    // The world deletes caches it still holds.
    world->xmit_cache_2()->push(TPX_core_memory::singleton().allocate(8));
}

} // namespace
