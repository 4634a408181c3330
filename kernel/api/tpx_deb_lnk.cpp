// The debug facade's assembly-interface members: the API contact records
// are turned into the interface's clap records on the way in and back on
// the way out, so that an assembly problem can be replayed from a journal.

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_deb.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/proximity/lnk_interface.h"
#include "kernel/proximity/vkt_interface.h"
#include "kernel/topology/instance_set.h"
#include "kernel/topology/set.h"
#include "kernel/tpxcore.h"

#include <cmath>

namespace {

const void* ptr(const void* p)
{
    return p;
}

TPX_LNK_clap_data clap_from(const TPX_DEB_CLAP_DATA& record)
{
    TPX_LNK_clap_builder builder;
    if (record.primitive) {
        QV_vec3 point;
        point.array_in(record.point);
        QV_vec_and_parameters position(point);
        // Only exactly 1 says a parameter is given.
        if (record.u_set == 1)
            position.set_u(record.u);
        if (record.v_set == 1)
            position.set_v(record.v);
        builder.dimension(record.dimension)
            .support(TPX_cast_TPX_primitive(record.primitive), cast_TPX_instance_set(record.instance_set))
            .contact_site(static_cast<TPX_vertex_site>(record.site))
            .contact_point(position);
    }
    return builder.build();
}

TPX_LNK_clap_pair pair_from(const TPX_DEB_CLAP_DATA& first, const TPX_DEB_CLAP_DATA& second)
{
    TPX_LNK_clap_pair pair(clap_from(first), clap_from(second));
    pair.define_check_type(first.check_type);
    return pair;
}

void record_from(const TPX_LNK_clap_data& clap, std::int32_t check_type, TPX_DEB_CLAP_DATA& record)
{
    const TPX_primitive* face_or_edge = clap.face_or_edge();
    record.primitive = face_or_edge ? face_or_edge->my_tpx_node() : nullptr;
    const TPX_instance_set* instance = clap.inst();
    // A set placed as itself is named by no instance.
    const bool own_set = instance && static_cast<const TPX_instance_set*>(instance->set()) == instance;
    record.instance_set = instance && !own_set ? instance->my_tpx_node() : nullptr;
    record.site = clap.implied_site();
    record.check_type = check_type;
    record.dimension = clap.dim();
    const QV_vec_and_parameters position = clap.pos();
    position.p().array_out(record.point);
    record.u_set = position.u() ? 1 : 0;
    record.v_set = position.v() ? 1 : 0;
    record.u = position.get_u();
    record.v = position.get_v();
}

void records_from(const TPX_LNK_clap_pair& pair, TPX_DEB_CLAP_DATA& first, TPX_DEB_CLAP_DATA& second)
{
    record_from(pair.first(), pair.check_type(), first);
    record_from(pair.second(), pair.check_type(), second);
}

QV_JOURNAL& records(QV_JOURNAL& entry, const TPX_DEB_CLAP_DATA* first, const TPX_DEB_CLAP_DATA* second)
{
    return contents(contents(entry, first), second);
}

// The interface, or null when it cannot be allocated.
TPX_LNK_interface* interface_of(TPX_WORLD* world)
{
    return world->qvworld()->get_lnk();
}

} // namespace

TPX_OUTCOME TPX_DEB::compute_initial_collisions(int* colliding, TPX_DEB_initial_collision_mode mode)
{
    TPX_LNK_interface* lnk = interface_of(world);
    if (!lnk)
        return TPX_OUTCOME_ERROR;
    bool found = false;
    const TPX_OUTCOME outcome = lnk->compute_initial_collisions(colliding ? &found : nullptr,
                                                                static_cast<TPX_LNK_initial_collision_mode>(mode));
    if (colliding)
        *colliding = found ? 1 : 0;
    return outcome;
}

int TPX_DEB::update_initial_collisions(int* colliding, TPX_DEB_initial_collision_mode mode)
{
    TPX_LNK_interface* lnk = interface_of(world);
    if (!lnk)
        return 0;
    bool found = false;
    const bool answer =
        lnk->update_initial_collisions(colliding ? &found : nullptr, static_cast<TPX_LNK_initial_collision_mode>(mode));
    if (colliding)
        *colliding = found ? 1 : 0;
    return answer ? 1 : 0;
}

int TPX_DEB::restore_initial_collisions()
{
    TPX_LNK_interface* lnk = interface_of(world);
    return lnk && lnk->restore_initial_collisions() ? 1 : 0;
}

