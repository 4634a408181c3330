// The uv data of a surface arc: where the arc runs in the parameter space of
// a surface that the host evaluates, asked of the host once per arc.

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_enums.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/svec.h"
#include "kernel/geometry/surface.h"
#include "kernel/topology/compound_edge.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/sarc_uv_data.h"

#include <cmath>
#include <utility>

namespace {

// The kind the host's hint gives; without a hint, an arc whose ends share
// u (v) within the parametric tolerance runs along that constant.
void decide_kind(QV_sarc_uv_data& data, int hint, double tolerance)
{
    if (hint == QV_sarc_uv_data::u_constant || hint == QV_sarc_uv_data::v_constant) {
        data.kind = hint;
        return;
    }
    if (hint != TPX_F_ISOPAR_TYPE_UNKNOWN)
        return;
    if (std::fabs(data.end_u - data.start_u) < tolerance)
        data.kind = QV_sarc_uv_data::u_constant;
    else if (std::fabs(data.end_v - data.start_v) < tolerance)
        data.kind = QV_sarc_uv_data::v_constant;
}

// Sets a given surface point to (u, v) when it is not there already.
void agree(QV_svec* point, QV_surface* surface, double u, double v, double tolerance)
{
    if (!point)
        return;
    if (point->uv_are_set() && std::fabs(point->u() - u) <= tolerance && std::fabs(point->v() - v) <= tolerance)
        return;
    point->set(surface, u, v);
}

} // namespace

QV_sarc_uv_data* TPX_sarc::set_uv_data(QV_svec* start, QV_svec* end)
{
    if (m_edge->parent_edge())
        return set_uv_data_from_parent(start, end);
    const TPX_mutex_lock_guard<TPX_mutex> guard(&m_mutex);
    if (m_uv_data_tried)
        return m_uv_data;
    m_uv_data_tried = true;
    QV_surface* surface = m_face->surface();
    QV_world* world = m_face->get_world();
    if (!surface || !surface->am_i_a(QV_FREEFORM_SURFACE) || !world || !world->callback_manager)
        return nullptr;
    QV_FQV_manager& host = *world->callback_manager;
    // Only the host's description is used: working the ends out from the
    // geometry, needed for seams and where the host cannot answer, waits for
    // the parameterisation of host-evaluated surfaces.
    double ends[4] = {};
    TPX_F_ISOPAR_TYPE hint = TPX_F_ISOPAR_TYPE_UNKNOWN;
    if (is_seam() || host.QV_FQV_generic_surface_parameters_of_curve(world->application_pointer, m_face->get_ap(),
                                                                      m_edge->get_ap(), ends,
                                                                      &hint) != TPX_F_OUTCOME_OK)
        return nullptr;
    double box[4];
    if (host.QV_FQV_face_edge_uvbox(world->application_pointer, m_face->get_ap(), m_edge->get_ap(), box) ==
        TPX_F_OUTCOME_OK) {
        if (box[0] > box[2])
            std::swap(box[0], box[2]);
        if (box[1] > box[3])
            std::swap(box[1], box[3]);
    } else {
        box[0] = box[1] = 1.0;
        box[2] = box[3] = -1.0;
    }
    m_uv_data = TPX_new<QV_sarc_uv_data>(ends[0], ends[1], ends[2], ends[3], box);
    if (!m_uv_data)
        return nullptr;
    const double tolerance = world->res->resnor();
    decide_kind(*m_uv_data, hint, tolerance);
    agree(start, surface, m_uv_data->start_u, m_uv_data->start_v, tolerance);
    agree(end, surface, m_uv_data->end_u, m_uv_data->end_v, tolerance);
    return m_uv_data;
}

