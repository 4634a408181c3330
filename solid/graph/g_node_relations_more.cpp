// Relations between two geometry nodes answered from the distance classes
// the partition built over its planes.

#include "solid/api/distance_classes.h"
#include "solid/graph/g_node.h"

namespace {

// The number of the distanced class holding node, 0 when it is in none.
std::int32_t distanced_class_number(const KSV3_g_node& node)
{
    const KSV3_distanced_node* member = node.distanced_node();
    if (member == nullptr)
        return 0;
    const KSV3_distanced_class* owner = member->distance_class();
    return owner != nullptr ? owner->number() : 0;
}

} // namespace

bool KSV3_g_node::distanced(const KSV3_g_node& other) const
{
    if (&other == this)
        return true;
    if (!a_plane() || !other.a_plane())
        return false;
    const std::int32_t mine = distanced_class_number(*this);
    return mine != 0 && mine == distanced_class_number(other);
}
