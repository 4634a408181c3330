#include "kernel/proximity/placement.h"

#include "kernel/foundation/box3.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"

namespace {

// The set whose coordinates the primitive is stored in; false for a kind
// that has none.
bool holding_set(const TPX_primitive* primitive, const TPX_instance_set** out)
{
    *out = nullptr;
    if (primitive->am_i_a(TPX_EDGE))
        *out = static_cast<const TPX_edge*>(primitive)->set();
    else if (primitive->am_i_a(TPX_FACE))
        *out = static_cast<const TPX_face*>(primitive)->set();
    else if (primitive->am_i_a(TPX_SET))
        *out = static_cast<const TPX_set*>(primitive);
    else if (primitive->am_i_a(TPX_INSTANCE_SET))
        *out = static_cast<const TPX_instance_set*>(primitive)->set();
    else
        return false;
    return true;
}

} // namespace

bool placement_transform(const TPX_primitive* primitive, const TPX_instance_set* instance, QV_transform3* out)
{
    out->set_identity();
    const TPX_instance_set* holder = nullptr;
    if (!holding_set(primitive, &holder))
        return false;
    if (holder) {
        if (const QV_transform3* own = holder->my_transform(); !QV_transform3::is_identity(own))
            *out = *own;
        if (const QV_transform3* host = holder->frustum_transform(); !QV_transform3::is_identity(host))
            host->apply_inverse(*out);
    }
    const TPX_instance_set* placing = nullptr;
    if (primitive->am_i_a(TPX_SET) || !primitive->am_i_a(TPX_INSTANCE_SET))
        placing = instance;
    else
        placing = static_cast<const TPX_instance_set*>(primitive);
    if (placing) {
        if (const QV_transform3* t = placing->my_transform(); !QV_transform3::is_identity(t))
            t->apply(*out);
    }
    return true;
}

void transform_box(QV_box3* box, const QV_transform3* transform)
{
    if (QV_transform3::is_identity(transform))
        return;
    QV_box3 result;
    for (int corner = 0; corner < 8; ++corner) {
        QV_vec3 p((corner & 1) ? box->max.x : box->min.x, (corner & 2) ? box->max.y : box->min.y,
                  (corner & 4) ? box->max.z : box->min.z);
        transform->apply(p);
        result.extend_box(p);
    }
    *box = result;
}
