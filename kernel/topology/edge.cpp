#include "kernel/topology/edge.h"

#include "kernel/api/tpx_enums.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/track.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"

TPX_edge::TPX_edge(TPX_AG* ag, std::int32_t tag, QV_curve* curve, const QV_cvec& start, const QV_cvec& end,
                   QV_world* world, TPX_edge* parent)
    : TPX_primitive(ag, tag, world), m_curve(curve), m_start(start), m_end(end), m_parent(parent)
{
    m_start.curve(curve);
    m_end.curve(curve);
    curve->set_edge(this);
    set_hierarchically_analytic(curve->analytic());
}

TPX_edge::~TPX_edge()
{
    // The edge's arcs leave their faces and are freed with it.
    while (TPX_sarc* arc = m_first_sarc) {
        arc->unlink_from_edge();
        if (arc->kind() == TPX_sarc::fin_kind)
            arc->face()->get_fins().remove(static_cast<TPX_fin*>(arc));
        else
            arc->face()->get_props().remove(static_cast<TPX_prop*>(arc));
        TPX_delete(arc);
    }
    TPX_delete(m_curve);
    TPX_delete(m_simplification);
    TPX_delete(m_data);
    QV_edge_table::release(m_table);
}

QV_geometry* TPX_edge::geometry() const
{
    return m_curve;
}

void TPX_edge::set_start_pvec(const QV_vec3& position)
{
    m_start = QV_cvec(m_curve, position);
}

void TPX_edge::set_end_pvec(const QV_vec3& position)
{
    m_end = QV_cvec(m_curve, position);
}

double TPX_edge::start_t()
{
    if (!m_start.t_is_set())
        m_curve->parameterise_positioned_cvec(m_start);
    return m_start.t();
}

double TPX_edge::end_t()
{
    if (!m_end.t_is_set())
        m_curve->parameterise_positioned_cvec(m_end);
    return m_end.t();
}

TPX_fin* TPX_edge::first_fin() const
{
    if (!m_first_sarc)
        return nullptr;
    if (m_first_sarc->kind() == TPX_sarc::fin_kind)
        return static_cast<TPX_fin*>(m_first_sarc);
    return TPX_fin::next_fin(m_first_sarc);
}

bool TPX_edge::all_hints_hidden() const
{
    const TPX_fin* first = first_fin();
    if (!first)
        return false;
    // The fins form a ring.
    for (const TPX_fin* fin = first; fin; fin = fin->next() == first ? nullptr : fin->next()) {
        // A face without hidden-line data answers the unknown hint.
        const int hint = fin->face()->visibility_hint();
        if (hint != TPX_FACE_VISIBILITY_HINT_HIDDEN_INTERIOR && hint != TPX_FACE_VISIBILITY_HINT_HIDDEN)
            return false;
    }
    return true;
}

TPX_prop* TPX_edge::first_prop() const
{
    if (!m_first_sarc)
        return nullptr;
    if (m_first_sarc->kind() == TPX_sarc::prop_kind)
        return static_cast<TPX_prop*>(m_first_sarc);
    return TPX_prop::next_prop(m_first_sarc);
}

namespace {

TPX_sarc* arc_on_face(TPX_sarc* first, const TPX_face* face, TPX_sarc::kind_type kind)
{
    TPX_sarc* arc = first;
    if (!arc)
        return nullptr;
    do {
        if (arc->kind() == kind && arc->face() == face)
            return arc;
        arc = arc->next();
    } while (arc != first);
    return nullptr;
}

} // namespace

TPX_fin* TPX_edge::get_fin(const TPX_face* face) const
{
    return static_cast<TPX_fin*>(arc_on_face(m_first_sarc, face, TPX_sarc::fin_kind));
}

TPX_prop* TPX_edge::get_prop(const TPX_face* face) const
{
    return static_cast<TPX_prop*>(arc_on_face(m_first_sarc, face, TPX_sarc::prop_kind));
}

TPX_instance_set* TPX_edge::owning_set() const
{
    return m_set;
}

QV_transform3* TPX_edge::my_transform() const
{
    return m_set ? m_set->my_transform() : nullptr;
}

