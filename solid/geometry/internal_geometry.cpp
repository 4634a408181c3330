#include "solid/geometry/internal_geometry.h"

#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"

namespace {

const KSV3_g3_partition_globals* partition_of(const KSV3_g3_globals* globals) noexcept
{
    return globals != nullptr ? globals->g3_partition_globals() : nullptr;
}

} // namespace

KSV3_internal_geometry::KSV3_internal_geometry(KSV3_g3_globals* globals) noexcept
    : KSV3_G3_GLOBALS_ACCESSOR(globals),
      m_watermark(partition_of(globals) != nullptr ? partition_of(globals)->internal_geometry_watermark() : 0)
{
}

KSV3_internal_geometry_compute KSV3_internal_geometry::set_location(double*, const KSV3_transform_3d*)
{
    return 0;
}

void KSV3_internal_geometry::set_globals_from_partition(KSV3_g3_globals* globals) noexcept
{
    KSV3_G3_GLOBALS_ACCESSOR::operator=(KSV3_G3_GLOBALS_ACCESSOR(globals));
}

void KSV3_internal_geometry::set_construction(std::int32_t kind, KSV3_geometry* g1, KSV3_alias_type a1,
                                              KSV3_geometry* g2, KSV3_alias_type a2, KSV3_geometry* g3,
                                              KSV3_alias_type a3) noexcept
{
    m_construction_kind = kind;
    m_construct_geometry[0] = g1;
    m_construct_geometry[1] = g2;
    m_construct_geometry[2] = g3;
    m_construct_alias[0] = a1;
    m_construct_alias[1] = a2;
    m_construct_alias[2] = a3;
    const KSV3_g3_partition_globals* partition = partition_of(globals());
    m_construct_in_instance_position = partition == nullptr || partition->in_instance_position();
}

void KSV3_internal_geometry::undo_set_transform(const KSV3_set_g_node* set)
{
    const KSV3_transform_3d applied = set->automatic_applied_transform();
    concatenate_transform(&applied);
}
