#include "kernel/foundation/local_resolution.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/box3.h"
#include "kernel/foundation/resolution.h"
#include "kernel/topology/primitive.h"

namespace {

// The diagonal of the union of the two primitives' boxes; false when empty.
bool joint_diagonal(TPX_primitive* first, TPX_primitive* second, double& d)
{
    const QV_box3 joint = *first->my_box() + *second->my_box();
    if (!joint.is_valid())
        return false;
    d = joint.diagonal_length();
    return true;
}

} // namespace

QV_resolution& TPX_local_resolution::global_res() const
{
    return *m_world->res;
}

void TPX_local_resolution::save(QV_world* world)
{
    m_world = world;
    const QV_resolution& res = global_res();
    m_resabs = res.resabs();
    m_resnor = res.resnor();
    m_silres = res.surface_normal_res();
}

TPX_local_resolution::TPX_local_resolution(double linear, QV_world* world)
{
    save(world);
    QV_resolution& res = global_res();
    res.resabs(linear);
    res.resnor(m_resnor * linear / m_resabs);
}

TPX_local_resolution::TPX_local_resolution(TPX_primitive* first, TPX_primitive* second, bool flag)
{
    save(first->get_world());
    double d = 0.0;
    if (!joint_diagonal(first, second, d) || m_resabs > d)
        return;
    QV_resolution& res = global_res();
    if (flag)
        res.resabs(d * m_resnor);
    else
        res.resnor(m_resabs / d);
}

TPX_local_resolution::~TPX_local_resolution()
{
    QV_resolution& res = global_res();
    res.resabs(m_resabs);
    res.resnor(m_resnor);
    res.surface_normal_res(m_silres); // clamped to 0.01 as every explicit silres is
}

bool TPX_local_resolution::find_local_resolutions(TPX_primitive* first, TPX_primitive* second, double* linear,
                                                  double* angular)
{
    const QV_resolution& res = *first->get_res();
    double d = 0.0;
    if (!joint_diagonal(first, second, d) || res.resabs() > d)
        return false;
    if (linear)
        *linear = d * res.resnor();
    if (angular)
        *angular = res.resabs() / d;
    return true;
}
