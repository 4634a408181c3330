// Building the distance classes of a partition: a walk over its planes that
// propagates each class through distance dimensions and rigid sets.
#include "solid/api/distance_classes.h"

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/g_node_parallel_fixed.h"
#include "solid/graph/h_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <array>

namespace {

constexpr auto plane_alias = static_cast<KSV3_alias_type>(0);

std::array<KSV3_g_node_list*, 5> geometry_lists(KSV3_partition& partition)
{
    return {partition.unknown_list(), partition.resolved_list(), partition.unresolved_list(),
            partition.unresolvable_list(), partition.ignore_list()};
}

// Calls visit for every geometry node of the partition in list order.
template <class Visit> void for_each_geometry(KSV3_partition& partition, Visit visit)
{
    for (KSV3_g_node_list* list : geometry_lists(partition))
        for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
            if (KSV3_g_node* g = static_cast<KSV3_basic_g_node*>(it.cur())->gnode(); g != nullptr)
                visit(g);
}

int alignment_sign(const KSV3_g_node* geometry)
{
    return geometry->geometry() != nullptr ? geometry->geometry()->direction_alignment_sign(plane_alias) : 0;
}

// Both ends of the link carry a plane, so the dimension measures between
// the planes themselves.
bool applies_to_planes(const KSV3_h_node* link)
{
    return link->geometry_node()->has_a_plane(false) && link->other()->geometry_node()->has_a_plane(false);
}

// The distance the dimension carries from the end of link to its partner.
double dimension_distance(const KSV3_h_node* link, int sign, const KSV3_g_node* geometry)
{
    const KSV3_d_node* dimension = link->d_node();
    double value = 0.0;
    if (!dimension->value(&value))
        return 0.0;
    if (const KSV3_dimension_data* data = dimension->dimension_data(); data != nullptr) {
        const KSV3_sroot& root = data->surf_root();
        if (link == dimension->end_a() ? root.active_hs_negative() : root.other_hs_negative())
            value = -value;
    }
    if (sign != alignment_sign(geometry))
        value = -value;
    return value;
}

} // namespace

void KSV3_dist_class_builder_base::build()
{
    prepare();
    for_each_geometry(*m_partition, [&](KSV3_g_node* g) {
        if (!g->has_a_plane(false) || already_classed(g, 0, 0.0) || !g->fixed_not_dragged())
            return;
        std::int32_t number = 0;
        if (KSV3_g_node* fixed = KSV3_parallel_to_fixed(*g, *m_partition); fixed != nullptr)
            number = class_number(fixed);
        if (number == 0)
            number = new_class_number();
        propagate(g, number, 0.0, alignment_sign(g), nullptr);
    });
    for_each_geometry(*m_partition, [&](KSV3_g_node* g) {
        if (g->has_a_plane(false) && !already_classed(g, 0, 0.0))
            propagate(g, new_class_number(), 0.0, alignment_sign(g), nullptr);
    });
    for_each_geometry(*m_partition, [&](KSV3_g_node* g) {
        if (g->set() != nullptr && g->has_a_plane(false) && !already_classed(g, 0, 0.0))
            propagate(g, new_class_number(), 0.0, alignment_sign(g), nullptr);
    });
}

void KSV3_dist_class_builder_base::propagate(KSV3_g_node* geometry, std::int32_t number, double distance, int sign,
                                             KSV3_h_node* arriving)
{
    if (!geometry->has_a_plane(false) || already_classed(geometry, number, distance))
        return;
    add(geometry, number, distance);
    for (KSV3_node_iter it(geometry->h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        if (link == arriving || link->other() == nullptr || !follow(link->d_node()) || link->inside_set() != nullptr ||
            !applies_to_planes(link))
            continue;
        KSV3_h_node* partner = link->other();
        KSV3_g_node* reached = partner->gnode();
        if (reached == nullptr || class_number(reached) == number)
            continue;
        propagate(reached, number, distance + dimension_distance(link, sign, geometry), sign, partner);
    }
    const KSV3_set_g_node* set = geometry->set();
    if (set == nullptr || geometry->geometry() == nullptr)
        return;
    // The members of the set keep their offsets from this plane.
    const KSV3_vec_3d point = geometry->geometry()->value();
    const KSV3_vec_3d normal = geometry->geometry()->direction().vec_3d();
    const bool flip = sign != alignment_sign(geometry);
    for_each_geometry(*m_partition, [&](KSV3_g_node* member) {
        if (member == geometry || member->set() != set || member->geometry() == nullptr ||
            !member->has_a_plane(false) || classed_in_set(member, number))
            return;
        const double offset = dot(member->geometry()->value() - point, normal);
        propagate(member, number, distance + (flip ? -offset : offset), sign, nullptr);
    });
}
