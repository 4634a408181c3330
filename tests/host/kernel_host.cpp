#include "host/kernel_host.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>

namespace host {

namespace {

void copy(const point3& p, double* out)
{
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
}

TPX_EDGE_TYPE edge_type_of(const kernel_edge& edge)
{
    switch (edge.kind) {
    case kernel_edge_kind::ellipse:
        return TPX_EDGE_TYPE_ELLIPSE;
    case kernel_edge_kind::helix:
        return TPX_EDGE_TYPE_HELIX;
    case kernel_edge_kind::generic:
        return TPX_EDGE_TYPE_GENERIC;
    case kernel_edge_kind::bspline:
        return TPX_EDGE_TYPE_BSPLINE;
    case kernel_edge_kind::polyline:
        return TPX_EDGE_TYPE_POLYLINE;
    default:
        return TPX_EDGE_TYPE_LINE;
    }
}

// The box around a set of points: low corner, then high corner.
template <class Points> void bound(const Points& points, double* box)
{
    const double huge = std::numeric_limits<double>::max();
    std::fill(box, box + 3, huge);
    std::fill(box + 3, box + 6, -huge);
    for (const point3& p : points)
        for (int i = 0; i < 3; ++i) {
            box[i] = std::min(box[i], p[i]);
            box[i + 3] = std::max(box[i + 3], p[i]);
        }
}

} // namespace

kernel_solid kernel_host::box(const point3& low, const point3& high)
{
    kernel_solid solid;
    // Vertex i has bit 0 for x, bit 1 for y and bit 2 for z set at the high end.
    for (int i = 0; i < 8; ++i)
        solid.vertices.push_back(
            {{(i & 1) ? high[0] : low[0], (i & 2) ? high[1] : low[1], (i & 4) ? high[2] : low[2]}});
    // The 12 edges join vertices that differ in one bit.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit))
                solid.edges.push_back({i, i | bit});
    // Face of axis a at the low (side 0) or high (side 1) end: the edges whose
    // two vertices both lie on it.
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            kernel_face face{};
            face.point = side ? high : low;
            face.normal[static_cast<std::size_t>(axis)] = side ? 1.0 : -1.0;
            const int bit = 1 << axis;
            for (int e = 0; e < static_cast<int>(solid.edges.size()); ++e) {
                const auto& edge = solid.edges[static_cast<std::size_t>(e)];
                if (((edge.start & bit) != 0) == (side == 1) && ((edge.end & bit) != 0) == (side == 1))
                    face.edges.push_back(e);
            }
            solid.faces.push_back(face);
        }
    return solid;
}

kernel_solid& kernel_host::add(kernel_solid solid)
{
    m_solids.push_back(std::make_unique<kernel_solid>(std::move(solid)));
    return *m_solids.back();
}

void kernel_host::move(kernel_solid& solid, const point3& offset)
{
    for (auto& vertex : solid.vertices)
        for (int i = 0; i < 3; ++i)
            vertex.position[static_cast<std::size_t>(i)] += offset[static_cast<std::size_t>(i)];
    for (auto& face : solid.faces)
        for (int i = 0; i < 3; ++i)
            face.point[static_cast<std::size_t>(i)] += offset[static_cast<std::size_t>(i)];
}

TPX_EDGE_FACE_SENSE kernel_host::sense(const kernel_solid& solid, const kernel_face& face, const kernel_edge& edge)
{
    const point3& a = solid.vertices[static_cast<std::size_t>(edge.start)].position;
    const point3& b = solid.vertices[static_cast<std::size_t>(edge.end)].position;
    // The face's centre, from the mid-points of its edges.
    point3 centre{0.0, 0.0, 0.0};
    for (int e : face.edges)
        for (std::size_t i = 0; i < 3; ++i) {
            const kernel_edge& other = solid.edges[static_cast<std::size_t>(e)];
            centre[i] += (solid.vertices[static_cast<std::size_t>(other.start)].position[i] +
                          solid.vertices[static_cast<std::size_t>(other.end)].position[i]) /
                         (2.0 * static_cast<double>(face.edges.size()));
        }
    point3 r{}, d{};
    for (std::size_t i = 0; i < 3; ++i) {
        r[i] = (a[i] + b[i]) / 2.0 - centre[i];
        d[i] = b[i] - a[i];
    }
    const point3& n = face.normal;
    const double turn =
        (n[1] * r[2] - n[2] * r[1]) * d[0] + (n[2] * r[0] - n[0] * r[2]) * d[1] + (n[0] * r[1] - n[1] * r[0]) * d[2];
    return turn > 0.0 ? TPX_EDGE_FACE_SENSE_LEFT_SIDED : TPX_EDGE_FACE_SENSE_RIGHT_SIDED;
}

