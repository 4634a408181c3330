// The geometry-utility facade. A primitive of a reference set is stored in
// the set's coordinates; the host names the instance through which it looks
// at it, and each member maps between model space and the primitive's own
// coordinates.

#include "kernel/api/tpx_gu.h"

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_register_calls.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/box3.h"
#include "kernel/geometry/svec.h"
#include "kernel/geometry/transform3.h"
#include "kernel/proximity/placement.h"
#include "kernel/topology/face.h"
#include "kernel/topology/instance_set.h"
#include "kernel/topology/set.h"
#include "kernel/tpxcore.h"

namespace {

const void* ptr(const void* p)
{
    return p;
}

void write_box(const QV_box3& box, double out[6])
{
    box.min.array_out(out);
    box.max.array_out(out + 3);
}

// The transform that takes the instance's model space to its reference
// set's coordinates, when the instance is not its own set and is moved.
const QV_transform3* instance_placement(TPX_NODE* node)
{
    const TPX_instance_set* instance = cast_TPX_instance_set(node);
    if (!instance || static_cast<const TPX_instance_set*>(instance->set()) == instance)
        return nullptr;
    const QV_transform3* t = instance->my_transform();
    return QV_transform3::is_identity(t) ? nullptr : t;
}

const QV_transform3* host_transform(const TPX_face* face)
{
    const QV_transform3* t = face->frustum_transform();
    return QV_transform3::is_identity(t) ? nullptr : t;
}

} // namespace

TPX_OUTCOME TPX_GU::register_frustum_functions(TPX_GUF_register* table)
{
    QV_world* qv = world->qvworld();
    return register_table(calls_journal(), "TPX_GU__register_frustum_functions", this, table,
                          [qv](const TPX_GUF_register& t) { qv->guf_registry->register_me(t, nullptr); });
}

TPX_OUTCOME TPX_GU::enquire_frustum_functions(TPX_GUF_register* table)
{
    return enquire_table(calls_journal(), "TPX_GU__enquire_frustum_functions", this, table,
                         world->qvworld()->guf_registry);
}

