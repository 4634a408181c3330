// Dimension records of the debug transmit file: a centre point, the
// constraint group, and the entries only dimensions carry.
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"
#include "solid/journal/debug_xmt.h"

namespace {

KSV3_vec_3d value_of(const KSV3_g_node* node)
{
    const KSV3_geometry* geometry = node != nullptr ? node->geometry() : nullptr;
    return geometry != nullptr ? geometry->value() : KSV3_vec_3d(0, 0, 0);
}

} // namespace

void KSV3_debug_xmt::write_dimension(KSV3_d_node* d, std::int32_t position, bool use_original_geometry)
{
    const KSV3_g_node* a = use_original_geometry ? d->gorig_a() : d->gact();
    const KSV3_g_node* o = use_original_geometry ? d->gorig_o() : d->goth();
    const KSV3_vec_3d va = value_of(a);
    const KSV3_vec_3d vo = value_of(o);
    const std::int32_t centre = next_tag();
    write_entry("CLASS POINT", centre);
    write_entry("FVALUE", KSV3_vec_3d((va.x + vo.x) / 2, (va.y + vo.y) / 2, (va.z + vo.z) / 2));
    write_separator();

    write_constraint(d, position, use_original_geometry);
    write_half_space(d);
    if (d->rigid())
        write_entry("FRIGID_DIMENSION 1");
    write_entry("FCENTRE TAG", centre);
    write_entry("N_ROOT", 0);
    write_entry("DISPLAY_VEC", KSV3_vec_3d(0, 0, 1));
    if (KSV3_g_node* axis = d->angle_axis()) {
        write_angle_axis(axis);
        write_entry("FPLANAR_ANGLE", 1);
    }
    const KSV3_dimension_data* data = d->dimension_data();
    if (data != nullptr && data->type() == ANGLE)
        write_entry("FKSV_ANGLE", 1);
    KSV3_dir_3d direction; // NaN components until the host gives one
    KSV3_g_node* along = nullptr;
    switch (d->directed_distance(&direction, &along)) {
    case KSV3_FIXED_DIRECTION:
        write_entry("FDIR_DIS_DIR", direction);
        break;
    case KSV3_PARALLEL_TO_GEOM:
        // A host that answers parallel without naming the geometry gives no reference.
        if (along != nullptr)
            write_entry("FDIR_DIS_GEOM TAG", along->int_value(m_globals));
        break;
    default:
        break;
    }
    if (d->rope() != nullptr)
        write_entry("FROPE", 1);
}

void KSV3_debug_xmt::write_half_space(KSV3_d_node* d)
{
    const KSV3_dimension_data* data = d->dimension_data();
    const KSV3_g_node* a = d->gorig_a();
    const KSV3_g_node* o = d->gorig_o();
    const std::int32_t first = data != nullptr && a != nullptr ? data->cached_raw_half_space(a->geometry(), true) : 0;
    const std::int32_t second = data != nullptr && o != nullptr ? data->cached_raw_half_space(o->geometry(), false) : 0;
    write_entry("FHALF_SPACE", half_space_code(first, second));
}

std::int32_t KSV3_debug_xmt::half_space_code(std::int32_t a, std::int32_t b) noexcept
{
    // Anything but positive (1) or negative (2) counts as not specified.
    const auto known = [](std::int32_t side) { return side == 1 || side == 2 ? side : 0; };
    const std::int32_t first = known(a);
    const std::int32_t second = known(b);
    return second == 0 ? first : 2 + 2 * first + second;
}
