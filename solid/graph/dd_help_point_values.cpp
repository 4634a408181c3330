// The current values of the dimension-end help-point records, their
// setters, their undo states, the internal form the host may ask for, and
// the records made from a help point.

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dd_help_point.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/help_parameter.h"
#include "solid/graph/help_point.h"

namespace {

// The surface position at (u, v); NaN coordinates when nothing is written.
KSV3_vec_3d surface_position(const KSV3_geometry* surface, double u, double v)
{
    KSV3_vec_3d p;
    if (surface != nullptr)
        surface->uv_evaluator(u, v, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                              KSV3_DS_NO_DISCONTINUITY, true, true);
    return p;
}

// The centre of a torus or cone.
KSV3_vec_3d surface_centre(const KSV3_geometry& g)
{
    return g.identify() == KSV3_GT_CONE ? g.cone_centre() : g.torus_centre();
}

} // namespace

// Help vector.

KSV3_vec_3d KSV3_dd_help_vector::current_point() const
{
    return m_base + undoable_offset().offset(globals());
}

KSV3_vec_3d KSV3_dd_help_vector::current_vector() const
{
    return current_point();
}

void KSV3_dd_help_vector::move_point(const KSV3_vec_3d& p, const KSV3_geometry* g)
{
    KSV3_vec_3d local = p;
    if (g != nullptr)
        g->transform().inverse().apply(local);
    undoable_offset().concatenate_offset(globals(), local - current_point());
}

void KSV3_dd_help_vector::set_vector(const KSV3_vec_3d& p, const KSV3_geometry* g)
{
    move_point(p, g);
}

void KSV3_dd_help_vector::set_from(const KSV3_help_point& other, const KSV3_geometry* g)
{
    move_point(other.vector(), g);
}

void KSV3_dd_help_vector::take_base_values(const KSV3_help_point& help)
{
    m_base = help.vector();
}

// Help parameter.

double KSV3_dd_help_parameter::current_t() const
{
    return m_base + undoable_offset().offset(globals());
}

bool KSV3_dd_help_parameter::current_parameter(double* t) const
{
    *t = current_t();
    return true;
}

KSV3_vec_3d KSV3_dd_help_parameter::current_vector() const
{
    KSV3_vec_3d p;
    if (m_curve != nullptr)
        m_curve->curve_evaluator(current_t(), &p, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 KSV3_DS_NO_DISCONTINUITY);
    return p;
}

void KSV3_dd_help_parameter::move_parameter(double x)
{
    if (m_curve != nullptr) {
        double low = 0.0;
        double high = 0.0;
        const KSV3_parametric_type kind = m_curve->parametric_limits(&low, &high);
        if (curve_length_refs() <= 0 || kind == KSV3_PARAMETRIC_BOUNDED)
            x = m_curve->parameter_map_into_range(x);
    }
    undoable_offset().concatenate_offset(globals(), x - current_t());
}

void KSV3_dd_help_parameter::set_parameter(double x)
{
    if (parameter_locked(0))
        return;
    move_parameter(x);
}

double KSV3_dd_help_parameter::parameter_of(const KSV3_vec_3d& p) const
{
    double t = current_t();
    if (m_curve != nullptr)
        m_curve->parameter_of_point(p, &t);
    return t;
}

void KSV3_dd_help_parameter::set_from(const KSV3_help_point& other, const KSV3_geometry*)
{
    move_parameter(other.parameter());
}

void KSV3_dd_help_parameter::take_base_values(const KSV3_help_point& help)
{
    m_base = help.parameter();
}

// Parameter vector and circle help point.

void KSV3_dd_parameter_vector::set_vector(const KSV3_vec_3d& p, const KSV3_geometry*)
{
    set_parameter(parameter_of(p));
}

void KSV3_dd_parameter_vector::set_from(const KSV3_help_point& other, const KSV3_geometry*)
{
    set_parameter(parameter_of(other.vector()));
}

void KSV3_dd_parameter_vector::take_base_values(const KSV3_help_point& help)
{
    KSV3_dd_help_parameter::take_base_values(help);
    m_internal_point = help.vector();
}

void KSV3_dd_parameter_vector::take_internal_form()
{
    set_internal_point(m_internal_point);
}