TPX_OUTCOME kernel_host::describe(TPX_BASE* base, kernel_solid& solid, kernel_handles& handles, bool reference)
{
    TPX_OUTCOME outcome = reference ? TPX_MD_add_reference_set(base, ag(solid), &handles.set)
                                    : TPX_MD_add_set(base, ag(solid), &handles.set);
    auto keep = [&outcome](TPX_OUTCOME next) {
        if (outcome == TPX_OUTCOME_OK)
            outcome = next;
    };
    for (auto& vertex : solid.vertices) {
        TPX_NODE* node = nullptr;
        keep(TPX_MD_add_vertex(base, ag(vertex), &node));
        keep(TPX_MD_move_to_set(base, node, handles.set));
        handles.vertices.push_back(node);
    }
    for (auto& edge : solid.edges) {
        TPX_NODE* node = nullptr;
        keep(TPX_MD_add_edge(base, ag(edge), &node, edge_type_of(edge)));
        keep(TPX_MD_move_to_set(base, node, handles.set));
        handles.edges.push_back(node);
    }
    for (auto& face : solid.faces) {
        TPX_NODE* node = nullptr;
        keep(TPX_MD_add_face(base, ag(face), &node, TPX_FACE_TYPE_PLANE));
        keep(TPX_MD_move_to_set(base, node, handles.set));
        handles.faces.push_back(node);
        int position = 0;
        for (int e : face.edges) {
            const kernel_edge& edge = solid.edges[static_cast<std::size_t>(e)];
            keep(TPX_MD_add_edge_to_face(base, handles.edges[static_cast<std::size_t>(e)], node,
                                         sense(solid, face, edge), 0, position++));
        }
    }
    return outcome;
}

const kernel_solid* kernel_host::solid_of_edge(const TPX_AG* edge) const
{
    const auto* e = reinterpret_cast<const kernel_edge*>(edge);
    for (const auto& solid : m_solids)
        if (!solid->edges.empty() && e >= solid->edges.data() && e < solid->edges.data() + solid->edges.size())
            return solid.get();
    return nullptr;
}

