#include "kernel/proximity/lnk_interface.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/transform3.h"
#include "kernel/proximity/collision_info.h"
#include "kernel/topology/instance_set.h"

namespace {

// The world's 4 x 4 row-by-row form of an API transform.
void full_matrix(const double transform[4][3], double* out)
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            out[4 * r + c] = transform[r][c];
        out[4 * r + 3] = transform[3][r];
    }
    out[12] = out[13] = out[14] = 0.0;
    out[15] = 1.0;
}

bool rigid(const double transform[4][3], const QV_world& world, double* matrix)
{
    full_matrix(transform, matrix);
    QV_transform3 t;
    t.set_transform(matrix);
    return t.is_rigid(world.res->resnor());
}

} // namespace

TPX_LNK_interface::~TPX_LNK_interface()
{
    for (saved_placement& saved : m_saved)
        TPX_delete(saved.transform);
    TPX_delete(m_initial);
}

TPX_OUTCOME TPX_LNK_interface::save_transforms(TPX_instance_set* instance)
{
    const QV_transform3* placement = instance->my_transform();
    QV_transform3* copy = placement ? TPX_new<QV_transform3>(*placement) : nullptr;
    for (saved_placement& saved : m_saved)
        if (saved.instance == instance) {
            TPX_delete(saved.transform);
            saved.transform = copy;
            return TPX_OUTCOME_OK;
        }
    m_saved.push_back({instance, copy});
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_LNK_interface::restore_transforms(TPX_instance_set* instance, const double transform[4][3])
{
    double matrix[16];
    if (!rigid(transform, *m_world, matrix))
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    for (const saved_placement& saved : m_saved)
        if (saved.instance == instance) {
            double values[16];
            (saved.transform ? *saved.transform : QV_transform3()).output(values);
            return m_world->transform_instance(instance, values);
        }
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_LNK_interface::transform_instance(TPX_instance_set* instance, const double transform[4][3])
{
    double matrix[16];
    if (!rigid(transform, *m_world, matrix))
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    return m_world->transform_instance(instance, matrix);
}

TPX_LNK_interface* QV_world::get_lnk()
{
    if (!lnk_interface)
        lnk_interface = TPX_new<TPX_LNK_interface>(this);
    return lnk_interface;
}