TPX_OUTCOME TPX_DEB::save_transforms(TPX_NODE* instance)
{
    TPX_LNK_interface* lnk = interface_of(world);
    return lnk ? lnk->save_transforms(cast_TPX_instance_set(instance)) : TPX_OUTCOME_ERROR;
}

TPX_OUTCOME TPX_DEB::restore_transforms(TPX_NODE* instance, double transform[4][3])
{
    TPX_LNK_interface* lnk = interface_of(world);
    return lnk ? lnk->restore_transforms(cast_TPX_instance_set(instance), transform) : TPX_OUTCOME_ERROR;
}

TPX_OUTCOME TPX_DEB::transform_instance(TPX_NODE* instance, double transform[4][3])
{
    TPX_LNK_interface* lnk = interface_of(world);
    return lnk ? lnk->transform_instance(cast_TPX_instance_set(instance), transform) : TPX_OUTCOME_ERROR;
}

TPX_OUTCOME TPX_DEB::create_vertices()
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__create_vertices", this);
    entry << jendl;
    // The assembly interface is built as for every member here; the vertices
    // are made through the world's own constraint interface, which holds the
    // same world.
    QV_world* qv = world->qvworld();
    TPX_VKT_interface* vkt = interface_of(world) ? qv->get_vkt() : nullptr;
    const TPX_OUTCOME outcome = vkt ? vkt->create_vertices() : TPX_OUTCOME_ERROR;
    entry << returning << outcome << jendl;
    return outcome;
}

int TPX_DEB::find_all_contacts(int flags, int* count, TPX_DEB_SOLUTION_DATA* solutions)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__find_all_contacts", this);
    entry << flags << ptr(count) << ptr(solutions) << jendl;
    int answer = 0;
    LNK_TPX_constraint_data_stack contacts;
    TPX_LNK_interface* lnk = interface_of(world);
    if (lnk && lnk->find_all_touching(&contacts, true) == TPX_OUTCOME_OK) {
        *count = contacts.size();
        // From the top of the stack down.
        for (std::int32_t i = 0; solutions && i < contacts.size(); ++i) {
            LNK_TPX_constraint_data* contact = nullptr;
            contacts.examine(&contact, contacts.size() - 1 - i);
            record_from(contact->first, contact->check_type, solutions[i].first);
            record_from(contact->second, contact->check_type, solutions[i].second);
            solutions[i].kind = contact->kind;
        }
        answer = 1;
    }
    // Every record found is the caller's to free, written out or not.
    LNK_TPX_constraint_data* contact = nullptr;
    while (contacts.pop(&contact))
        TPX_delete(contact);
    (answer ? entry << address << *count : entry << ptr(count)) << ptr(solutions) << returning << answer << jendl;
    return answer;
}

int TPX_DEB::compute_minimum_approach(TPX_DEB_CLAP_DATA* result_first, TPX_DEB_CLAP_DATA* result_second,
                                      double* distance, int flag, TPX_DEB_CLAP_DATA* start_first,
                                      TPX_DEB_CLAP_DATA* start_second)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__compute_minimum_approach", this);
    records(entry << ptr(result_first) << ptr(result_second) << ptr(distance) << flag, start_first, start_second)
        << jendl;
    *distance = -1.0;
    const TPX_LNK_clap_pair start = pair_from(*start_first, *start_second);
    TPX_LNK_clap_pair result;
    TPX_LNK_interface* lnk = interface_of(world);
    const bool answer = lnk && lnk->minimum_approach(&result, distance, flag != 0, &start, nullptr);
    records_from(result, *result_first, *result_second);
    records(entry, result_first, result_second) << address << *distance << returning << (answer ? 1 : 0) << jendl;
    return answer ? 1 : 0;
}

int TPX_DEB::overlapping(TPX_DEB_CLAP_DATA* first, TPX_DEB_CLAP_DATA* second, int* overlap, int flags, int* out,
                         TPX_NODE** point_primitive, int option)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__overlapping", this);
    records(entry, first, second) << ptr(overlap) << flags << ptr(out) << ptr(point_primitive) << option << jendl;
    TPX_LNK_clap_pair pair = pair_from(*first, *second);
    double d = 999.0;
    TPX_LNK_interface* lnk = interface_of(world);
    int answer = 0;
    if (lnk)
        lnk->unbounded_minimum(&pair, &d, nullptr);
    if (lnk && std::fabs(d) < world->qvworld()->res->resabs()) {
        TPX_LNK_clap_data point = TPX_LNK_clap_builder().build();
        TPX_LNK_clap_data a = pair.first();
        TPX_LNK_clap_data b = pair.second();
        bool found = false;
        *overlap = lnk->overlapping(&a, &b, true, &point, flags, nullptr, nullptr, nullptr, &found) ? 1 : 0;
        if (out)
            *out = found ? 1 : 0;
        *point_primitive = point.tpx_node();
        answer = 1;
    } else {
        *overlap = 0;
        *out = 0;
    }
    records_from(pair, *first, *second);
    records(entry, first, second) << address << *overlap << address << *out << returning << answer << jendl;
    return answer;
}

