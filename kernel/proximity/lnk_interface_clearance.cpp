// The assembly interface's clearance, contact and collision questions:
// each places the primitives its points lie on and measures them.

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/proximity/clap_result.h"
#include "kernel/proximity/collision_info.h"
#include "kernel/proximity/lnk_interface.h"
#include "kernel/proximity/set_pair_test.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"
#include "kernel/topology/vertex.h"

#include <vector>

namespace {

// The instance set a point is seen through: its own, else the primitive
// itself when that is an instance set.
TPX_instance_set* seen_through(const TPX_LNK_clap_data& clap)
{
    if (clap.inst())
        return clap.inst();
    TPX_primitive* primitive = clap.prim();
    return primitive && primitive->am_i_a(TPX_INSTANCE_SET) ? static_cast<TPX_instance_set*>(primitive) : nullptr;
}

// The instance set whose solid holds the point's primitive.
TPX_instance_set* holding_solid(const TPX_LNK_clap_data& clap)
{
    if (TPX_instance_set* instance = seen_through(clap))
        return instance;
    TPX_primitive* primitive = clap.prim();
    if (!primitive)
        return nullptr;
    if (primitive->am_i_a(TPX_FACE))
        return static_cast<TPX_face*>(primitive)->set();
    if (primitive->am_i_a(TPX_EDGE))
        return static_cast<TPX_edge*>(primitive)->set();
    if (primitive->am_i_a(TPX_VERTEX))
        return static_cast<TPX_vertex*>(primitive)->set();
    return nullptr;
}

// The shape of the point's primitive; a point at an edge's end is that end.
bool shape_of(const TPX_LNK_clap_data& clap, double resabs, TPX_placed_shape& shape)
{
    TPX_primitive* primitive = clap.prim();
    if (primitive && primitive->am_i_a(TPX_EDGE) && clap.site() != TPX_VERTEX_SITE_INSIDE)
        return shape.build_edge_end(static_cast<TPX_edge*>(primitive), clap.inst(), clap.site(), resabs);
    return shape.build(primitive, seen_through(clap), resabs);
}

TPX_LNK_clap_data clap_at(const TPX_placed_shape::near_point& point, TPX_instance_set* instance)
{
    TPX_LNK_clap_builder builder;
    builder.dimension(point.dimension)
        .support(point.primitive, instance)
        .contact_site(point.site)
        .contact_point(QV_vec_and_parameters(point.point));
    return builder.build();
}

} // namespace

TPX_OUTCOME TPX_LNK_interface::compute_initial_collisions(bool* colliding, TPX_LNK_initial_collision_mode mode)
{
    if (!m_initial)
        m_initial = TPX_new<TPX_collision_info>();
    if (!m_initial)
        return TPX_OUTCOME_ERROR;
    bool found = false;
    const TPX_OUTCOME outcome =
        m_world->compute_collisions(&found, mode == TPX_LNK_INITIAL_COLLISION_MODE_ALTERNATIVE ? 1 : 0, m_initial);
    if (outcome == TPX_OUTCOME_OK)
        m_initial_computed = true;
    if (colliding)
        *colliding = found;
    return outcome;
}

bool TPX_LNK_interface::update_initial_collisions(bool* colliding, TPX_LNK_initial_collision_mode mode)
{
    // The stored results may be current: make the run look again.
    m_world->invalidate_collisions();
    return compute_initial_collisions(colliding, mode) == TPX_OUTCOME_OK;
}

bool TPX_LNK_interface::restore_initial_collisions()
{
    TPX_collision_info* current = m_world->get_collision_info();
    if (!m_initial_computed || !m_initial || !current)
        return false;
    current->copy_pairs_from(*m_initial);
    return true;
}