void KSV3_dd_circle_help_point::take_internal_form()
{
    const KSV3_vec_3d* chosen = &m_reference[0];
    if (m_recorded != nullptr && geometry() != nullptr) {
        const KSV3_cir_3d now(geometry());
        const auto& recorded = static_cast<const KSV3_cir_3d&>(*m_recorded);
        const bool moved = !now.coincident(globals(), recorded, KSV3_current_accuracy(), nullptr);
        if (moved && now.coincident(globals(), m_reference[1], KSV3_current_accuracy(), nullptr))
            chosen = &m_reference[1];
    }
    set_internal_point(*chosen);
}

// Sweep help: the vector part first, then the parameter.

void KSV3_dd_sweep_help::set_from(const KSV3_help_point& other, const KSV3_geometry*)
{
    point_offset().concatenate_offset(globals(), other.vector() - current_point());
    move_parameter(other.parameter());
}

void KSV3_dd_sweep_help::take_base_values(const KSV3_help_point& help)
{
    KSV3_dd_help_vector::take_base_values(help);
    KSV3_dd_help_parameter::take_base_values(help);
}

void KSV3_dd_sweep_help::use_dynamic_undo()
{
    KSV3_dd_help_vector::use_dynamic_undo();
    KSV3_dd_help_parameter::use_dynamic_undo();
}

void KSV3_dd_sweep_help::toggle_with_start()
{
    KSV3_dd_help_vector::toggle_with_start();
    KSV3_dd_help_parameter::toggle_with_start();
}

void KSV3_dd_sweep_help::toggle_with_inter()
{
    KSV3_dd_help_vector::toggle_with_inter();
    KSV3_dd_help_parameter::toggle_with_inter();
}

void KSV3_dd_sweep_help::store_pre_snap_position()
{
    KSV3_dd_help_parameter::store_pre_snap_position();
    KSV3_dd_help_vector::store_pre_snap_position();
}

void KSV3_dd_sweep_help::impose_pre_snap_position()
{
    KSV3_dd_help_parameter::impose_pre_snap_position();
    KSV3_dd_help_vector::impose_pre_snap_position();
}

void KSV3_dd_sweep_help::set_inter_from_current()
{
    KSV3_dd_help_vector::set_inter_from_current();
    KSV3_dd_help_parameter::set_inter_from_current();
}

void KSV3_dd_sweep_help::set_at_identity()
{
    KSV3_dd_help_vector::set_at_identity();
    KSV3_dd_help_parameter::set_at_identity();
}

void KSV3_dd_sweep_help::reset_all_transforms()
{
    KSV3_dd_help_vector::reset_all_transforms();
    KSV3_dd_help_parameter::reset_all_transforms();
}

// Uv help: u, then v.

KSV3_vec_3d KSV3_dd_uv_help::current_vector() const
{
    double u = 0.0;
    double v = 0.0;
    own_uv(&u, &v);
    return surface_position(m_surface, u, v);
}

bool KSV3_dd_uv_help::current_uv_parameters(double* u, double* v, const KSV3_geometry*) const
{
    own_uv(u, v);
    return true;
}

void KSV3_dd_uv_help::set_from(const KSV3_help_point& other, const KSV3_geometry*)
{
    double other_u = 0.0;
    double other_v = 0.0;
    other.uv_parameters(&other_u, &other_v);
    // The uv setter keeps each locked parameter and maps both into range.
    set_uv_values(other_u, other_v, other.parametric());
}

void KSV3_dd_uv_help::take_base_values(const KSV3_help_point& help)
{
    help.uv_parameters(&m_base_u, &m_base_v);
}

void KSV3_dd_uv_help::use_dynamic_undo()
{
    m_u.use_dynamic_undo();
    m_v.use_dynamic_undo();
}

void KSV3_dd_uv_help::toggle_with_start()
{
    m_u.toggle_with_start(globals());
    m_v.toggle_with_start(globals());
}

void KSV3_dd_uv_help::toggle_with_inter()
{
    m_u.toggle_with_inter(globals());
    m_v.toggle_with_inter(globals());
}

void KSV3_dd_uv_help::store_pre_snap_position()
{
    m_u.store_pre_snap_position(globals());
    m_v.store_pre_snap_position(globals());
}

void KSV3_dd_uv_help::impose_pre_snap_position()
{
    m_u.impose_pre_snap_position(globals());
    m_v.impose_pre_snap_position(globals());
}

void KSV3_dd_uv_help::set_inter_from_current()
{
    m_u.set_inter_from_current(globals());
    m_v.set_inter_from_current(globals());
}

