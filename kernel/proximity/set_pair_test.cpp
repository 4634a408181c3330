#include "kernel/proximity/set_pair_test.h"

#include "kernel/topology/face.h"
#include "kernel/topology/primitive.h"
#include "kernel/topology/set.h"

#include <algorithm>

bool TPX_set_pair_test::run(TPX_instance_set* first_set, TPX_instance_set* second_set, double resabs)
{
    TPX_placed_shape a, b;
    return a.build(first_set, first_set, resabs) && b.build(second_set, second_set, resabs) && classify(a, b, resabs);
}

bool TPX_set_pair_test::classify(const TPX_placed_shape& a, const TPX_placed_shape& b, double resabs)
{
    TPX_placed_shape::near_point near_a, near_b;
    const double least = a.minimum_distance(b, &near_a, &near_b);
    if (least > resabs) {
        relation = apart;
        distance = least;
        depth = 0.0;
        first = near_a;
        second = near_b;
        return true;
    }
    if (!a.convex_solid() || !b.convex_solid())
        return false;
    TPX_placed_shape::near_point deep_a, deep_b;
    const double overlap = a.penetration(b, &deep_a, &deep_b);
    distance = 0.0;
    if (overlap > resabs) {
        relation = penetrating;
        depth = overlap;
        first = deep_a;
        second = deep_b;
    } else {
        relation = touching;
        depth = 0.0;
        first = near_a;
        second = near_b;
    }
    return true;
}

bool TPX_set_contacts(TPX_instance_set* first_set, TPX_instance_set* second_set, double resabs,
                      std::vector<TPX_set_contact>& out)
{
    const auto faces_of = [resabs](TPX_instance_set* instance, std::vector<TPX_placed_shape>& shapes) {
        QV_typed_stack<TPX_face>& faces = instance->set()->faces();
        for (std::int32_t i = 0; i < faces.size(); ++i) {
            TPX_face* face = nullptr;
            faces.examine(&face, i);
            shapes.emplace_back();
            if (!shapes.back().build(face, instance, resabs))
                return false;
        }
        return true;
    };
    std::vector<TPX_placed_shape> faces_a, faces_b;
    if (!first_set->set() || !second_set->set() || !faces_of(first_set, faces_a) || !faces_of(second_set, faces_b))
        return false;
    const std::size_t found = out.size();
    for (const TPX_placed_shape& fa : faces_a)
        for (const TPX_placed_shape& fb : faces_b) {
            if (!fa.lies_against(fb))
                continue;
            TPX_set_contact contact;
            if (fa.minimum_distance(fb, &contact.first, &contact.second) > resabs)
                continue;
            // The contact lies on both faces, wherever on them the nearest
            // points were found.
            contact.first = {fa.single_face(), TPX_VERTEX_SITE_INSIDE, 2, contact.first.point};
            contact.second = {fb.single_face(), TPX_VERTEX_SITE_INSIDE, 2, contact.second.point};
            contact.kind = 2;
            out.push_back(contact);
        }
    if (out.size() > found)
        return true;
    TPX_placed_shape a, b;
    if (!a.build(first_set, first_set, resabs) || !b.build(second_set, second_set, resabs))
        return false;
    TPX_set_contact contact;
    a.minimum_distance(b, &contact.first, &contact.second);
    contact.kind = std::min(contact.first.dimension, contact.second.dimension);
    out.push_back(contact);
    return true;
}
