// Whether two geometry nodes point opposite ways for the aliases given.

#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"

bool KSV3_g_node::opposite_direction_signs(KSV3_alias_type alias, const KSV3_g_node& other,
                                           KSV3_alias_type other_alias) const
{
    const KSV3_geometry* mine = geometry();
    const KSV3_geometry* theirs = other.geometry();
    if (mine == nullptr || theirs == nullptr)
        return false;
    const int s = mine->direction_alignment_sign(alias);
    const int t = theirs->direction_alignment_sign(other_alias);
    return s != 0 && t != 0 && s != t;
}
