// Whether two geometry nodes that share a centre class really share a
// centre, or are joined through same-centre bonds.

#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/graph/g_node_search_data.h"

bool KSV3_g_node::same_centre_coincident(const KSV3_g_node& other) const
{
    if (!same_centre(other))
        return false;
    const KSV3_geometry* mine = geometry();
    const KSV3_geometry* theirs = other.geometry();
    if (mine == nullptr || theirs == nullptr)
        return false;
    KSV3_temp_apply_transforms applied(mine->globals(), KSV3_AT_STATUS_1);
    return mine->coincident(KSV3_ALIAS_CENTRE, *theirs, KSV3_ALIAS_CENTRE, KSV3_current_accuracy(), nullptr);
}

bool KSV3_g_node::connected_same_centre(KSV3_g_node& other)
{
    if (&other == this)
        return true;
    if (!same_centre(other))
        return false;
    KSV3_search search(globals());
    KSV3_identical_connected_data data(&other);
    search.search(this, data);
    return data.found();
}
