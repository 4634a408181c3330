#include "solid/solve/transmit.h"

#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/behaviour_versioning.h"
#include "solid/foundation/ksv_graph_globals.h"
#include "solid/journal/debug_xmt.h"
#include "solid/journal/transmit_graph.h"
#include "solid/solve/partition.h"

#include <fstream>

namespace {

// The cache update status that marks caches refreshed for a transmit file.
constexpr KSV3_cache_update_status transmit_cache_update = 8;

// What the writer reads of the system's graph and its behaviour version.
class graph_view final : public KSV3_transmit_graph {
public:
    explicit graph_view(const KSV3_idimension_system& system) noexcept : m_system(system) {}
    bool initialised() const override { return m_system.graph() != nullptr && m_system.graph()->initialised(); }
    bool computed() const override { return m_system.graph() != nullptr && m_system.graph()->computed(); }
    void behaviour_version(std::int32_t& major, std::int32_t& minor, std::int32_t& patch) const override
    {
        const KSV3_version& version = m_system.globals()->ksv_globals()->behaviour_versioning()->behaviour_version();
        major = version.major_vers();
        minor = version.minor_vers();
        patch = version.patch_vers();
    }

private:
    const KSV3_idimension_system& m_system;
};

// The transmit object names the writer of the file in progress for as long as it writes.
class writer_scope {
public:
    writer_scope(KSV3_transmit& transmit, KSV3_debug_xmt* writer) noexcept : m_transmit(transmit)
    {
        m_transmit.set_writer(writer);
    }
    writer_scope(const writer_scope&) = delete;
    writer_scope& operator=(const writer_scope&) = delete;
    ~writer_scope() { m_transmit.set_writer(nullptr); }

private:
    KSV3_transmit& m_transmit;
};

} // namespace

bool KSV3_transmit::debug_xmit(const char* file_name, std::int32_t samples, std::int32_t journal_command_number,
                               bool refresh, bool host_only, std::int32_t partition)
{
    if (file_name == nullptr)
        return false;
    std::ofstream file(file_name, std::ios::out | std::ios::trunc);
    if (!file.is_open())
        return false;
    return debug_xmit(file, samples, journal_command_number, refresh, host_only, partition);
}

bool KSV3_transmit::debug_xmit(std::ostream& stream, std::int32_t samples, std::int32_t journal_command_number,
                               bool refresh, bool host_only, std::int32_t partition)
{
    graph_view graph(*m_system);
    const std::unique_ptr<KSV3_debug_xmt> writer =
        construct_debug_xmt(&graph, stream, host_only, partition, journal_command_number);
    if (refresh && m_system->graph() != nullptr)
        for (const KSV3_partition_share& share : m_system->graph()->partitions()) {
            share->update_cache(false, false, true);
            share->set_cache_update_status(transmit_cache_update);
        }
    const writer_scope scope(*this, writer.get());
    return writer->xmit(samples, refresh);
}

std::unique_ptr<KSV3_debug_xmt> KSV3_transmit::construct_debug_xmt(KSV3_transmit_graph* graph, std::ostream& stream,
                                                                   bool host_only, std::int32_t partition,
                                                                   std::int32_t journal_command_number)
{
    return std::make_unique<KSV3_debug_xmt>(m_system->globals(), graph, m_system, stream, host_only, partition,
                                            journal_command_number);
}
