#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/vkt_callbacks.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/geometry.h"
#include "solid/journal/interface_enums.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string label_of(const char* label)
{
    return label != nullptr ? std::string(label) : std::string("<none>");
}

} // namespace

// The host's text as a geometry or dimension keeps it.
TEST(labels_and_biases, LabelsAreCleanedAndKept)
{
    const std::string letters300(300, 'a');
    const std::string letters255(255, 'b');
    const std::string letters256(256, 'a');
    const std::string shortened = std::string(252, 'a') + "...";
    std::string break_at_253 = letters300;
    break_at_253[253] = '\n'; // cut, then the full stops run over the cut
    struct row {
        const char* text;
        std::string kept;
    } rows[] = {
        {letters300.c_str(), shortened},
        {letters255.c_str(), letters255},
        {letters256.c_str(), shortened},
        {break_at_253.c_str(), shortened},
        {"ab\ncd", "ab"},
        {"tab\there", "tab"},
        {"del\x7f", "del"},
        {"\x01", "<none>"},
        {"", "<none>"},
        {nullptr, "<none>"},
        {"plain text", "plain text"},
    };
    host::solid_host host;
    host::solid_system system(host);
    g_node* a = system.add(host.add_point({0, 0, 0}));
    g_node* b = system.add(host.add_point({1, 0, 0}));
    d_node* d = system.add(host.add_dimension(KSV3_DISTANCE, 1.0), a, b);
    for (const row& r : rows) {
        SCOPED_TRACE(label_of(r.text).substr(0, 20));
        KSV3_set_g_label(system.get(), a, "old");
        KSV3_set_d_label(system.get(), d, "old");
        KSV3_set_g_label(system.get(), a, r.text);
        KSV3_set_d_label(system.get(), d, r.text);
        EXPECT_EQ(label_of(KSV3_basic_of(a)->text_label()), r.kept);
        EXPECT_EQ(label_of(KSV3_dimension_of(d)->text_label()), r.kept);
    }
    KSV3_set_g_label(system.get(), nullptr, "ignored");
    KSV3_set_d_label(system.get(), nullptr, "ignored");
    EXPECT_EQ(KSV3_basic_of(b)->text_label(), nullptr);
}

// The journal carries the cleaned text on both lines.
TEST(labels_and_biases, LabelJournalCarriesTheCleanedText)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "labels_journal.jou";
    std::filesystem::remove(path);
    {
        host::solid_host host;
        host::solid_system system(host);
        g_node* a = system.add(host.add_point({0, 0, 0}));
        ASSERT_EQ(KSV3_journal_by_name(system.get(), path.string().c_str(), KSV3_JOU_OPT_ON, 2), 1);
        KSV3_set_g_label(system.get(), a, "left\nright");
    }
    std::ifstream in(path);
    int found = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("-> KSV3_set_g_label (") != std::string::npos) {
            ++found;
            EXPECT_NE(line.find("\"left\" )"), std::string::npos) << line;
        }
    EXPECT_EQ(found, 2);
    std::filesystem::remove(path);
}

// Only a changed mask initialises the model; the mask reaches the partitions.
TEST(labels_and_biases, UseBiasInitialisesOnlyOnAChange)
{
    struct row {
        int mask;
        bool initialises;
    } rows[] = {{3, false}, {1, true}, {2, true}, {0, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.mask);
        host::solid_host host;
        host::solid_system system(host);
        KSV3_idimension_system& idim = *KSV3_idimension_system::idim_sys_of(*system.get());
        ASSERT_FALSE(idim.initialised(false, false));
        EXPECT_EQ(KSV3_use_bias(system.get(), r.mask), KSV3_OUTCOME_SUCCEEDED);
        EXPECT_EQ(idim.initialised(false, false), r.initialises);
        const KSV3_partition& partition = *system.get()->implementation().graph()->unique_partition();
        EXPECT_EQ(partition.globals()->ksv3_partition_globals()->apply_biases(), r.mask);
    }
}

// A geometry changes its host pointer and is read through the system's own
// frustum; the assembly-constraint component hears of it.
TEST(labels_and_biases, ChangePointerRedirectsTheGeometry)
{
    static KSV3_g_node* heard = nullptr;
    heard = nullptr;
    host::solid_host host;
    host::solid_system system(host);
    g_node* a = system.add(host.add_point({0, 0, 0}));
    host::solid_geometry* other = host.add_point({5, 0, 0});
    KSV3_idimension_system& idim = *KSV3_idimension_system::idim_sys_of(*system.get());
    KSV3_vkt_callbacks callbacks;
    callbacks.user_data = &heard;
    callbacks.change_pointer_fn = [](void*, KSV3_g_node* node) { heard = node; };
    idim.globals()->set_vkt_callbacks(callbacks);
    KSV3_change_g_pointer(system.get(), a, other);
    EXPECT_EQ(KSV3_application_g_pointer(system.get(), a), other);
    KSV3_g_node* node = KSV3_geometry_node_of(a)->gnode();
    EXPECT_EQ(node->geometry()->frustum(), static_cast<KSV3_base_frustum*>(
                                               system.get()->implementation().geometry_graph_globals().application_frustum()));
    EXPECT_EQ(heard, node);
    KSV3_change_g_pointer(system.get(), nullptr, other); // ignored
}

// Fixing a free geometry tells the host at once that it is fixed, and
// fixing it again frees it; either way the evaluated model starts afresh.
TEST(fixing, FixTogglesAndReportsAtOnce)
{
    host::solid_host model;
    host::solid_system system(model);
    host::solid_geometry* point = model.add_point({1, 2, 3});
    g_node* node = system.add(point);
    KSV3_evaluate(system.get(), KSV3_EVALUATE_STANDARD);
    ASSERT_TRUE(KSV3_idimension_system::graph_of(*system.get())->computed());
    KSV3_fix(system.get(), node);
    EXPECT_EQ(point->status, KSV3_G_FIXED);
    EXPECT_EQ(KSV3_status_g(system.get(), node), KSV3_G_FIXED);
    EXPECT_TRUE(KSV3_idimension_system::graph_of(*system.get())->initialised());
    model.clear_calls();
    KSV3_fix(system.get(), node);
    EXPECT_EQ(point->status, KSV3_G_UNKNOWN);
    EXPECT_EQ(KSV3_status_g(system.get(), node), KSV3_G_UNKNOWN);
    KSV3_fix(system.get(), nullptr);
    int reports = 0;
    for (const host::solid_call& call : model.calls())
        reports += call.entry == "g_status" ? 1 : 0;
    EXPECT_EQ(reports, 1);
}