void KSV3_dd_uv_help::set_at_identity()
{
    m_u.set_at_identity(globals());
    m_v.set_at_identity(globals());
}

void KSV3_dd_uv_help::reset_all_transforms()
{
    m_u.reset_all();
    m_v.reset_all();
}

// Uv vector help.

KSV3_vec_3d KSV3_dd_help_uv_vector::current_vector() const
{
    double u = 0.0;
    double v = 0.0;
    own_uv(&u, &v);
    return surface_position(geometry(), u, v);
}

bool KSV3_dd_help_uv_vector::current_uv_parameters(double* u, double* v, const KSV3_geometry* frame) const
{
    own_uv(u, v);
    const KSV3_geometry* surface = geometry();
    if (frame != nullptr && surface != nullptr && !KSV3_same_parametric(frame, surface))
        *v = surface->inverse_convert_axis_parameter(*v, frame->x_axis(), frame->y_axis());
    return true;
}

void KSV3_dd_help_uv_vector::set_vector(const KSV3_vec_3d& p, const KSV3_geometry* g)
{
    KSV3_geometry* surface = geometry();
    if (surface == nullptr)
        return;
    KSV3_vec_3d local = p;
    if (g != nullptr && !KSV3_same_parametric(g, surface)) {
        KSV3_transform_3d carry;
        KSV3_find_transform(globals(), &carry, surface_centre(*g), g->direction(), surface_centre(*surface),
                            surface->direction());
        carry.apply(local);
    }
    double u = 0.0;
    double v = 0.0;
    own_uv(&u, &v);
    double found_u = u;
    double found_v = v;
    const bool found = surface->parameters_of_point(local, &found_u, &found_v);
    set_uv_values(found_u, found ? found_v : v, nullptr);
}

void KSV3_dd_help_uv_vector::set_from(const KSV3_help_point& other, const KSV3_geometry* g)
{
    set_vector(other.vector(), g);
    if (!other.has_uv_parameters())
        return;
    double other_u = 0.0;
    double other_v = 0.0;
    other.uv_parameters(&other_u, &other_v);
    set_uv_values(other_u, other_v, other.parametric());
}

void KSV3_dd_help_uv_vector::take_internal_form()
{
    KSV3_geometry* surface = geometry();
    if (m_recorded == nullptr || surface == nullptr)
        return;
    const KSV3_vec_3d* chosen = &m_reference[0];
    const KSV3_current_accuracy accuracy;
    if (m_recorded->type() == KSV3_GT_CONE) {
        const KSV3_con_3d now(surface);
        if (!now.coincident(globals(), static_cast<const KSV3_con_3d&>(*m_recorded), accuracy, nullptr) &&
            now.coincident(globals(), m_reference[1], accuracy, nullptr))
            chosen = &m_reference[1];
    } else {
        const KSV3_tor_3d now(surface);
        if (!now.coincident(globals(), static_cast<const KSV3_tor_3d&>(*m_recorded), accuracy, nullptr) &&
            now.coincident(globals(), m_reference[1], accuracy, nullptr))
            chosen = &m_reference[1];
    }
    set_internal_point(*chosen);
}

// Spin help.

void KSV3_dd_spin_help::take_base_values(const KSV3_help_point& help)
{
    KSV3_dd_uv_help::take_base_values(help);
    set_base_point(help.vector());
}

void KSV3_dd_spin_help::store_pre_snap_position()
{
    KSV3_dd_uv_help::store_pre_snap_position();
    KSV3_dd_help_vector::store_pre_snap_position();
}

void KSV3_dd_spin_help::impose_pre_snap_position()
{
    KSV3_dd_uv_help::impose_pre_snap_position();
    KSV3_dd_help_vector::impose_pre_snap_position();
}

void KSV3_dd_spin_help::reset_all_transforms()
{
    KSV3_dd_uv_help::reset_all_transforms();
    KSV3_dd_help_vector::reset_all_transforms();
}

std::unique_ptr<KSV3_dd_help_point> KSV3_new_dd_help_point(KSV3_g3_globals* globals, KSV3_geometry* geometry,
                                                           KSV3_geometry_type type, const KSV3_help_point& help)
{
    std::unique_ptr<KSV3_dd_help_point> record = KSV3_new_dd_help_point(globals, geometry, type);
    if (record == nullptr)
        return record;
    if (help.unmapped() && record->curve_length_refs() == 0)
        record->add_curve_length_ref();
    record->take_base_values(help);
    return record;
}