TPX_F_OUTCOME kernel_host::edge_type(TPX_AP*, TPX_AG* edge, TPX_EDGE_TYPE* type)
{
    const auto* e = reinterpret_cast<const kernel_edge*>(edge);
    *type = e ? edge_type_of(*e) : TPX_EDGE_TYPE_LINE;
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::ellipse_data(TPX_AP*, TPX_AG* edge, double* centre, double* axis, double* major_direction,
                                        double* major_radius, double* minor_radius)
{
    const auto* e = reinterpret_cast<const kernel_edge*>(edge);
    if (!e || e->kind != kernel_edge_kind::ellipse)
        return TPX_F_OUTCOME_ERROR;
    copy(e->ellipse.centre, centre);
    copy(e->ellipse.axis, axis);
    copy(e->ellipse.major_direction, major_direction);
    *major_radius = e->ellipse.major_radius;
    *minor_radius = e->ellipse.minor_radius;
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::edge_data(TPX_AP* ap, TPX_AG* edge, double* start, double* end)
{
    const kernel_solid* solid = of(ap).solid_of_edge(edge);
    if (!solid)
        return TPX_F_OUTCOME_ERROR;
    const auto& e = *reinterpret_cast<const kernel_edge*>(edge);
    copy(solid->vertices[static_cast<std::size_t>(e.start)].position, start);
    copy(solid->vertices[static_cast<std::size_t>(e.end)].position, end);
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::line_data(TPX_AP* ap, TPX_AG* edge, double* point, double* direction)
{
    double start[3], end[3];
    if (edge_data(ap, edge, start, end) != TPX_F_OUTCOME_OK)
        return TPX_F_OUTCOME_ERROR;
    for (int i = 0; i < 3; ++i) {
        point[i] = start[i];
        direction[i] = end[i] - start[i];
    }
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::helix_data(TPX_AP* ap, TPX_AG* edge, double* axis_point, double* axis, double* helix_point,
                                      double* pitch, double* taper, int* hand)
{
    double end[3];
    const auto* e = reinterpret_cast<const kernel_edge*>(edge);
    if (!e || e->kind != kernel_edge_kind::helix || edge_data(ap, edge, helix_point, end) != TPX_F_OUTCOME_OK)
        return TPX_F_OUTCOME_ERROR;
    copy(e->helix.axis_point, axis_point);
    copy(e->helix.axis, axis);
    *pitch = e->helix.pitch;
    *taper = e->helix.taper;
    *hand = e->helix.hand;
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::generic_curve_point(TPX_AP* ap, TPX_AG* edge, double parameter, int wanted, int* given,
                                               double* values)
{
    double point[3], direction[3], range[2];
    if (line_data(ap, edge, point, direction) != TPX_F_OUTCOME_OK ||
        edge_parameter_range(ap, edge, &range[0], &range[1]) != TPX_F_OUTCOME_OK || range[1] <= 0.0)
        return TPX_F_OUTCOME_ERROR;
    *given = std::min(wanted, 2);
    for (int i = 0; i < 3; ++i) {
        const double unit = direction[i] / range[1];
        values[i] = point[i] + parameter * unit;
        if (*given >= 1)
            values[3 + i] = unit;
        if (*given >= 2)
            values[6 + i] = 0.0;
    }
    return TPX_F_OUTCOME_OK;
}

// A line is parametrised by length from its start; a helix by its own range.
TPX_F_OUTCOME kernel_host::edge_parameter_range(TPX_AP* ap, TPX_AG* edge, double* start, double* end)
{
    if (const auto* e = reinterpret_cast<const kernel_edge*>(edge); e && e->kind == kernel_edge_kind::helix) {
        *start = e->helix.range[0];
        *end = e->helix.range[1];
        return TPX_F_OUTCOME_OK;
    }
    if (const auto* e = reinterpret_cast<const kernel_edge*>(edge); e && e->kind == kernel_edge_kind::bspline) {
        *start = e->bspline.range[0];
        *end = e->bspline.range[1];
        return TPX_F_OUTCOME_OK;
    }
    double point[3], direction[3];
    if (line_data(ap, edge, point, direction) != TPX_F_OUTCOME_OK)
        return TPX_F_OUTCOME_ERROR;
    *start = 0.0;
    *end = std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2]);
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::edge_box(TPX_AP* ap, TPX_AG* edge, double* box)
{
    double start[3], end[3];
    if (edge_data(ap, edge, start, end) != TPX_F_OUTCOME_OK)
        return TPX_F_OUTCOME_ERROR;
    if (const auto& e = *reinterpret_cast<const kernel_edge*>(edge); e.kind == kernel_edge_kind::ellipse) {
        // The box of the whole ellipse: along each axis the centre plus or
        // minus the length of (a m_i, b n_i), m and n its in-plane axes.
        const kernel_ellipse& el = e.ellipse;
        const point3& m = el.major_direction;
        const point3 n = {el.axis[1] * m[2] - el.axis[2] * m[1], el.axis[2] * m[0] - el.axis[0] * m[2],
                          el.axis[0] * m[1] - el.axis[1] * m[0]};
        for (int i = 0; i < 3; ++i) {
            const double reach = std::hypot(el.major_radius * m[static_cast<std::size_t>(i)],
                                            el.minor_radius * n[static_cast<std::size_t>(i)]);
            box[i] = el.centre[static_cast<std::size_t>(i)] - reach;
            box[i + 3] = el.centre[static_cast<std::size_t>(i)] + reach;
        }
        return TPX_F_OUTCOME_OK;
    }
    if (const auto& e = *reinterpret_cast<const kernel_edge*>(edge); e.kind == kernel_edge_kind::bspline) {
        // The curve lies in the hull of its control points.
        bound(e.bspline.points, box);
        return TPX_F_OUTCOME_OK;
    }
    if (const auto& e = *reinterpret_cast<const kernel_edge*>(edge);
        e.kind == kernel_edge_kind::polyline && !e.polyline.empty()) {
        bound(e.polyline, box);
        return TPX_F_OUTCOME_OK;
    }
    const point3 ends[2] = {{start[0], start[1], start[2]}, {end[0], end[1], end[2]}};
    bound(ends, box);
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::bspline_curve_info(TPX_AP*, TPX_AG* edge, TPX_BSPLINE_CURVE_INFO* info)
{
    const auto& e = *reinterpret_cast<const kernel_edge*>(edge);
    if (e.kind != kernel_edge_kind::bspline)
        return TPX_F_OUTCOME_ERROR;
    const kernel_bspline& b = e.bspline;
    *info = {b.degree,
             static_cast<int>(b.points.size()),
             static_cast<int>(b.weights.size()),
             static_cast<int>(b.knots.size()),
             static_cast<int>(b.multiplicities.size()),
             0,
             0};
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::bspline_curve_data(TPX_AP*, TPX_AG* edge, TPX_BSPLINE_CURVE_INFO*,
                                              TPX_BSPLINE_CURVE_DATA* data)
{
    const auto& e = *reinterpret_cast<const kernel_edge*>(edge);
    if (e.kind != kernel_edge_kind::bspline)
        return TPX_F_OUTCOME_ERROR;
    const kernel_bspline& b = e.bspline;
    for (std::size_t i = 0; i < b.points.size(); ++i)
        copy(b.points[i], data->vertices + 3 * i);
    std::copy(b.weights.begin(), b.weights.end(), data->weights);
    std::copy(b.knots.begin(), b.knots.end(), data->knots);
    std::copy(b.multiplicities.begin(), b.multiplicities.end(), data->multiplicities);
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::polyline_info(TPX_AP*, TPX_AG* edge, TPX_POLYLINE_INFO* info)
{
    const auto& e = *reinterpret_cast<const kernel_edge*>(edge);
    if (e.kind != kernel_edge_kind::polyline)
        return TPX_F_OUTCOME_ERROR;
    info->point_count = static_cast<int>(e.polyline.size());
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::polyline_data(TPX_AP*, TPX_AG* edge, TPX_POLYLINE_INFO*, TPX_POLYLINE_DATA* data)
{
    const auto& e = *reinterpret_cast<const kernel_edge*>(edge);
    if (e.kind != kernel_edge_kind::polyline)
        return TPX_F_OUTCOME_ERROR;
    for (std::size_t i = 0; i < e.polyline.size(); ++i)
        copy(e.polyline[i], data->points + 3 * i);
    if (e.polyline_parameters.empty())
        data->parameters = nullptr;
    else
        std::copy(e.polyline_parameters.begin(), e.polyline_parameters.end(), data->parameters);
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::edge_vertex_is_tolerant(TPX_AP* ap, TPX_AG* edge, int end, int* flag, double* tolerance,
                                                   double* position)
{
    // Entities the host does not hold (tests pass their own) are exact.
    const double t = of(ap).solid_of_edge(edge)
                         ? reinterpret_cast<const kernel_edge*>(edge)->end_tolerances[end != 0 ? 1 : 0]
                         : 0.0;
    *flag = t > 0.0 ? 1 : 0;
    *tolerance = t;
    position[0] = position[1] = position[2] = 0.0;
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::face_type(TPX_AP*, TPX_AG*, TPX_FACE_TYPE* type)
{
    *type = TPX_FACE_TYPE_PLANE;
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::face_sense(TPX_AP*, TPX_AG*, TPX_F_FACE_SENSE* sense)
{
    *sense = TPX_F_FACE_SENSE_OUT;
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::plane_data(TPX_AP*, TPX_AG* face, double* point, double* normal)
{
    const auto& f = *reinterpret_cast<const kernel_face*>(face);
    copy(f.point, point);
    copy(f.normal, normal);
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::face_box(TPX_AP* ap, TPX_AG* face, double* box)
{
    const auto& f = *reinterpret_cast<const kernel_face*>(face);
    if (f.edges.empty())
        return TPX_F_OUTCOME_ERROR;
    // The face's own edges lie in the solid that holds them.
    const kernel_solid* solid = nullptr;
    for (const auto& s : of(ap).m_solids)
        if (!s->faces.empty() && &f >= s->faces.data() && &f < s->faces.data() + s->faces.size())
            solid = s.get();
    if (!solid)
        return TPX_F_OUTCOME_ERROR;
    std::vector<point3> points;
    for (int e : f.edges) {
        const auto& edge = solid->edges[static_cast<std::size_t>(e)];
        points.push_back(solid->vertices[static_cast<std::size_t>(edge.start)].position);
        points.push_back(solid->vertices[static_cast<std::size_t>(edge.end)].position);
    }
    bound(points, box);
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::set_box(TPX_AP*, TPX_AG* set, double* box)
{
    const auto& solid = *reinterpret_cast<const kernel_solid*>(set);
    std::vector<point3> points;
    for (const auto& vertex : solid.vertices)
        points.push_back(vertex.position);
    if (points.empty())
        return TPX_F_OUTCOME_ERROR;
    bound(points, box);
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::vertex_data(TPX_AP*, TPX_AG* vertex, double* position)
{
    copy(reinterpret_cast<const kernel_vertex*>(vertex)->position, position);
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::free_array(TPX_AP*, void* array)
{
    std::free(array);
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::debug_message(TPX_AP* ap, TPX_DEBUG_MESSAGE_TYPE type, const char* title, const char* text)
{
    of(ap).m_messages.push_back({type, title ? title : "", text ? text : ""});
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME kernel_host::run_multiple_tasks(TPX_AP* ap, int count, TPX_TASK** tasks)
{
    TPX_BASE* base = of(ap).m_base;
    if (!base)
        return TPX_F_OUTCOME_NOT_IMPLEMENTED;
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([base, task = tasks[i]] { TPX_MISC_run_single_task(base, task); });
    for (auto& thread : threads)
        thread.join();
    return TPX_F_OUTCOME_OK;
}

TPX_MDF_register kernel_host::model_data_functions()
{
    TPX_MDF_register table;
    TPX_MDF_INITIALIZE_REGISTER(&table);
    table.edge_type = edge_type;
    table.edge_data = edge_data;
    table.line_data = line_data;
    table.ellipse_data = ellipse_data;
    table.helix_data = helix_data;
    table.generic_curve_point_of_parameter = generic_curve_point;
    table.edge_parameter_range = edge_parameter_range;
    table.edge_box = edge_box;
    table.bspline_curve_info = bspline_curve_info;
    table.bspline_curve_data = bspline_curve_data;
    table.edge_vertex_is_tolerant = edge_vertex_is_tolerant;
    table.polyline_info = polyline_info;
    table.polyline_data = polyline_data;
    table.face_type = face_type;
    table.face_sense = face_sense;
    table.plane_data = plane_data;
    table.face_box = face_box;
    table.set_box = set_box;
    table.vertex_data = vertex_data;
    return table;
}

TPX_MISCF_register kernel_host::misc_functions()
{
    TPX_MISCF_register table;
    TPX_MISCF_INITIALIZE_REGISTER(&table);
    table.free_array = free_array;
    table.debug_message = debug_message;
    table.run_multiple_tasks = run_multiple_tasks;
    return table;
}

} // namespace host