TPX_OUTCOME TPX_GU::get_box(TPX_NODE* primitive, TPX_NODE* instance, double box[6])
{
    QV_JOURNAL entry(calls_journal(), "TPX_GU__get_box", this);
    entry << ptr(primitive) << ptr(instance) << ptr(box) << jendl;
    TPX_primitive* p = TPX_cast_TPX_primitive(primitive);
    TPX_OUTCOME outcome = TPX_OUTCOME_ERROR;
    QV_box3 result(QV_vec3(0, 0, 0), QV_vec3(0, 0, 0));
    if (const QV_box3* stored = p->my_box(); stored->is_valid()) {
        result = *stored;
        QV_transform3 placement;
        if (placement_transform(p, cast_TPX_instance_set(instance), &placement)) {
            transform_box(&result, &placement);
            outcome = TPX_OUTCOME_OK;
        }
    }
    write_box(result, box);
    array(entry, box, 6) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_GU::get_box_with_transform(TPX_NODE* primitive, TPX_NODE* instance, double box[6],
                                           double transform[4][4])
{
    QV_JOURNAL entry(calls_journal(), "TPX_GU__get_box_with_transform", this);
    entry << ptr(primitive) << ptr(instance) << ptr(box) << ptr(transform) << jendl;
    TPX_primitive* p = TPX_cast_TPX_primitive(primitive);
    TPX_OUTCOME outcome = TPX_OUTCOME_ERROR;
    QV_transform3 placement;
    QV_box3 result(QV_vec3(0, 0, 0), QV_vec3(0, 0, 0));
    if (const QV_box3* stored = p->my_box(); stored->is_valid()) {
        result = *stored;
        if (placement_transform(p, cast_TPX_instance_set(instance), &placement))
            outcome = TPX_OUTCOME_OK;
        else
            placement.set_identity();
    }
    write_box(result, box);
    placement.output(&transform[0][0]);
    transform44(array(entry, box, 6), &transform[0][0]) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_GU::point_in_face(TPX_NODE* face, TPX_NODE* instance, double point[3], int* inside)
{
    QV_JOURNAL entry(calls_journal(), "TPX_GU__point_in_face", this);
    vector3(entry << ptr(face) << ptr(instance), point) << ptr(inside) << jendl;
    TPX_face* f = cast_TPX_face(face);
    QV_vec3 p;
    p.array_in(point);
    if (const QV_transform3* placed = instance_placement(instance))
        placed->apply_inverse(p);
    if (const QV_transform3* host = host_transform(f))
        host->apply(p);
    const QV_svec on_surface(f->surface(), p);
    *inside = 0;
    TPX_OUTCOME outcome = TPX_OUTCOME_ERROR;
    bool on = false;
    bool in = false;
    if (f->point_on_face_boundary(p, on)) {
        if (on)
            outcome = TPX_OUTCOME_OK;
        else if (f->point_in_face(on_surface, in)) {
            *inside = in ? 1 : 0;
            outcome = TPX_OUTCOME_OK;
        }
    }
    TPX_boolean(entry << address, *inside) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_GU::ray_through_face(TPX_NODE* face, TPX_NODE* instance, double origin[3], double direction[3],
                                     int* hit, double point[3], double* first, double* second)
{
    QV_JOURNAL entry(calls_journal(), "TPX_GU__ray_through_face", this);
    vector3(vector3(entry << ptr(face) << ptr(instance), origin), direction)
        << ptr(hit) << ptr(point) << ptr(first) << ptr(second) << jendl;
    TPX_face* f = cast_TPX_face(face);
    if (QV_world* qv = world->qvworld(); qv->tolerant_algorithm && f->set()) {
        const QV_typed_stack<TPX_face>& faces = f->set()->faces();
        for (std::int32_t i = 0; i < faces.size(); ++i) {
            TPX_face* each = nullptr;
            faces.examine(&each, i);
            each->prepare_tolerant_geometry();
        }
    }
    QV_vec3 o, d;
    o.array_in(origin);
    d.array_in(direction);
    const QV_transform3* placed = instance_placement(instance);
    const QV_transform3* host = host_transform(f);
    if (placed) {
        placed->apply_inverse(o);
        placed->apply_inverse_rotation(d);
    }
    if (host) {
        host->apply(o);
        host->apply_rotation(d);
    }
    d.normalise();
    bool crossed = false;
    QV_vec3 at;
    double u = 0.0, v = 0.0;
    const bool tested = f->ray_through_face(o, d, crossed, at, u, v);
    *hit = crossed ? 1 : 0;
    if (crossed) {
        // Back to model space: undo the host transform, then place.
        if (host)
            host->apply_inverse(at);
        if (placed)
            placed->apply(at);
        *first = u;
        *second = v;
    } else {
        *first = 0.0;
        *second = 0.0;
    }
    at.array_out(point);
    TPX_boolean(entry << address, *hit);
    vector3(entry, point) << address << *first << address << *second << returning
                          << (tested ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR) << jendl;
    return tested ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

extern "C" TPX_OUTCOME TPX_GU_get_box(TPX_BASE* base, TPX_NODE* primitive, TPX_NODE* instance, double box[6])
{
    return base->gu()->get_box(primitive, instance, box);
}

extern "C" TPX_OUTCOME TPX_GU_get_box_with_transform(TPX_BASE* base, TPX_NODE* primitive, TPX_NODE* instance,
                                                     double box[6], double transform[4][4])
{
    return base->gu()->get_box_with_transform(primitive, instance, box, transform);
}

extern "C" TPX_OUTCOME TPX_GU_point_in_face(TPX_BASE* base, TPX_NODE* face, TPX_NODE* instance, double point[3],
                                            int* inside)
{
    return base->gu()->point_in_face(face, instance, point, inside);
}

extern "C" TPX_OUTCOME TPX_GU_ray_through_face(TPX_BASE* base, TPX_NODE* face, TPX_NODE* instance, double origin[3],
                                               double direction[3], int* hit, double point[3], double* first,
                                               double* second)
{
    return base->gu()->ray_through_face(face, instance, origin, direction, hit, point, first, second);
}
