// The world's mesh checks: the face named (or the one examined last) is
// checked by the world's checker, whose findings accumulate.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/diagnostics/mesh_checker.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/topology/face.h"

TPX_OUTCOME QV_world::check_mesh(TPX_NODE* node, TPX_DEB_MESH_CHECKING_INFO* info, int checks)
{
    if (!mesh_check_results)
        mesh_check_results = TPX_new<TPX_mesh_checker>();
    if (!mesh_check_results || !info)
        return TPX_OUTCOME_ERROR;
    if (!node)
        node = mesh_check_results->last_node;
    if (!node)
        return TPX_OUTCOME_ERROR;
    const TPX_primitive* primitive = TPX_cast_TPX_primitive(node);
    if (!primitive || !primitive->am_i_a(TPX_FACE))
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    const auto* face = static_cast<const TPX_face*>(primitive);
    mesh_check_results->last_node = node;
    return mesh_check_results->check(*face, *info, checks) ? TPX_OUTCOME_OK : TPX_OUTCOME_NOT_COMPUTED;
}

TPX_OUTCOME QV_world::enquire_mesh_results(TPX_NODE*, TPX_DEB_MESH_CHECKING_DATA* data)
{
    if (!mesh_check_results || !data)
        return TPX_OUTCOME_ERROR;
    mesh_check_results->results(*data);
    return TPX_OUTCOME_OK;
}
