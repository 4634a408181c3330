#include "solid/index/line_plane_placement.h"

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/geo_data.h"
#include "solid/index/single_root.h"
#include "solid/resolve/undoable_transform.h"

namespace {

// Every bond makes the form coincide with known geometry of the type given
// (and there is one at least).
bool all_coincident(const KSV3_geo_data& data, KSV3_geometry_type known)
{
    if (data.numb() == 0)
        return false;
    for (std::int32_t i = 0; i < data.numb(); ++i) {
        const KSV3_bond_data& bond = data.cbond(i);
        const bool coincident = bond.dtype() == COINCIDENT || (known == KSV3_GT_LINE && bond.dtype() == CONCENTRIC);
        if (!coincident || bond.gtype_f() != known || bond.pgeo_f() == nullptr)
            return false;
    }
    return true;
}

// The target direction in the sense nearer the current one.
KSV3_dir_3d nearer_sense(const KSV3_dir_3d& current, const KSV3_dir_3d& target)
{
    return dot(current.vec_3d(), target.vec_3d()) < 0.0 ? -target : target;
}

// Moves the geometry rigidly so that (p1, d1) goes to (p2, d2); 2 when it
// was already there.
std::int32_t move(KSV3_geo_data& data, const KSV3_vec_3d& p1, const KSV3_dir_3d& d1, const KSV3_vec_3d& p2,
                  const KSV3_dir_3d& d2)
{
    KSV3_g3_globals* g = data.globals();
    if (length(p2 - p1) < g->resabs() && length(d2.vec_3d() - d1.vec_3d()) < g->resnor())
        return 2;
    KSV3_transform_3d t;
    KSV3_find_transform(g, &t, p1, d1, p2, d2);
    data.geometry()->concatenate_transform(t, KSV3_REASON_PLACED);
    return 1;
}

KSV3_s_index_data index_for(bool handled)
{
    return KSV3_s_index_data(handled ? KSV3_always_computable_index : -1.0);
}

KSV3_root root_for(KSV3_geo_data& data, bool handled)
{
    if (!handled)
        return KSV3_not_analytic_root();
    data.set_free_freedoms(0);
    data.set_dynamic_undo(true);
    return KSV3_single_root();
}

} // namespace

bool KSV3_line_really_well_defined(KSV3_geo_data&, KSV3_rwd_record*)
{
    return true;
}

std::int32_t KSV3_line_comp(const KSV3_perpendicular_table&, KSV3_geo_data& data, KSV3_current_accuracy)
{
    if (!all_coincident(data, KSV3_GT_LINE))
        return -4;
    const KSV3_geometry* geometry = data.geometry();
    const KSV3_ray_3d& target = *data.cbond(0).pray_f();
    const KSV3_vec_3d p = geometry->value();
    const KSV3_dir_3d d = geometry->direction();
    return move(data, p, d, target.projected_vec(data.globals(), p), nearer_sense(d, *target.dir()));
}

KSV3_s_index_data KSV3_line_index(const KSV3_perpendicular_table&, KSV3_geo_data& data)
{
    return index_for(all_coincident(data, KSV3_GT_LINE));
}

KSV3_root KSV3_line_root(const KSV3_perpendicular_table&, KSV3_geo_data& data)
{
    return root_for(data, all_coincident(data, KSV3_GT_LINE));
}

std::int32_t KSV3_plane_comp(const KSV3_perpendicular_table&, KSV3_geo_data& data, KSV3_current_accuracy)
{
    if (!all_coincident(data, KSV3_GT_PLANE))
        return -4;
    const KSV3_geometry* geometry = data.geometry();
    const KSV3_pla_3d& target = *data.cbond(0).ppla_f();
    const KSV3_vec_3d p = geometry->value();
    const KSV3_dir_3d d = geometry->direction();
    return move(data, p, d, target.projected_vec(data.globals(), p), nearer_sense(d, *target.dir()));
}

KSV3_s_index_data KSV3_plane_index(const KSV3_perpendicular_table&, bool, KSV3_geo_data& data)
{
    return index_for(all_coincident(data, KSV3_GT_PLANE));
}

KSV3_root KSV3_plane_root(const KSV3_perpendicular_table&, KSV3_geo_data& data)
{
    return root_for(data, all_coincident(data, KSV3_GT_PLANE));
}