TPX_OUTCOME TPX_LNK_interface::find_all_touching(LNK_TPX_constraint_data_stack* out, bool)
{
    QV_typed_stack<TPX_instance_set>& sets = m_world->collision_sets();
    const double resabs = m_world->res->resabs();
    // Index 0 is the latest set: walk from the first.
    for (std::int32_t i = sets.size() - 1; i >= 0; --i) {
        TPX_instance_set* a = nullptr;
        sets.examine(&a, i);
        for (std::int32_t j = i - 1; j >= 0; --j) {
            TPX_instance_set* b = nullptr;
            sets.examine(&b, j);
            TPX_set_pair_test test;
            if (!test.run(a, b, resabs))
                return TPX_OUTCOME_ERROR;
            if (test.relation != TPX_set_pair_test::touching)
                continue;
            std::vector<TPX_set_contact> contacts;
            if (!TPX_set_contacts(a, b, resabs, contacts))
                return TPX_OUTCOME_ERROR;
            for (const TPX_set_contact& c : contacts) {
                auto* record = TPX_new<LNK_TPX_constraint_data>(clap_at(c.first, a), clap_at(c.second, b),
                                                                TPX_LNK_clap_pair::check_none, c.kind);
                if (!record)
                    return TPX_OUTCOME_ERROR;
                out->push(record);
            }
        }
    }
    return TPX_OUTCOME_OK;
}

bool TPX_LNK_interface::minimum_approach(TPX_LNK_clap_pair* result, double* distance, bool,
                                         const TPX_LNK_clap_pair* start, const LNK_clap_pair_stack*)
{
    TPX_LNK_clap_pair pair = *start;
    if (!unbounded_minimum(&pair, distance, nullptr))
        return false;
    result->set_claps(pair.first(), pair.second());
    result->define_check_type(start->check_type());
    m_world->clap_record_valid = m_world->clap_result && m_world->clap_result->store(*result, *distance);
    return true;
}

bool TPX_LNK_interface::unbounded_minimum(TPX_LNK_clap_pair* pair, double* distance, const LNK_clap_pair_stack*)
{
    const double resabs = m_world->res->resabs();
    TPX_placed_shape a, b;
    if (!shape_of(pair->first(), resabs, a) || !shape_of(pair->second(), resabs, b))
        return false;
    TPX_placed_shape::near_point near_a, near_b;
    *distance = a.minimum_distance(b, &near_a, &near_b);
    pair->set_claps(clap_at(near_a, seen_through(pair->first())), clap_at(near_b, seen_through(pair->second())));
    return true;
}

bool TPX_LNK_interface::overlapping(TPX_LNK_clap_data* first, TPX_LNK_clap_data* second, bool, TPX_LNK_clap_data* point,
                                    int, double*, LNK_TPX_constraint_data_stack*, bool*, bool* out)
{
    const double resabs = m_world->res->resabs();
    TPX_placed_shape a, b;
    if (!shape_of(*first, resabs, a) || !shape_of(*second, resabs, b))
        return false;
    TPX_placed_shape::near_point near_a, near_b;
    const bool meet = a.minimum_distance(b, &near_a, &near_b) <= resabs;
    if (point)
        *point = clap_at(near_a, seen_through(*first));
    if (out)
        *out = meet && a.crosses(b);
    return meet;
}

bool TPX_LNK_interface::penetrating_collision(TPX_LNK_collision_results** results, TPX_set_pair_record* record,
                                              double* depth, bool* penetrating, TPX_LNK_clap_pair* pair)
{
    TPX_instance_set* a = holding_solid(pair->first());
    TPX_instance_set* b = holding_solid(pair->second());
    TPX_set_pair_test test;
    if (!a || !b || !test.run(a, b, m_world->res->resabs()))
        return false;
    const bool deep = test.relation == TPX_set_pair_test::penetrating;
    *depth = test.depth;
    if (penetrating)
        *penetrating = deep;
    if (!deep)
        return true;
    record->first_sets().push(a);
    record->second_sets().push(b);
    pair->set_claps(clap_at(test.first, a), clap_at(test.second, b));
    if (results) {
        TPX_primitive_stack primitives;
        TPX_instance_set_stack instances;
        QV_vec_and_parameters_stack positions;
        QV_vec_and_parameters at_first(test.first.point), at_second(test.second.point);
        primitives.push(test.first.primitive);
        primitives.push(test.second.primitive);
        instances.push(a);
        instances.push(b);
        positions.push(&at_first);
        positions.push(&at_second);
        *results = TPX_new<TPX_LNK_collision_results>(2, primitives, instances, positions);
    }
    return true;
}

void TPX_LNK_interface::forget(const TPX_instance_set* instance)
{
    if (m_initial)
        m_initial->forget(instance);
}

void TPX_LNK_interface::forget_initial_collisions()
{
    if (m_initial)
        m_initial->clear();
    m_initial_computed = false;
}
