// Suppression of an edge in a view: the host may ask that an edge be left
// out of the hidden-line output unless it is an outline of its part.

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_enums.h"
#include "kernel/foundation/geometry_base.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"

int TPX_edge::host_suppression() const
{
    const int answer = is_app_suppressed();
    if (answer == QV_UNKNOWN && m_parent)
        return m_parent->is_app_suppressed();
    return answer;
}

bool TPX_edge::ask_host_suppression(TPX_AG* geometry)
{
    // An unregistered function leaves the flag at 0: not suppressed.
    int flag = 0;
    QV_world* world = get_world();
    if (world && world->callback_manager)
        world->callback_manager->QV_FQV_edge_suppress(world->application_pointer, geometry, &flag);
    const int answer = flag != 0 ? QV_YES : QV_NO;
    set_app_suppressed(answer);
    if (m_parent)
        m_parent->set_app_suppressed(answer);
    return answer == QV_YES;
}

bool TPX_edge::outline_everywhere() const
{
    // A silhouette traces where its face turns away: an outline throughout.
    if (m_first_sil)
        return true;
    // A face used as a prop on both sides.
    if (const TPX_prop* prop = first_prop())
        return prop->next() != prop;
    const TPX_fin* first = first_fin();
    if (!first)
        return true;
    for (const TPX_fin* fin = first;;) {
        if (fin->face()->visibility_status() == TPX_FACE_VISIBILITY_STATUS_TRANSPARENT)
            return true;
        fin = fin->next();
        if (fin == first)
            break;
    }
    // Where the faces turn which way along the edge is known only from the
    // silhouette segments of its fins, which are not computed yet: such an
    // edge is taken to be an outline nowhere.
    return false;
}

bool TPX_edge::is_suppressed(const QV_view& /*view: for the outline pieces, not computed yet*/)
{
    const int host = host_suppression();
    const int in_view = is_suppressed();
    if (host == QV_NO)
        return false;
    if (host == QV_YES && in_view == QV_YES)
        return true;
    if (in_view == QV_NO)
        return false;
    bool wanted = host == QV_YES;
    if (host == QV_UNKNOWN) {
        // The host is asked about the compound edge of a child edge.
        TPX_AG* geometry = m_parent ? m_parent->get_ap() : get_ap();
        if (!geometry || is_interpenetration_edge()) {
            set_app_suppressed(QV_NO);
            return false;
        }
        wanted = ask_host_suppression(geometry);
    }
    // The world keeps no regional faces yet, so only an outline lifts the
    // suppression. The outline found here covers the whole edge, so merging
    // it into the local outline list would change nothing.
    const bool suppressed = wanted && !outline_everywhere();
    if (m_data)
        m_data->set_suppressed(suppressed ? QV_YES : QV_NO);
    return suppressed;
}