QV_transform3* TPX_edge::frustum_transform() const
{
    return m_set ? m_set->frustum_transform() : nullptr;
}

void TPX_edge::set_field(int shift, int width, int value)
{
    const std::uint32_t mask = ((1u << width) - 1) << shift;
    m_logicals = (m_logicals & ~mask) | ((static_cast<std::uint32_t>(value) << shift) & mask);
}

QV_line* TPX_linear_edge::line() const
{
    return static_cast<QV_line*>(curve());
}

QV_circle* TPX_circular_edge::circle() const
{
    return static_cast<QV_circle*>(curve());
}

QV_ellipse* TPX_elliptical_edge::ellipse() const
{
    return static_cast<QV_ellipse*>(curve());
}

QV_track* TPX_generic_edge::track() const
{
    return static_cast<QV_track*>(curve());
}

void TPX_generic_edge::set(QV_track* track, const QV_cvec& start, const QV_cvec& end)
{
    replace_curve(track, start, end);
}

void TPX_edge::replace_curve(QV_curve* curve, const QV_cvec& start, const QV_cvec& end)
{
    TPX_delete(m_curve);
    m_curve = curve;
    if (curve)
        curve->set_edge(this);
    m_start = start;
    m_end = end;
}

bool TPX_edge::set_simplification_data(int original_type, bool kept_sense)
{
    if (!m_simplification && !(m_simplification = TPX_new<TPX_simplification_data>()))
        return false;
    m_simplification->original_type = original_type;
    m_simplification->kept_sense = kept_sense;
    return true;
}

QV_edge_data* TPX_edge::provide_qv_data()
{
    if (!m_data)
        m_data = TPX_new<QV_edge_data>(get_res());
    return m_data;
}

QV_enter_leave* TPX_edge::provide(QV_edge_data::record kind)
{
    QV_edge_data* data = provide_qv_data();
    return data ? data->provide(kind) : nullptr;
}

QV_enter_leave* TPX_edge::retrieve_local_outline_data(const TPX_instance_set* instance) const
{
    const QV_edge_data* data = retrieve_stored_qv_data(instance);
    return data ? data->get(QV_edge_data::local_outline) : nullptr;
}

void TPX_edge::erase_face_outline_splits()
{
    if (m_data)
        m_data->erase_face_outline_splits();
}

bool TPX_edge::is_fully_self_occluded() const
{
    const QV_enter_leave* self_occluded = retrieve_self_occluded_data();
    return self_occluded && self_occluded->is_false();
}

void TPX_edge::set_suppressed(int answer)
{
    if (QV_edge_data* data = provide_qv_data())
        data->set_suppressed(answer);
}

void TPX_edge::set_voi_computable(int answer)
{
    if (QV_edge_data* data = provide_qv_data())
        data->set_voi_computable(answer);
}

QV_enter_leave* TPX_edge::get_hidden_data()
{
    QV_edge_data* data = provide_qv_data();
    return data ? &data->hidden() : nullptr;
}

QV_stitch_data* TPX_edge::get_stitch_data()
{
    QV_edge_data* data = provide_qv_data();
    return data ? data->provide_stitch() : nullptr;
}

std::int32_t TPX_edge::get_stitch_min()
{
    const QV_stitch_data* stitch = get_stitch_data();
    return stitch ? stitch->second : 0;
}

bool TPX_edge::add_face_outline_split(const QV_cvec& point)
{
    QV_edge_data* data = provide_qv_data();
    return data && data->add_face_outline_split(point);
}

QV_helix* TPX_helical_edge::helix() const
{
    return static_cast<QV_helix*>(curve());
}

TPX_edge::QV_edge_table* TPX_edge::establish_qv_table()
{
    if (!m_table)
        m_table = TPX_new<QV_edge_table>();
    return m_table;
}

QV_edge_data* TPX_edge::provide_qv_data_for_instance(const TPX_instance_set* instance)
{
    QV_edge_table* table = establish_qv_table();
    if (!table)
        return nullptr;
    if (QV_edge_data* data = table->look(instance))
        return data;
    auto* data = TPX_new<QV_edge_data>(get_res());
    if (data && !table->insert(instance, data)) {
        TPX_delete(data);
        data = nullptr;
    }
    return data;
}
