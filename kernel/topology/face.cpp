#include "kernel/topology/face.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/freeform_surface.h"
#include "kernel/geometry/surface.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"

#include <algorithm>
#include <vector>

TPX_face::TPX_face(TPX_AG* ag, std::int32_t tag, QV_surface* surface, QV_world* world, TPX_primitive* parent)
    : TPX_primitive(ag, tag, world), m_surface(surface), m_parent(parent)
{
    surface->set_face(this);
    set_hierarchically_analytic(surface->analytic());
}

namespace {

// The arcs of a face leave their edges' chains and are freed with it, so no
// edge keeps an arc of a face that is gone.
template <class Arc> void release_arcs(QV_typed_stack<Arc>& arcs)
{
    Arc* arc = nullptr;
    while (arcs.pop(&arc)) {
        arc->unlink_from_edge();
        TPX_delete(arc);
    }
}

// The compound edges whose pieces the arcs lie along.
template <class Arc> void add_compounds(const QV_typed_stack<Arc>& arcs, std::vector<TPX_edge*>& compounds)
{
    for (std::int32_t i = 0; i < arcs.size(); ++i) {
        Arc* arc = nullptr;
        arcs.examine(&arc, i);
        TPX_edge* compound = arc->edge() ? arc->edge()->parent_edge() : nullptr;
        if (compound && std::find(compounds.begin(), compounds.end(), compound) == compounds.end())
            compounds.push_back(compound);
    }
}

} // namespace

TPX_face::~TPX_face()
{
    // A compound edge keeps its own arc on the face, which the face need not
    // list beside its pieces' arcs: that arc goes with the face too.
    std::vector<TPX_edge*> compounds;
    add_compounds(m_fins, compounds);
    add_compounds(m_props, compounds);
    for (TPX_edge* compound : compounds) {
        while (TPX_sarc* first = compound->first_sarc()) {
            TPX_sarc* own = first;
            while (own->face() != this && own->next() != first)
                own = own->next();
            if (own->face() != this)
                break;
            if (own->kind() == TPX_sarc::fin_kind)
                m_fins.remove(static_cast<TPX_fin*>(own));
            else
                m_props.remove(static_cast<TPX_prop*>(own));
            own->unlink_from_edge();
            TPX_delete(own);
        }
    }
    release_arcs(m_fins);
    release_arcs(m_props);
    TPX_delete(m_surface);
    if (QV_world* world = get_world())
        world->remove_interpenetration_records_of_face(this);
    TPX_delete(m_simplification);
    if (uvbox_set())
        TPX_delete(const_cast<QV_box2*>(m_uvbox));
    TPX_delete(m_data);
    TPX_delete(m_prop_stack_mutex);
    QV_face_table::release(m_table);
}

TPX_face::QV_face_table* TPX_face::establish_qv_table()
{
    if (!m_table)
        m_table = TPX_new<QV_face_table>();
    return m_table;
}

const QV_box2 TPX_face::sbox_unset(999.0, -999.0, 999.0, -999.0, true);

void TPX_face::add_prop(TPX_prop* prop)
{
    init_prop_stack_mutex();
    m_props.push(prop);
}

bool TPX_face::set_simplification_data(int original_type, bool kept_sense)
{
    if (!m_simplification && !(m_simplification = TPX_new<TPX_simplification_data>()))
        return false;
    m_simplification->original_type = original_type;
    m_simplification->kept_sense = kept_sense;
    return true;
}

bool TPX_face::set_uvbox(const QV_box2& box)
{
    if (uvbox_set()) {
        *const_cast<QV_box2*>(m_uvbox) = box;
        return true;
    }
    const QV_box2* copy = TPX_new<QV_box2>(box);
    if (!copy)
        return false;
    m_uvbox = copy;
    return true;
}

namespace {

bool reflecting(const QV_transform3* transform)
{
    return transform && transform->is_reflection();
}

bool analytic_but_not_torus(const QV_surface* surface)
{
    return surface->analytic() && !surface->am_i_a(QV_TORUS);
}

} // namespace