int TPX_DEB::penetrating_collision(int* first_out, double* depth, int* penetrating, TPX_DEB_CLAP_DATA* first,
                                   TPX_DEB_CLAP_DATA* second)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__penetrating_collision", this);
    records(entry << ptr(first_out) << ptr(depth) << ptr(penetrating), first, second) << jendl;
    TPX_set_pair_record record;
    *first_out = 0;
    *depth = 0.0;
    TPX_LNK_clap_pair pair = pair_from(*first, *second);
    TPX_LNK_collision_results* results = nullptr;
    bool found = false;
    TPX_LNK_interface* lnk = interface_of(world);
    const bool answer =
        lnk && lnk->penetrating_collision(&results, &record, depth, penetrating ? &found : nullptr, &pair);
    if (penetrating)
        *penetrating = found ? 1 : 0;
    records_from(pair, *first, *second);
    TPX_delete(results);
    entry << address << *first_out << address << *depth;
    records(entry, first, second) << returning << (answer ? 1 : 0) << jendl;
    return answer ? 1 : 0;
}

extern "C" TPX_OUTCOME TPX_DEB_compute_initial_collisions(TPX_BASE* base, int* colliding,
                                                          TPX_DEB_initial_collision_mode mode)
{
    return base->deb()->compute_initial_collisions(colliding, mode);
}

extern "C" int TPX_DEB_update_initial_collisions(TPX_BASE* base, int* colliding, TPX_DEB_initial_collision_mode mode)
{
    return base->deb()->update_initial_collisions(colliding, mode);
}

extern "C" TPX_OUTCOME TPX_DEB_create_vertices(TPX_BASE* base)
{
    return base->deb()->create_vertices();
}

extern "C" int TPX_DEB_restore_initial_collisions(TPX_BASE* base)
{
    return base->deb()->restore_initial_collisions();
}

extern "C" TPX_OUTCOME TPX_DEB_save_transforms(TPX_BASE* base, TPX_NODE* instance)
{
    return base->deb()->save_transforms(instance);
}

extern "C" TPX_OUTCOME TPX_DEB_restore_transforms(TPX_BASE* base, TPX_NODE* instance, double transform[4][3])
{
    return base->deb()->restore_transforms(instance, transform);
}

extern "C" TPX_OUTCOME TPX_DEB_transform_instance(TPX_BASE* base, TPX_NODE* instance, double transform[4][3])
{
    return base->deb()->transform_instance(instance, transform);
}

extern "C" int TPX_DEB_find_all_contacts(TPX_BASE* base, int flags, int* count, TPX_DEB_SOLUTION_DATA* solutions)
{
    return base->deb()->find_all_contacts(flags, count, solutions);
}

extern "C" int TPX_DEB_compute_minimum_approach(TPX_BASE* base, TPX_DEB_CLAP_DATA* result_first,
                                                TPX_DEB_CLAP_DATA* result_second, double* distance, int flag,
                                                TPX_DEB_CLAP_DATA* start_first, TPX_DEB_CLAP_DATA* start_second)
{
    return base->deb()->compute_minimum_approach(result_first, result_second, distance, flag, start_first,
                                                 start_second);
}

extern "C" int TPX_DEB_overlapping(TPX_BASE* base, TPX_DEB_CLAP_DATA* first, TPX_DEB_CLAP_DATA* second, int* overlap,
                                   int flags, int* out, TPX_NODE** point_primitive, int option)
{
    return base->deb()->overlapping(first, second, overlap, flags, out, point_primitive, option);
}

extern "C" int TPX_DEB_penetrating_collision(TPX_BASE* base, int* first_out, double* depth, int* penetrating,
                                             TPX_DEB_CLAP_DATA* first, TPX_DEB_CLAP_DATA* second)
{
    return base->deb()->penetrating_collision(first_out, depth, penetrating, first, second);
}
