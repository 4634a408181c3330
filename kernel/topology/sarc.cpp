#include "kernel/topology/sarc.h"

#include "kernel/geometry/svec.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc_splits.h"
#include "kernel/topology/sarc_uv_data.h"

TPX_sarc::TPX_sarc(kind_type kind, TPX_face* face, TPX_edge* edge) : m_kind(kind), m_face(face), m_edge(edge)
{
    TPX_sarc* first = edge->first_sarc();
    if (!first) {
        m_next = this;
        edge->set_first_sarc(this);
        return;
    }
    // Joins the chain just before its first arc, so the chain keeps the
    // order in which the arcs were made.
    TPX_sarc* last = first;
    while (last->m_next != first)
        last = last->m_next;
    last->m_next = this;
    m_next = first;
}

void TPX_sarc::unlink_from_edge()
{
    TPX_sarc* before = this;
    while (before->m_next != this)
        before = before->m_next;
    before->m_next = m_next;
    if (m_edge->first_sarc() == this)
        m_edge->set_first_sarc(m_next == this ? nullptr : m_next);
    m_next = this;
}

TPX_sarc* TPX_sarc::next_of_kind(const TPX_sarc* arc, kind_type kind)
{
    if (!arc)
        return nullptr;
    for (TPX_sarc* walk = arc->m_next; walk != arc; walk = walk->m_next)
        if (walk->m_kind == kind)
            return walk;
    return nullptr;
}

TPX_fin::TPX_fin(TPX_face* face, TPX_edge* edge, int sense, int loop_number, int loop_position)
    : TPX_sarc(fin_kind, face, edge), m_sense(sense)
{
    if (loop_number != -1 && loop_position != -1) {
        m_loop_number = loop_number;
        m_loop_position = loop_position;
        m_original_loop_position = loop_position;
    }
}

void TPX_sarc::set_bounds(const QV_cvec& start, const QV_cvec& end)
{
    m_bounds[0] = start;
    m_bounds[1] = end;
    m_bounds_set = true;
}

TPX_fin* TPX_fin::next() const
{
    TPX_sarc* following = TPX_sarc::next();
    return following->kind() == fin_kind ? static_cast<TPX_fin*>(following) : next_fin(following);
}

bool TPX_fin::is_seam() const
{
    const TPX_fin* other = next();
    return other && other != this && other->face() == face();
}

TPX_prop::~TPX_prop()
{
    QV_analysed_table::release(m_analysed_table);
}

TPX_prop::QV_analysed_table* TPX_prop::establish_analysed_table()
{
    if (!m_analysed_table)
        m_analysed_table = TPX_new<QV_analysed_table>();
    return m_analysed_table;
}

void TPX_prop::synchronise_analysed_table(TPX_prop* other)
{
    TPX_synchronise_tables(m_analysed_table, other->establish_analysed_table());
}

TPX_prop* TPX_prop::next() const
{
    TPX_sarc* following = TPX_sarc::next();
    return following->kind() == prop_kind ? static_cast<TPX_prop*>(following) : next_prop(following);
}

bool TPX_sarc::svec_from_cvec(const QV_cvec& point, QV_svec* out) const
{
    out->set(m_face->surface(), point.pvec());
    return out->prepare_derivs(0);
}

const std::int32_t* TPX_sarc::get_segment_types() const
{
    return m_splits ? m_splits->segment_types() : nullptr;
}

std::int32_t TPX_sarc::num_splits() const
{
    return m_splits ? m_splits->num_splits() : 0;
}

bool TPX_sarc::get_sil_cvec(QV_cvec* out, std::int32_t index) const
{
    return m_splits && m_splits->split(out, index);
}

bool TPX_sarc::silsegs_set() const
{
    return m_splits && m_splits->segment_types_set();
}

TPX_sarc::~TPX_sarc()
{
    QV_splits_table::release(m_splits_table);
    TPX_delete(m_uv_data);
}

TPX_sarc::QV_splits_table* TPX_sarc::establish_splits_table()
{
    if (!m_splits_table)
        m_splits_table = TPX_new<QV_splits_table>();
    return m_splits_table;
}

void TPX_sarc::synchronise_splits_table(TPX_sarc* other)
{
    TPX_synchronise_tables(m_splits_table, other->establish_splits_table());
}