bool TPX_face::change_fin_chirality() const
{
    return analytic_but_not_torus(m_surface) && reflecting(my_transform());
}

bool TPX_face::flip_face_sense() const
{
    return !analytic_but_not_torus(m_surface) && reflecting(my_transform());
}

QV_face_data* TPX_face::provide_qv_data()
{
    TPX_mutex_lock_guard<TPX_mutex> guard(&m_lazy_mutex);
    if (!m_data)
        m_data = TPX_new<QV_face_data>();
    return m_data;
}

void TPX_face::acquire_loops(QV_typed_stack<TPX_outline_loop>& loops)
{
    QV_face_data* data = provide_qv_data();
    if (!data)
        return;
    for (std::int32_t i = data->loops().size() - 1; i >= 0; --i) {
        TPX_outline_loop* loop = nullptr;
        data->loops().examine(&loop, i);
        loops.push(loop);
    }
}

void TPX_face::populate_sils(QV_typed_stack<QV_sil>& sils)
{
    QV_face_data* data = provide_qv_data();
    if (!data)
        return;
    for (std::int32_t i = data->sils().size() - 1; i >= 0; --i) {
        QV_sil* sil = nullptr;
        data->sils().examine(&sil, i);
        sils.push(sil);
    }
}

void TPX_face::set_bit(std::uint32_t mask, bool on)
{
    if (QV_face_data* data = provide_qv_data())
        data->set_bit(mask, on);
}

void TPX_face::set_field(QV_face_data::field_place place, int value)
{
    if (QV_face_data* data = provide_qv_data())
        data->set_field(place, value);
}

void TPX_face::lose_interpenetrations()
{
    if (!m_data)
        return;
    while (m_data->interpenetrations().pop(nullptr)) {
    }
}

void TPX_face::init_prop_stack_mutex()
{
    if (!m_prop_stack_mutex)
        m_prop_stack_mutex = TPX_new<TPX_mutex>();
}

void TPX_face::lock_prop_stack()
{
    if (m_prop_stack_mutex)
        m_prop_stack_mutex->lock();
}

void TPX_face::unlock_prop_stack()
{
    if (m_prop_stack_mutex)
        m_prop_stack_mutex->unlock();
}

QV_geometry* TPX_face::geometry() const
{
    return m_surface;
}

TPX_instance_set* TPX_face::owning_set() const
{
    return m_set;
}

QV_transform3* TPX_face::my_transform() const
{
    return m_set ? m_set->my_transform() : nullptr;
}

QV_transform3* TPX_face::frustum_transform() const
{
    return m_set ? m_set->frustum_transform() : nullptr;
}

void TPX_face::set_field(int shift, int width, int value)
{
    const std::uint32_t mask = ((1u << width) - 1) << shift;
    m_attribs = (m_attribs & ~mask) | ((static_cast<std::uint32_t>(value) << shift) & mask);
}

QV_plane* TPX_planar_face::plane() const
{
    return static_cast<QV_plane*>(surface());
}

QV_cylinder* TPX_cylindrical_face::cylinder() const
{
    return static_cast<QV_cylinder*>(surface());
}

QV_sphere* TPX_spherical_face::sphere() const
{
    return static_cast<QV_sphere*>(surface());
}

QV_cone* TPX_conical_face::cone() const
{
    return static_cast<QV_cone*>(surface());
}

QV_torus* TPX_toroidal_face::torus() const
{
    return static_cast<QV_torus*>(surface());
}

QV_gensurface* TPX_generic_face::gensurface() const
{
    return static_cast<QV_gensurface*>(surface());
}

void TPX_generic_face::lock_uv_box()
{
    surface()->lock_surface_for_bispan();
}

void TPX_generic_face::unlock_uv_box()
{
    surface()->release_surface_for_bispan();
}
