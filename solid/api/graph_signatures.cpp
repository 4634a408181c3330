// KSV3_graph: the records that summarise an evaluation (checksum, geometry,
// dimension and transform signatures), the text lines made of them, and the
// pieces of output that send a solve's results to the host.

#include "solid/api/graph.h"

#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/graph/checksum_data.h"
#include "solid/solve/partition.h"

#include <cstdio>

namespace {

template <std::size_t N>
const char* format_line(std::array<char, N>& line, const char* format, const char* prefix, const char* value)
{
    std::snprintf(line.data(), N, format, prefix != nullptr ? prefix : "", value != nullptr ? value : "");
    return line.data();
}

} // namespace

KSV3_checksum_data KSV3_graph::checksum() const
{
    KSV3_checksum_data total(&m_master.system_globals());
    for (const KSV3_partition_share& partition : m_partitions)
        total.merge(partition->checksum());
    return total;
}

KSV3_g_signature_data KSV3_graph::g_signature() const
{
    KSV3_g_signature_data total;
    for (const KSV3_partition_share& partition : m_partitions)
        total += partition->g_signature();
    return total;
}

KSV3_d_signature_data KSV3_graph::d_signature() const
{
    KSV3_d_signature_data total;
    for (const KSV3_partition_share& partition : m_partitions)
        total += partition->d_signature();
    return total;
}

const KSV3_transform_signature& KSV3_graph::output_transforms()
{
    m_transform_signature.clear();
    for (const KSV3_partition_share& partition : m_partitions)
        m_transform_signature += partition->output_transforms();
    return m_transform_signature;
}

const char* KSV3_graph::checksum_string(const char* prefix, const char* value)
{
    return format_line(m_checksum_line, "%s KSV_CHECKSUM: %s", prefix, value);
}

const char* KSV3_graph::g_signature_string(const char* prefix, const char* value)
{
    return format_line(m_g_signature_line, "%s KSV_G_SIGNATURE: %s", prefix, value);
}

const char* KSV3_graph::d_signature_string(const char* prefix, const char* value)
{
    return format_line(m_d_signature_line, "%s KSV_D_SIGNATURE: %s", prefix, value);
}

const char* KSV3_graph::solve_signature_string(const char* prefix, const char* value)
{
    return format_line(m_solve_signature_line, "%s KSV_SOLVE_SIGNATURE: %s", prefix, value);
}

const char* KSV3_graph::transformation_achieved_signature_string(const char* prefix, const char* value)
{
    return format_line(m_transformation_achieved_line, "%s KSV_TRANSFORMATION_ACHIEVED_SIG: %s", prefix, value);
}

void KSV3_graph::output(KSV3_undo_mode mode)
{
    const KSV3_idimension_system& system = *idim_sys();
    if (half_cocked() || system.solving_for_vkt() || system.hold_output())
        return;
    output_solve_signature();
    output_transform_signature(output_transforms());
    output_statuses(mode);
    KSV3_set_transform_switch(m_master, KSV3_AT_STATUS_0);
}

void KSV3_graph::output_solve_signature()
{
    idim_sys()->output_solve_signature(solve_signature());
}

void KSV3_graph::output_transform_signature(const KSV3_transform_signature& signature)
{
    signature.output(idim_sys()->transform_signature_output());
}

void KSV3_graph::output_statuses(KSV3_undo_mode mode)
{
    for (const KSV3_partition_share& partition : m_partitions)
        partition->output_statuses(mode);
}
