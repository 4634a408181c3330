// The world's side of the model definition: every add reads the entity's
// data from the host through the checked call-backs in a fixed order,
// builds the geometry and the primitive and lists it. A call-back that does
// not answer OK ends the add with nothing created.

#include "kernel/api/demand_unload.h"
#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/interval.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/gencurve.h"
#include "kernel/geometry/res_calculation.h"
#include "kernel/geometry/track.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/compound_edge.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/primitive_description.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"
#include "kernel/topology/vertex.h"

namespace {

// Below this a cone's half-angle sine or cosine cannot describe a cone.
constexpr double singular_value = 1e-20;
// The corrupt flag of an edge whose parameter interval was not found.
constexpr int interval_not_found_flag = 64;

QV_vec3 vec(const double* values)
{
    return QV_vec3(values[0], values[1], values[2]);
}

TPX_OUTCOME frustum_outcome(TPX_F_OUTCOME answer)
{
    return answer == TPX_F_OUTCOME_OK ? TPX_OUTCOME_OK : TPX_OUTCOME_FRUSTUM_ERROR;
}

// Builds a primitive of the class; null when the memory functions fail.
template <class T, class... Args> T* make(Args&&... args)
{
    return TPX_new<T>(std::forward<Args>(args)...);
}

} // namespace

void QV_world::report_primitive_problem(const TPX_primitive& primitive, const char* problem)
{
    report_data_problem((TPX_primitive_description(primitive) + problem).c_str());
}

void QV_world::log_set_change(int counter)
{
    change_log->changed = true;
    change_log->collisions_current = false;
    ++change_log->counts[0];
    ++change_log->counts[counter];
}