QV_sarc_uv_data* TPX_sarc::set_uv_data_from_parent(QV_svec* start, QV_svec* end)
{
    TPX_edge* parent = m_edge->parent_edge();
    auto* face = static_cast<TPX_face*>(m_face->original_primitive());
    TPX_sarc* whole_arc = nullptr;
    if (m_kind == fin_kind)
        whole_arc = parent->get_fin(face);
    else if (m_kind == prop_kind)
        whole_arc = parent->get_prop(face);
    if (!whole_arc)
        return nullptr;
    const TPX_mutex_lock_guard<TPX_mutex> guard(&whole_arc->m_mutex);
    if (m_uv_data_tried)
        return m_uv_data;
    m_uv_data_tried = true;
    const QV_sarc_uv_data* whole = whole_arc->get_uv_data();
    if (!whole || !parent->am_i_a(TPX_COMPOUND_EDGE))
        return nullptr;
    const auto* compound = static_cast<const TPX_compound_edge*>(parent);
    std::int32_t index = 0;
    while (index < compound->piece_count() && compound->piece(index) != m_edge)
        ++index;
    if (index == compound->piece_count())
        return nullptr;
    // The compound edge's own ends where the piece shares them; the host
    // places the piece's inner ends on the surface.
    QV_world* world = m_face->get_world();
    auto inner = [&](const QV_cvec& point, double& u, double& v) {
        QV_vec3 position = point.pvec();
        return world && world->callback_manager &&
               world->callback_manager->QV_FQV_generic_surface_parameters_of_point(
                   world->application_pointer, m_face->get_ap(), &position.x, &u, &v) == TPX_F_OUTCOME_OK;
    };
    double ends[4] = {whole->start_u, whole->start_v, whole->end_u, whole->end_v};
    if (index > 0 && !inner(m_edge->local_start_cvec(), ends[0], ends[1]))
        return nullptr;
    if (index + 1 < compound->piece_count() && !inner(m_edge->local_end_cvec(), ends[2], ends[3]))
        return nullptr;
    const double no_box[4] = {1.0, 1.0, -1.0, -1.0};
    m_uv_data = TPX_new<QV_sarc_uv_data>(ends[0], ends[1], ends[2], ends[3], no_box);
    if (!m_uv_data)
        return nullptr;
    const double tolerance = world->res->resnor();
    decide_kind(*m_uv_data, whole->kind == QV_sarc_uv_data::undecided ? TPX_F_ISOPAR_TYPE_UNKNOWN : whole->kind,
                tolerance);
    agree(start, m_face->surface(), m_uv_data->start_u, m_uv_data->start_v, tolerance);
    agree(end, m_face->surface(), m_uv_data->end_u, m_uv_data->end_v, tolerance);
    return m_uv_data;
}

void TPX_sarc::isopar_data(QV_isopar* out) const
{
    *out = QV_isopar();
    if (!m_uv_data)
        return;
    if (m_uv_data->kind == QV_sarc_uv_data::u_constant) {
        out->kind = QV_isopar::constant_u;
        out->value = m_uv_data->start_u;
    } else if (m_uv_data->kind == QV_sarc_uv_data::v_constant) {
        out->kind = QV_isopar::constant_v;
        out->value = m_uv_data->start_v;
    }
}

bool TPX_sarc::can_map()
{
    const QV_sarc_uv_data* data = get_uv_data();
    return data && data->can_map;
}

bool TPX_sarc::isopar_alignment()
{
    const QV_sarc_uv_data* data = get_uv_data();
    return !data || data->alignment;
}

const double* TPX_sarc::uvbox()
{
    const QV_sarc_uv_data* data = get_uv_data();
    return data && data->has_box() ? data->uvbox : nullptr;
}

bool TPX_sarc::is_u_constant(double* u)
{
    const QV_sarc_uv_data* data = get_uv_data();
    if (!data || data->kind != QV_sarc_uv_data::u_constant)
        return false;
    if (u)
        *u = data->start_u;
    return true;
}

bool TPX_sarc::is_v_constant(double* v)
{
    const QV_sarc_uv_data* data = get_uv_data();
    if (!data || data->kind != QV_sarc_uv_data::v_constant)
        return false;
    if (v)
        *v = data->start_v;
    return true;
}
