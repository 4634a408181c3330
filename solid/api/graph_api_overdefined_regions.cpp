// KSV3_graph_api: the over-defined regions the last evaluation found, and
// the odd signature that sums them up.

#include "solid/api/graph_api.h"

#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/ksv_graph_globals.h"
#include "solid/journal/journal_lines.h"
#include "solid/journal/journaller.h"
#include "solid/numerical/od_region.h"
#include "solid/solve/partition.h"

#include <array>
#include <cstdio>

namespace {

// The odd signature: 1, the answer, then the regions of each type and their
// pieces, counted over the partitions up to the first without regions.
using odd_signature = std::array<std::int32_t, 7>;

void count_regions(const KSV3_graph& graph, odd_signature& signature)
{
    for (std::size_t i = 2; i < signature.size(); ++i)
        signature[i] = 0;
    for (const KSV3_partition_share& partition : graph.partitions()) {
        const KSV3_od_region_list& regions = partition->od_region_list();
        if (regions.empty())
            return;
        for (std::int32_t r = 0; r < regions.size(); ++r) {
            const KSV3_od_region* region = regions.at(r);
            ++signature[2 + static_cast<std::size_t>(region->type())];
            signature[6] += region->n_pieces();
        }
    }
}

// The system's open journal, or null.
KSV3_journal_file* journal_of(const KSV3_graph& graph)
{
    KSV3_implementation& implementation = graph.master_globals().implementation();
    return implementation.settings_graph_globals().my_journaller()->my_jfile(
        implementation.solver_graph_globals().idim_sys());
}

} // namespace

KSV3_overdefined_regions_return KSV3_graph_api::overdefined_regions(std::int32_t* count) const
{
    if (count != nullptr)
        *count = 0;
    odd_signature signature{1, 0, -1, -1, -1, -1, -1};
    KSV3_overdefined_regions_return answer = KSV3_ORR_NOT_EVALUATED;
    if (!m_graph->raw() && !m_graph->initialised()) {
        const std::int32_t n = m_graph->n_overdefined_regions();
        answer = n == 0 ? KSV3_ORR_NOT_OVER_DEFINED : KSV3_ORR_OVER_DEFINED;
        if (n != 0 && count != nullptr)
            *count = n;
        count_regions(*m_graph, signature);
    }
    signature[1] = answer;
    const bool print = idim_sys().printf_signatures();
    KSV3_journal_file* journal = journal_of(*m_graph);
    if (print || journal != nullptr) {
        char text[70];
        std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d,%d", signature[0], signature[1], signature[2],
                      signature[3], signature[4], signature[5], signature[6]);
        char line[120];
        std::snprintf(line, sizeof line, "%s KSV_ODD_SIGNATURE: %s", "KSV3 OVERDEFINED_REGIONS", text);
        if (print) {
            std::printf("%s\n", line);
            std::fflush(stdout);
        }
        if (journal != nullptr)
            KSV3_write_comment(*journal, "DIAGNOSTIC", line);
    }
    return answer;
}

std::int32_t KSV3_graph_api::get_overdefined_region(std::int32_t index, KSV3_overdefined_region_type* type,
                                                    std::int32_t max, KSV3_piece_data* pieces) const
{
    const KSV3_od_region* region = m_graph->overdefined_region(index);
    if (region == nullptr)
        return 0;
    if (type != nullptr)
        *type = region->type();
    return region->copy_pieces(max, pieces);
}

std::int32_t KSV3_graph_api::get_pieces(const void* region, std::int32_t max, KSV3_piece_data* pieces) const
{
    // Only a region of this graph's partitions is read; any other handle answers 0.
    if (region == nullptr || m_graph->n_overdefined_regions() == 0 || !m_graph->holds_overdefined_region(region))
        return 0;
    return static_cast<const KSV3_od_region*>(region)->copy_pieces(max, pieces);
}
