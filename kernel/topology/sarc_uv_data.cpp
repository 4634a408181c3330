#include "kernel/topology/sarc_uv_data.h"

#include "kernel/foundation/core_blocks.h"

#include <algorithm>

QV_sarc_uv_data::QV_sarc_uv_data(double start_u_, double start_v_, double end_u_, double end_v_, const double box[4])
    : start_u(start_u_), start_v(start_v_), end_u(end_u_), end_v(end_v_)
{
    std::copy(box, box + 4, uvbox);
}

QV_sarc_uv_data::~QV_sarc_uv_data()
{
    TPX_free_counted(map);
}

QV_sarc_uv_data::QV_sarc_uv_data(const QV_sarc_uv_data& other)
    : start_u(other.start_u), start_v(other.start_v), end_u(other.end_u), end_v(other.end_v), kind(other.kind),
      alignment(other.alignment), can_map(other.can_map)
{
    std::copy(other.uvbox, other.uvbox + 4, uvbox);
    if (other.can_map && other.map) {
        map = static_cast<double*>(TPX_allocate_counted(4, sizeof(double)));
        if (map)
            std::copy(other.map, other.map + 4, map);
    }
}