TPX_OUTCOME QV_world::add_vertex(TPX_AG* ag, TPX_vertex** out)
{
    *out = nullptr;
    const int tag = new_tag();
    if (tag == 0)
        return TPX_OUTCOME_TOO_MANY_ENTITIES;
    double position[3] = {0.0, 0.0, 0.0};
    if (callback_manager->QV_FQV_vertex_data(application_pointer, ag, position) != TPX_F_OUTCOME_OK)
        return TPX_OUTCOME_FRUSTUM_ERROR;
    TPX_vertex* vertex = make<TPX_vertex>(ag, tag, vec(position), nullptr, TPX_VERTEX_SITE_NONE, this, nullptr);
    if (!vertex)
        return TPX_OUTCOME_ERROR;
    vertex->add_flags(TPX_vertex::from_host_flag);
    vertices.push(vertex);
    *out = vertex;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::add_edge(TPX_AG* ag, TPX_EDGE_TYPE type, bool simplify, TPX_edge** out)
{
    *out = nullptr;
    mark_model_changed();
    if (type == TPX_EDGE_TYPE_UNKNOWN &&
        callback_manager->QV_FQV_edge_type(application_pointer, ag, &type) != TPX_F_OUTCOME_OK)
        return TPX_OUTCOME_FRUSTUM_ERROR;
    const TPX_OUTCOME outcome = add_edge_of_type(ag, type, simplify, out);
    if (outcome == TPX_OUTCOME_OK)
        (*out)->set_tolerant_data_from_frustum();
    return outcome;
}

TPX_OUTCOME QV_world::add_edge_of_type(TPX_AG* ag, TPX_EDGE_TYPE type, bool simplify, TPX_edge** out)
{
    switch (type) {
    case TPX_EDGE_TYPE_LINE:
        return add_line_edge(ag, out);
    case TPX_EDGE_TYPE_CIRCLE:
        return add_circle_edge(ag, out);
    case TPX_EDGE_TYPE_ELLIPSE:
        return add_ellipse_edge(ag, out);
    case TPX_EDGE_TYPE_HELIX:
        return add_helix_edge(ag, out);
    case TPX_EDGE_TYPE_GENERIC:
        return add_generic_edge(ag, simplify, out);
    case TPX_EDGE_TYPE_BSPLINE:
        return add_bspline_edge(ag, simplify, out);
    case TPX_EDGE_TYPE_POLYLINE:
        return add_polyline_edge(ag, out);
    default:
        return TPX_OUTCOME_FRUSTUM_ERROR;
    }
}

TPX_OUTCOME QV_world::add_line_edge(TPX_AG* ag, TPX_edge** out)
{
    const int tag = new_tag();
    if (tag == 0)
        return TPX_OUTCOME_TOO_MANY_ENTITIES;
    double start[3], end[3], point[3], direction[3];
    TPX_OUTCOME outcome = frustum_outcome(callback_manager->QV_FQV_edge_data(application_pointer, ag, start, end));
    if (outcome == TPX_OUTCOME_OK)
        outcome = frustum_outcome(callback_manager->QV_FQV_line_data(application_pointer, ag, point, direction));
    if (outcome != TPX_OUTCOME_OK)
        return outcome;
    QV_line* line = make<QV_line>(this, vec(point), vec(direction));
    if (!line)
        return TPX_OUTCOME_ERROR;
    TPX_edge* edge =
        make<TPX_linear_edge>(ag, tag, line, QV_cvec(line, vec(start)), QV_cvec(line, vec(end)), this, nullptr);
    if (!edge) {
        TPX_delete(line);
        return TPX_OUTCOME_ERROR;
    }
    edges.push(edge);
    *out = edge;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::add_circle_edge(TPX_AG* ag, TPX_edge** out)
{
    const int tag = new_tag();
    if (tag == 0)
        return TPX_OUTCOME_TOO_MANY_ENTITIES;
    double start[3], end[3], centre[3], axis[3], radius = 0.0;
    TPX_OUTCOME outcome = frustum_outcome(callback_manager->QV_FQV_edge_data(application_pointer, ag, start, end));
    if (outcome == TPX_OUTCOME_OK)
        outcome = frustum_outcome(callback_manager->QV_FQV_circle_data(application_pointer, ag, centre, axis, &radius));
    if (outcome != TPX_OUTCOME_OK)
        return outcome;
    // The kernel's circle turns the other way about the host's axis.
    QV_circle* circle =
        make<QV_circle>(this, vec(centre), -vec(axis), QV_unit_vector(vec(start) - vec(centre)), radius);
    if (!circle)
        return TPX_OUTCOME_ERROR;
    QV_cvec start_point(circle, vec(start));
    start_point.t(0.0);
    TPX_edge* edge = make<TPX_circular_edge>(ag, tag, circle, start_point, QV_cvec(circle, vec(end)), this, nullptr);
    if (!edge) {
        TPX_delete(circle);
        return TPX_OUTCOME_ERROR;
    }
    edges.push(edge);
    *out = edge;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::add_ellipse_edge(TPX_AG* ag, TPX_edge** out)
{
    const int tag = new_tag();
    if (tag == 0)
        return TPX_OUTCOME_TOO_MANY_ENTITIES;
    double start[3], end[3], centre[3], axis[3], major[3], major_radius = 0.0, minor_radius = 0.0;
    TPX_OUTCOME outcome = frustum_outcome(callback_manager->QV_FQV_edge_data(application_pointer, ag, start, end));
    if (outcome == TPX_OUTCOME_OK)
        outcome = frustum_outcome(callback_manager->QV_FQV_ellipse_data(application_pointer, ag, centre, axis, major,
                                                                         &major_radius, &minor_radius));
    if (outcome != TPX_OUTCOME_OK)
        return outcome;
    QV_ellipse* ellipse = make<QV_ellipse>(this, vec(centre), vec(axis), vec(major), major_radius, minor_radius);
    if (!ellipse)
        return TPX_OUTCOME_ERROR;
    // The ends take the interval from the start point round to the end
    // point; a failed search leaves them unset and marks the edge.
    QV_cvec start_point(ellipse, vec(start)), end_point(ellipse, vec(end));
    QV_interval interval(res->infinity());
    const bool found = ellipse->parameter_interval(&start_point, &end_point, &interval);
    if (found)
        ellipse->set_bounds(interval.get_min(), interval.get_max());
    TPX_edge* edge = make<TPX_elliptical_edge>(ag, tag, ellipse, start_point, end_point, this, nullptr);
    if (!edge) {
        TPX_delete(ellipse);
        return TPX_OUTCOME_ERROR;
    }
    if (!found)
        edge->set_corrupt(interval_not_found_flag);
    edges.push(edge);
    *out = edge;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::add_helix_edge(TPX_AG* ag, TPX_edge** out)
{
    const int tag = new_tag();
    if (tag == 0)
        return TPX_OUTCOME_TOO_MANY_ENTITIES;
    double start[3], end[3], axis_point[3], axis[3], helix_point[3], pitch = 0.0, taper = 0.0, t0 = 0.0, t1 = 0.0;
    int hand = 0;
    TPX_OUTCOME outcome = frustum_outcome(callback_manager->QV_FQV_edge_data(application_pointer, ag, start, end));
    if (outcome == TPX_OUTCOME_OK)
        outcome = frustum_outcome(callback_manager->QV_FQV_helix_data(application_pointer, ag, axis_point, axis,
                                                                       helix_point, &pitch, &taper, &hand));
    if (outcome == TPX_OUTCOME_OK)
        outcome = frustum_outcome(callback_manager->QV_FQV_edge_parameter_range(application_pointer, ag, &t0, &t1));
    if (outcome != TPX_OUTCOME_OK)
        return outcome;
    // The helix needs a point off its axis: the host's, else an end.
    const QV_ray3 axis_ray(vec(axis_point), QV_unit_vector(vec(axis)));
    const double* reference = nullptr;
    for (const double* candidate : {helix_point, start, end})
        if (!reference && QV_res_calculation::distance_to_vec(axis_ray, vec(candidate)) >= res->resabs())
            reference = candidate;
    if (!reference) {
        report_data_problem("All given points on helix lie on the axis");
        return add_edge(ag, TPX_EDGE_TYPE_GENERIC, true, out);
    }
    QV_helix* helix =
        make<QV_helix>(this, vec(axis_point), vec(axis), vec(reference), hand == 1 ? 1 : -1, pitch, taper);
    if (!helix)
        return TPX_OUTCOME_ERROR;
    QV_cvec start_point(helix, vec(start)), end_point(helix, vec(end));
    QV_interval interval(res->infinity());
    const bool found = helix->parameter_interval(&start_point, &end_point, &interval);
    if (found) {
        const double p0 = interval.get_min(), p1 = interval.get_max();
        helix->set_bounds(p0, p1);
        // The host's edge parameters, linear in the helix's own; a
        // degenerate interval keeps the identity map.
        if (p1 != p0) {
            const double scale = (t1 - t0) / (p1 - p0);
            helix->set_parameter_map(scale, t1 - p1 * scale);
        }
    }
    TPX_edge* edge = make<TPX_helical_edge>(ag, tag, helix, start_point, end_point, this, nullptr);
    if (!edge) {
        TPX_delete(helix);
        return TPX_OUTCOME_ERROR;
    }
    if (!found)
        edge->set_corrupt(interval_not_found_flag);
    edges.push(edge);
    *out = edge;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::add_generic_edge(TPX_AG* ag, bool simplify, TPX_edge** out)
{
    const int tag = new_tag();
    if (tag == 0)
        return TPX_OUTCOME_TOO_MANY_ENTITIES;
    double start[3], end[3], t0 = 0.0, t1 = 0.0;
    TPX_OUTCOME outcome = frustum_outcome(callback_manager->QV_FQV_edge_data(application_pointer, ag, start, end));
    if (outcome == TPX_OUTCOME_OK)
        outcome = frustum_outcome(callback_manager->QV_FQV_edge_parameter_range(application_pointer, ag, &t0, &t1));
    if (outcome != TPX_OUTCOME_OK)
        return outcome;
    QV_gencurve* curve = make<QV_gencurve>(this, t0, t1);
    if (!curve)
        return TPX_OUTCOME_ERROR;
    QV_cvec start_point(curve, vec(start)), end_point(curve, vec(end));
    start_point.t(t0);
    end_point.t(t1);
    TPX_edge* edge = make<TPX_generic_edge>(ag, tag, curve, start_point, end_point, this, nullptr);
    if (!edge) {
        TPX_delete(curve);
        return TPX_OUTCOME_ERROR;
    }
    edges.push(edge);
    if (simplify) {
        simplify_edge(&edge);
        note_curve_simplification();
    }
    *out = edge;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::add_face(TPX_AG* ag, TPX_FACE_TYPE type, TPX_face** out)
{
    *out = nullptr;
    mark_model_changed();
    if (type == TPX_FACE_TYPE_UNKNOWN &&
        callback_manager->QV_FQV_face_type(application_pointer, ag, &type) != TPX_F_OUTCOME_OK)
        return TPX_OUTCOME_FRUSTUM_ERROR;
    switch (type) {
    case TPX_FACE_TYPE_PLANE:
    case TPX_FACE_TYPE_CYLINDER:
    case TPX_FACE_TYPE_SPHERE:
    case TPX_FACE_TYPE_CONE:
    case TPX_FACE_TYPE_TORUS:
        return add_analytic_face(ag, type, out);
    case TPX_FACE_TYPE_BSPLINE:
        return add_bspline_face(ag, out);
    case TPX_FACE_TYPE_FACET:
        return add_facet_face(ag, out);
    case TPX_FACE_TYPE_GENERIC:
        return add_generic_face(ag, out);
    default:
        return TPX_OUTCOME_FRUSTUM_ERROR;
    }
}

TPX_OUTCOME QV_world::add_analytic_face(TPX_AG* ag, TPX_FACE_TYPE type, TPX_face** out)
{
    const int tag = new_tag();
    if (tag == 0)
        return TPX_OUTCOME_TOO_MANY_ENTITIES;
    double point[3], axis[3], radius = 0.0, minor = 0.0, sine = 0.0, cosine = 0.0;
    int flag = 0;
    QV_surface* surface = nullptr;
    TPX_face* face = nullptr;
    const char* problem = nullptr;
    TPX_F_OUTCOME answer = TPX_F_OUTCOME_ERROR;
    switch (type) {
    case TPX_FACE_TYPE_PLANE:
        answer = callback_manager->QV_FQV_plane_data(application_pointer, ag, point, axis);
        if (answer == TPX_F_OUTCOME_OK && (surface = make<QV_plane>(ag, this, vec(point), vec(axis), !vec(axis))))
            face = make<TPX_planar_face>(ag, tag, surface, this, nullptr);
        break;
    case TPX_FACE_TYPE_CYLINDER:
        answer = callback_manager->QV_FQV_cylinder_data(application_pointer, ag, point, axis, &radius);
        if (answer == TPX_F_OUTCOME_OK &&
            (surface = make<QV_cylinder>(ag, this, vec(point), vec(axis), radius, !vec(axis))))
            face = make<TPX_cylindrical_face>(ag, tag, surface, this, nullptr);
        break;
    case TPX_FACE_TYPE_SPHERE: {
        const QV_vec3 z(0.0, 0.0, 1.0);
        answer = callback_manager->QV_FQV_sphere_data(application_pointer, ag, point, &radius);
        if (answer == TPX_F_OUTCOME_OK && (surface = make<QV_sphere>(ag, this, vec(point), radius, z, !z)))
            face = make<TPX_spherical_face>(ag, tag, surface, this, nullptr);
        break;
    }
    case TPX_FACE_TYPE_CONE:
        answer = callback_manager->QV_FQV_cone_data(application_pointer, ag, point, axis, &radius, &sine, &cosine);
        if (answer == TPX_F_OUTCOME_OK &&
            (surface = make<QV_cone>(ag, this, vec(point), radius, vec(axis), sine, cosine, !vec(axis))))
            face = make<TPX_conical_face>(ag, tag, surface, this, nullptr);
        if (sine < singular_value || cosine < singular_value)
            problem = " bad cone half-angle";
        break;
    default:
        answer = callback_manager->QV_FQV_torus_data(application_pointer, ag, point, axis, &radius, &minor, &flag);
        if (answer == TPX_F_OUTCOME_OK &&
            (surface = make<QV_torus>(ag, this, vec(point), vec(axis), radius, minor, !vec(axis), flag != 0)))
            face = make<TPX_toroidal_face>(ag, tag, surface, this, nullptr);
        if (radius > -res->resabs() && radius < res->resabs())
            problem = " bad torus major radius";
        break;
    }
    if (answer != TPX_F_OUTCOME_OK)
        return TPX_OUTCOME_FRUSTUM_ERROR;
    if (!face) {
        TPX_delete(surface);
        return TPX_OUTCOME_ERROR;
    }
    if (problem) {
        face->set_corrupt(TPX_CORRUPT_FACE_DATA);
        report_primitive_problem(*face, problem);
    }
    faces.push(face);
    *out = face;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::new_set(TPX_AG* ag, TPX_set** made)
{
    mark_model_changed();
    const int tag = new_tag();
    if (tag == 0)
        return TPX_OUTCOME_TOO_MANY_ENTITIES;
    *made = make<TPX_set>(ag, tag, this, nullptr);
    return *made ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

TPX_OUTCOME QV_world::add_set(TPX_AG* ag, TPX_set** out)
{
    *out = nullptr;
    TPX_set* set = nullptr;
    if (const TPX_OUTCOME outcome = new_set(ag, &set); outcome != TPX_OUTCOME_OK)
        return outcome;
    sets.push(set);
    instance_sets.push(set);
    collision_pairs_state = 2;
    if (QV_unload_state* state = unload_candidates())
        state->refresh();
    log_set_change(14);
    *out = set;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::add_reference_set(TPX_AG* ag, TPX_set** out)
{
    *out = nullptr;
    TPX_set* set = nullptr;
    if (const TPX_OUTCOME outcome = new_set(ag, &set); outcome != TPX_OUTCOME_OK)
        return outcome;
    set->set_copy_set(set);
    reference_sets.push(set);
    log_set_change(17);
    *out = set;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::add_group(TPX_AG* ag, TPX_set** out)
{
    *out = nullptr;
    TPX_set* group = nullptr;
    if (const TPX_OUTCOME outcome = new_set(ag, &group); outcome != TPX_OUTCOME_OK)
        return outcome;
    group->set_group_flag(true);
    groups.push(group);
    *out = group;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::add_instance_of_set(TPX_AG* ag, TPX_set* reference_set, const double* matrix,
                                          TPX_instance_set** out)
{
    *out = nullptr;
    mark_model_changed();
    const int tag = new_tag();
    if (tag == 0)
        return TPX_OUTCOME_TOO_MANY_ENTITIES;
    QV_transform3 transform;
    if (matrix)
        transform.set_transform(matrix);
    if (!transform.is_rigid(res->resnor()))
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    TPX_instance_set* instance = make<TPX_instance_set>(ag, tag, reference_set, &transform, this, nullptr);
    if (!instance)
        return TPX_OUTCOME_ERROR;
    instance_sets.push(instance);
    if (reference_set->add_instance() == 2 && !reference_set->has_sequestered())
        reference_set->sequester_copy(reference_set);
    reference_set->set_qv_uptodate(false);
    collision_pairs_state = 2;
    if (QV_unload_state* state = unload_candidates())
        state->refresh();
    log_set_change(11);
    *out = instance;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::add_edge_to_face(TPX_edge* edge, TPX_face* face, TPX_EDGE_FACE_SENSE sense, int loop_number,
                                       int loop_position)
{
    invalidate_hidden_line();
    application_data_reported = false;
    TPX_set* set = face->set();
    // A compound edge's pieces lie on the face; the compound edge keeps its
    // own arc, which the face does not list.
    auto* compound = edge->am_i_a(TPX_COMPOUND_EDGE) ? static_cast<TPX_compound_edge*>(edge) : nullptr;
    const std::int32_t pieces = compound ? compound->piece_count() : 0;
    if (sense != TPX_EDGE_FACE_SENSE_INSIDE) {
        // A simplified surface that runs against the host's exchanges sides.
        if (surface_simplification == TPX_SURFACE_SIMPLIFICATION_ON && face->get_simp_reversed())
            sense = sense == TPX_EDGE_FACE_SENSE_LEFT_SIDED    ? TPX_EDGE_FACE_SENSE_RIGHT_SIDED
                    : sense == TPX_EDGE_FACE_SENSE_RIGHT_SIDED ? TPX_EDGE_FACE_SENSE_LEFT_SIDED
                                                               : sense;
        for (std::int32_t i = 0; i < pieces; ++i) {
            if (TPX_fin* fin = make<TPX_fin>(face, compound->piece(i), sense, -1, -1))
                face->add_fin(fin);
            compound->piece(i)->set_set(set);
        }
        TPX_fin* fin = make<TPX_fin>(face, edge, sense, loop_number, loop_position);
        if (fin && pieces == 0)
            face->add_fin(fin);
        if (edge->is_start_tolerant() || edge->is_end_tolerant())
            face->add_flags(TPX_face::tolerant_edges_flag);
    } else {
        if (edge->get_prop(face))
            return TPX_OUTCOME_OK;
        for (std::int32_t i = 0; i < pieces; ++i) {
            if (TPX_prop* prop = make<TPX_prop>(face, compound->piece(i)))
                face->add_prop(prop);
            compound->piece(i)->set_set(set);
        }
        TPX_prop* prop = make<TPX_prop>(face, edge);
        if (prop && pieces == 0)
            face->add_prop(prop);
    }
    edge->set_set(set);
    if (edge->is_hierarchically_analytic())
        return TPX_OUTCOME_OK;
    face->set_hierarchically_analytic(false);
    if (TPX_set* edge_set = edge->set())
        edge_set->set_hierarchically_analytic(false);
    if (!edge->curve()->analytic() && edge->first_fin() && edge->first_fin()->face() == face && set)
        set->count_non_analytic_edge();
    return TPX_OUTCOME_OK;
}
