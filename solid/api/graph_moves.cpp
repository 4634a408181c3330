// KSV3_graph: the moves move-and-evaluate asks for, recorded on the
// geometry nodes before the solve and removed afterwards.

#include "solid/api/graph.h"

#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"
#include "solid/graph/g_node_transforms.h"

namespace {

// What one node's request changes.
struct requested_change {
    bool transform = false;
    bool value = false;
    bool at_least_resolution = false; // a radius-like value must not fall below resabs
    KSV3_move_eval_change kind = KSV3_MOVE_EVAL_TRANSFORM;
};

constexpr int half_angle_without_test = 5;

requested_change change_of(const KSV3_move_eval_change* changes, int i, const double (*const* transforms)[4][4],
                           const double* values)
{
    requested_change change;
    if (changes == nullptr) {
        change.transform = transforms != nullptr && transforms[i] != nullptr;
        change.value = values != nullptr;
        return change;
    }
    change.kind = changes[i];
    switch (static_cast<int>(changes[i])) {
    case KSV3_MOVE_EVAL_TRANSFORM:
        change.transform = true;
        break;
    case KSV3_MOVE_EVAL_RADIUS:
    case KSV3_MOVE_EVAL_MAJOR_RADIUS:
    case KSV3_MOVE_EVAL_MINOR_RADIUS:
        change.value = true;
        change.at_least_resolution = true;
        break;
    case KSV3_MOVE_EVAL_HALF_ANGLE:
    case half_angle_without_test:
        change.value = true;
        break;
    default:
        break;
    }
    return change;
}

// The internal freedom a change of this kind moves on geometry of this
// type; -1 when the type offers none.
int freedom_of(std::int32_t type, KSV3_move_eval_change kind)
{
    const bool radius = kind == KSV3_MOVE_EVAL_RADIUS || kind == KSV3_MOVE_EVAL_MAJOR_RADIUS;
    switch (type) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        return radius ? 0 : -1;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
        return radius ? 0 : kind == KSV3_MOVE_EVAL_MINOR_RADIUS ? 1 : -1;
    case KSV3_GT_CONE:
        return kind == KSV3_MOVE_EVAL_HALF_ANGLE ? 0 : radius ? 1 : -1;
    default:
        return -1;
    }
}

} // namespace

bool KSV3_graph::setup_for_move_and_evaluate(int count, KSV3_basic_g_node* const* nodes,
                                             const double (*const* transforms)[4][4], const double* values,
                                             const KSV3_move_eval_change* changes)
{
    if (count < 1)
        return true;
    if (nodes == nullptr)
        return false;
    m_moved.reserve(m_moved.size() + static_cast<std::size_t>(count));
    const double resabs = m_master.system_globals().user_settings()->resabs();
    for (int i = 0; i < count; ++i) {
        KSV3_g_node* node = nodes[i] != nullptr ? nodes[i]->gnode() : nullptr;
        if (node == nullptr)
            return false;
        node->set_was_interface_moved();
        m_moved.push_back(node);
        const requested_change change = change_of(changes, i, transforms, values);
        if (change.transform) {
            if (transforms == nullptr || transforms[i] == nullptr)
                return false;
            KSV3_transform_3d transform;
            transform.set_transform(*transforms[i]);
            if (node->move() == nullptr) {
                node->start_move();
                node->concatenate_to_move(transform);
                if (node->still_in_set() && node->set() != nullptr)
                    node->set()->set_solved_as_rigid_body(false);
            } else {
                node->concatenate_to_move(transform);
            }
        }
        if (change.at_least_resolution && values[i] < resabs)
            return false;
        KSV3_geometry* geometry = node->geometry();
        if (!change.value || geometry == nullptr || !geometry->internal_freedoms())
            continue;
        const int freedom = changes == nullptr ? 0 : freedom_of(geometry->type(), change.kind);
        if (freedom < 0)
            return false;
        const double increment = values[i] - geometry->internal_freedom(freedom);
        node->start_move();
        node->concatenate_to_move(increment, freedom);
    }
    return true;
}

void KSV3_graph::conclude_for_move_and_evaluate(int count, KSV3_basic_g_node* const* nodes)
{
    for (int i = 0; nodes != nullptr && i < count; ++i)
        if (KSV3_g_node* node = nodes[i] != nullptr ? nodes[i]->gnode() : nullptr)
            node->end_move();
    clear_moved_nodes();
}

void KSV3_graph::clear_moved_nodes()
{
    for (KSV3_basic_g_node* node : m_moved)
        if (KSV3_g_node* geometry = node->gnode())
            geometry->reset_was_interface_moved();
    m_moved.clear();
}
