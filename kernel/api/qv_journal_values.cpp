#include "kernel/api/qv_journal_values.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Each number is formatted on its own and written as one token.
template <class... Args> QV_JOURNAL& formatted(QV_JOURNAL& entry, const char* format, Args... args)
{
    if (!entry)
        return entry;
    char digits[64];
    const int length = std::snprintf(digits, sizeof digits, format, args...);
    return entry.write(digits, length);
}

// The escape letter of a character that a quoted text or character writes
// after a backslash; 0 for characters copied as they are.
char escape_of(char c)
{
    switch (c) {
    case '\a':
        return 'a';
    case '\b':
        return 'b';
    case '\t':
        return 't';
    case '\n':
        return 'n';
    case '\v':
        return 'v';
    case '\f':
        return 'f';
    case '\r':
        return 'r';
    case '"':
    case '\'':
    case '?':
    case '\\':
        return c;
    default:
        return 0;
    }
}

QV_JOURNAL& enum_value(QV_JOURNAL& entry, const QV_enum_table& table, int value)
{
    if (const char* text = QV_enum_text_of(table, value))
        return entry << text;
    return enum_error(entry, value);
}

// "[" the set bits' texts joined by "|" "]"; empty_text names the empty set
// when it has a name.
QV_JOURNAL& bit_set(QV_JOURNAL& entry, const QV_enum_table& table, unsigned int bits, const char* empty_text)
{
    entry << "[";
    if (bits == 0 && empty_text)
        entry << empty_text;
    bool first = true;
    for (unsigned int bit = 1; bit != 0 && bit <= bits; bit <<= 1) {
        if (!(bits & bit))
            continue;
        if (!first)
            entry << "|";
        first = false;
        if (const char* text = QV_enum_text_of(table, static_cast<int>(bit)))
            entry << text;
        else
            entry << "ERROR->" << bit;
    }
    return entry << "]";
}

template <class T> QV_JOURNAL& numbers(QV_JOURNAL& entry, const T* values, int count)
{
    if (!values)
        return entry << "NULL";
    entry << "[";
    for (int i = 0; i < count; ++i)
        entry << values[i];
    return entry << "]";
}

const void* as_pointer(const volatile void* p)
{
    return const_cast<const void*>(p);
}

// A function of a call-back table as a journal pointer.
template <class F> const void* function_pointer(F f)
{
    return reinterpret_cast<const void*>(f);
}

QV_JOURNAL& slot(QV_JOURNAL& entry, const char* name, const void* function)
{
    entry << "{";
    quote(entry, name);
    return entry << function << "}";
}

} // namespace

QV_JOURNAL& operator<<(QV_JOURNAL& entry, char c)
{
    return entry.write(&c, 1);
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, int value)
{
    return formatted(entry, "%d", value);
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, unsigned int value)
{
    return formatted(entry, "%u", value);
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, double value)
{
    // The stream's general notation with 20 significant digits.
    return formatted(entry, "%.20g", value);
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const char* text)
{
    if (!entry)
        return entry;
    return entry.write(text ? text : "NULL");
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const void* pointer)
{
    if (!entry)
        return entry;
    if (!pointer)
        return entry.write("NULL", 4);
    entry.write("%", 1);
    entry.glue();
    return formatted(entry, "%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(pointer));
}

QV_JOURNAL& quote(QV_JOURNAL& entry, const char* text)
{
    if (!entry)
        return entry;
    if (!text)
        return entry << "NULL";
    entry.write("\"", 1);
    const char* run = text;
    for (const char* p = text;; ++p) {
        const char escape = *p ? escape_of(*p) : 0;
        if (*p && !escape)
            continue;
        if (p > run) {
            entry.glue();
            entry.write(run, static_cast<int>(p - run));
        }
        if (!*p)
            break;
        const char pair[2] = {'\\', escape};
        entry.glue();
        entry.write(pair, 2);
        run = p + 1;
    }
    entry.glue();
    return entry.write("\"", 1);
}

QV_JOURNAL& quote(QV_JOURNAL& entry, char c)
{
    const char escape = c == 0 ? '0' : escape_of(c);
    if (escape) {
        const char token[4] = {'\'', '\\', escape, '\''};
        return entry.write(token, 4);
    }
    const char token[3] = {'\'', c, '\''};
    return entry.write(token, 3);
}

QV_JOURNAL& vector3(QV_JOURNAL& entry, const double* vector)
{
    if (!vector)
        return entry << "NULL";
    return entry << "[" << vector[0] << vector[1] << vector[2] << "]";
}

QV_JOURNAL& transform44(QV_JOURNAL& entry, const double* matrix)
{
    if (!matrix)
        return entry << "NULL";
    entry << "[";
    for (int row = 0; row < 4; ++row) {
        entry << "[";
        for (int column = 0; column < 4; ++column)
            entry << matrix[4 * row + column];
        entry << "]";
    }
    return entry << "]";
}

QV_JOURNAL& array(QV_JOURNAL& entry, const double* values, int count)
{
    return numbers(entry, values, count);
}

QV_JOURNAL& array(QV_JOURNAL& entry, const int* values, int count)
{
    return numbers(entry, values, count);
}

QV_JOURNAL& array(QV_JOURNAL& entry, TPX_AG* const* values, int count)
{
    if (!values)
        return entry << "NULL";
    entry << "[";
    for (int i = 0; i < count; ++i)
        entry << static_cast<const void*>(values[i]);
    return entry << "]";
}

QV_JOURNAL& TPX_boolean(QV_JOURNAL& entry, int value)
{
    if (value == 0)
        return entry << "FALSE";
    if (value == 1)
        return entry << "TRUE";
    return entry << value;
}

QV_JOURNAL& boolean_contents(QV_JOURNAL& entry, const int* value)
{
    if (!value)
        return entry << "NULL";
    entry << address;
    return TPX_boolean(entry, *value);
}

QV_JOURNAL& enum_error(QV_JOURNAL& entry, int value)
{
    return entry << "ERROR->" << value;
}

QV_JOURNAL& pointer_error(QV_JOURNAL& entry, const void* pointer)
{
    return entry << "ERROR->" << pointer;
}

QV_JOURNAL& journal_options(QV_JOURNAL& entry, unsigned int options)
{
    return bit_set(entry, TPX_JOURNAL_OPTIONS_texts, options, "TPX_JOU_OPT_OFF");
}

QV_JOURNAL& ic_options(QV_JOURNAL& entry, unsigned int options)
{
    return bit_set(entry, TPX_COLLISION_OPTIONS_texts, options, nullptr);
}

QV_JOURNAL& occl_options(QV_JOURNAL& entry, unsigned int options)
{
    return bit_set(entry, TPX_OCCLUSION_OPTIONS_texts, options, nullptr);
}

QV_JOURNAL& md_bspline_discontinuity_enquiry(QV_JOURNAL& entry, unsigned int options)
{
    return bit_set(entry, TPX_BSPLINE_DISCONTINUITY_ENQUIRY_texts, options, nullptr);
}

#define QV_DEFINE_ENUM_WRITER(NAME)                                                                                    \
    QV_JOURNAL& operator<<(QV_JOURNAL& entry, NAME value)                                                              \
    {                                                                                                                  \
        return enum_value(entry, NAME##_texts, static_cast<int>(value));                                               \
    }
QV_JOURNALLED_ENUMS(QV_DEFINE_ENUM_WRITER)
#undef QV_DEFINE_ENUM_WRITER

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_BSPLINE_CURVE_INFO& info)
{
    entry << "{" << info.degree << info.vertex_count << info.weight_count << info.knot_count << info.multiplicity_count;
    TPX_boolean(entry, info.is_periodic);
    TPX_boolean(entry, info.is_closed);
    return entry << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_BSPLINE_SURFACE_INFO& info)
{
    entry << "{" << info.u_degree << info.v_degree << info.vertex_count << info.weight_count << info.u_knot_count
          << info.u_multiplicity_count << info.v_knot_count << info.v_multiplicity_count;
    TPX_boolean(entry, info.is_u_periodic);
    TPX_boolean(entry, info.is_v_periodic);
    TPX_boolean(entry, info.is_rational);
    return entry << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_POLYLINE_INFO& info)
{
    return entry << "{" << info.point_count << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_DEB_MESH_CHECKING_INFO& info)
{
    const int* c = info.counts;
    return entry << "{" << c[0] << c[1] << c[2] << c[3] << c[4] << c[6] << c[5] << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_DEB_STATISTICS_REQUEST& request)
{
    return entry << "{" << request.histogram << request.layout << request.lower << request.upper << request.bin_count
                 << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_HELICAL_SWEEP_DATA& data)
{
    entry << "{" << data.flags;
    vector3(entry, data.vector);
    vector3(entry, data.axis);
    return entry << data.spine_type << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_CLOSE_APPROACHES_OPTIONS& options)
{
    entry << "{";
    bit_set(entry, QV_close_approaches_flag_texts, options.flags, nullptr);
    if (options.flags & 1u)
        entry << options.capping_distance;
    return entry << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_DEBUG_XMIT_OPTIONS& options)
{
    entry << "{";
    bit_set(entry, QV_debug_xmit_flag_texts, options.flags, nullptr);
    if (options.flags & 2u)
        entry << options.size_threshold;
    return entry << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_DRAW_OUTPUT_OPTIONS& options)
{
    entry << "{";
    bit_set(entry, QV_draw_output_flag_texts, options.flags, nullptr);
    if (options.flags & 1u)
        entry << options.angular_tolerance;
    if (options.flags & 2u)
        entry << options.chordal_tolerance;
    if (options.flags & 4u)
        vector3(entry, options.view_direction);
    return entry << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_DEB_CLAP_DATA& data)
{
    entry << "{" << as_pointer(data.primitive) << as_pointer(data.instance_set) << data.site;
    // A check mode without a text is written as the enumerations write theirs.
    enum_value(entry, QV_check_mode_texts, data.check_type);
    entry << data.dimension;
    vector3(entry, data.point);
    TPX_boolean(entry, data.u_set);
    TPX_boolean(entry, data.v_set);
    return entry << data.u << data.v << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_EDGE_OUTLINE_FACE_DATA& data)
{
    return entry << "{" << as_pointer(data.left_face) << as_pointer(data.left_instance_set)
                 << as_pointer(data.right_face) << as_pointer(data.right_instance_set) << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_FILE& file)
{
    return entry << "{" << as_pointer(file.handle) << function_pointer(file.write) << function_pointer(file.flush)
                 << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_ORIENTED_BOX& box)
{
    entry << "{";
    vector3(entry, box.low);
    vector3(entry, box.high);
    transform44(entry, box.transform);
    return entry << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_OUTLINE_LOOP_INFO& info)
{
    entry << "{" << info.edge_count << info.set_count << info.face_count << info.gap_count;
    enum_value(entry, QV_loop_status_texts, info.status);
    return entry << info.largest_gap << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_VERSION_INFO& info)
{
    return entry << "{" << info.major << info.minor << info.build << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_MULTIPOINT_CLAP_DATA* data)
{
    if (!data)
        return entry << "NULL";
    entry << "{" << data->version << data->count;
    array(entry, data->points, 3 * data->count);
    if (!data->float_points) {
        entry << "NULL";
    } else {
        entry << "[";
        for (int i = 0; i < 3 * data->count; ++i)
            entry << static_cast<double>(data->float_points[i]);
        entry << "]";
    }
    return entry << as_pointer(data->distances) << data->distance << as_pointer(data->indices) << "}";
}

QV_JOURNAL& multipoint_results(QV_JOURNAL& entry, const TPX_MULTIPOINT_CLAP_DATA& data)
{
    entry << "&{" << data.version << data.count << as_pointer(data.points) << as_pointer(data.float_points);
    array(entry, data.distances, data.count);
    entry << data.distance;
    array(entry, data.indices, data.count);
    return entry << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_ICF_register& t)
{
    entry << "{";
    slot(entry, "consider_pair", function_pointer(t.consider_pair));
    return entry << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_GUF_register& t)
{
    entry << "{";
    slot(entry, "generic_surface_rayfire", function_pointer(t.generic_surface_rayfire));
    slot(entry, "curve_x_generic_surface", function_pointer(t.curve_x_generic_surface));
    slot(entry, "face_point_containment", function_pointer(t.face_point_containment));
    return entry << "}";
}

#define QV_SLOT(FIELD) slot(entry, #FIELD, function_pointer(t.FIELD))

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_QVF_register& t)
{
    entry << "{";
    QV_SLOT(edge_suppress);
    QV_SLOT(edge_occludee);
    QV_SLOT(face_is_pipe);
    QV_SLOT(face_is_pipelike);
    QV_SLOT(face_normal_cone);
    QV_SLOT(face_face_intersection_possible);
    QV_SLOT(edge_face_intersection_possible);
    QV_SLOT(edge_erase);
    QV_SLOT(set_visibility_status);
    QV_SLOT(face_visibility_status);
    QV_SLOT(face_visibility_hint);
    QV_SLOT(face_make_silhouettes);
    return entry << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_INF_register& t)
{
    entry << "{";
    QV_SLOT(face_face_interpenetration_possible);
    QV_SLOT(face_face_interpenetration);
    return entry << "}";
}

QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_MISCF_register& t)
{
    entry << "{";
    QV_SLOT(abort);
    QV_SLOT(progress_report);
    QV_SLOT(free_array);
    QV_SLOT(debug_message);
    QV_SLOT(run_multiple_tasks);
    return entry << "}";
}

// The model-data table in the journal's order, which is not its field order.
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_MDF_register& t)
{
    entry << "{";
    QV_SLOT(edge_type);
    QV_SLOT(edge_data);
    QV_SLOT(line_data);
    QV_SLOT(circle_data);
    QV_SLOT(ellipse_data);
    QV_SLOT(helix_data);
    QV_SLOT(bspline_curve_info);
    QV_SLOT(bspline_curve_data);
    QV_SLOT(polyline_info);
    QV_SLOT(polyline_data);
    QV_SLOT(edge_parameter_range);
    QV_SLOT(generic_curve_parameter_property);
    QV_SLOT(generic_curve_point_of_parameter);
    QV_SLOT(edge_facet_data);
    QV_SLOT(face_edge_is_tolerant);
    QV_SLOT(edge_vertex_is_tolerant);
    QV_SLOT(face_edge_has_uvcurve);
    QV_SLOT(face_edge_uvcurve_evaluate);
    QV_SLOT(tolerant_edge_evaluation_type);
    QV_SLOT(face_edge_generic_curve_parameter_property);
    QV_SLOT(face_edge_parameter_range);
    QV_SLOT(generic_curve_discontinuities);
    QV_SLOT(edge_tolerance);
    QV_SLOT(edge_is_smooth);
    QV_SLOT(face_edge_generic_curve_point_of_parameter);
    QV_SLOT(face_type);
    QV_SLOT(face_sense);
    QV_SLOT(plane_data);
    QV_SLOT(cylinder_data);
    QV_SLOT(sphere_data);
    QV_SLOT(cone_data);
    QV_SLOT(torus_data);
    QV_SLOT(bspline_surface_info);
    QV_SLOT(bspline_surface_data);
    QV_SLOT(generic_surface_parameters_of_point);
    QV_SLOT(generic_surface_parameters_of_point_on_curve);
    QV_SLOT(generic_surface_parameters_of_point_on_seam);
    QV_SLOT(generic_surface_parameters_of_curve);
    QV_SLOT(generic_surface_point_of_parameters);
    QV_SLOT(generic_surface_parameter_property);
    QV_SLOT(generic_face_parameter_range);
    QV_SLOT(generic_surface_continuity);
    QV_SLOT(face_facet_normal_data);
    QV_SLOT(face_facet_data);
    QV_SLOT(generic_surface_discontinuities_u);
    QV_SLOT(generic_surface_discontinuities_v);
    QV_SLOT(face_facet_contiguity);
    QV_SLOT(face_tolerance);
    QV_SLOT(face_box_with_transform);
    QV_SLOT(set_box_with_transform);
    QV_SLOT(edge_box_with_transform);
    QV_SLOT(face_box);
    QV_SLOT(set_box);
    QV_SLOT(edge_box);
    QV_SLOT(face_edge_uvbox);
    QV_SLOT(set_load);
    QV_SLOT(set_facet_data);
    QV_SLOT(generic_surface_is_extruded);
    QV_SLOT(generic_surface_is_extruded_ellipse);
    QV_SLOT(generic_surface_is_rotated);
    QV_SLOT(generic_surface_is_helical_sweep);
    QV_SLOT(generic_surface_is_rolling_ball);
    QV_SLOT(face_is_boundary_of_solid);
    QV_SLOT(face_is_boundary_of_void);
    QV_SLOT(face_is_pipe);
    QV_SLOT(face_is_pipelike);
    QV_SLOT(face_normal_cone);
    QV_SLOT(vertex_data);
    return entry << "}";
}

#undef QV_SLOT

namespace {

// "&" glued to the info record, or "NULL"; then "&" glued to "{", which the
// caller closes after the data arrays.
bool open_info_and_data(QV_JOURNAL& entry, const void* info, const void* data)
{
    if (!info || !data) {
        // The arrays are sized by the info and read through the data: with
        // either missing, neither can be written.
        entry << "NULL"
              << "NULL";
        return false;
    }
    return true;
}

} // namespace

void write_info_and_data(QV_JOURNAL& entry, const TPX_BSPLINE_CURVE_INFO* info, const TPX_BSPLINE_CURVE_DATA* data)
{
    if (!open_info_and_data(entry, info, data))
        return;
    entry << address << *info << address << "{";
    array(entry, data->vertices, 3 * info->vertex_count);
    array(entry, data->weights, info->weight_count);
    array(entry, data->knots, info->knot_count);
    array(entry, data->multiplicities, info->multiplicity_count);
    entry << "}";
}

void write_info_and_data(QV_JOURNAL& entry, const TPX_BSPLINE_SURFACE_INFO* info, const TPX_BSPLINE_SURFACE_DATA* data)
{
    if (!open_info_and_data(entry, info, data))
        return;
    entry << address << *info << address << "{";
    array(entry, data->vertices, 3 * info->vertex_count);
    array(entry, data->weights, info->weight_count);
    array(entry, data->u_knots, info->u_knot_count);
    array(entry, data->u_multiplicities, info->u_multiplicity_count);
    array(entry, data->v_knots, info->v_knot_count);
    array(entry, data->v_multiplicities, info->v_multiplicity_count);
    entry << "}";
}

void write_info_and_data(QV_JOURNAL& entry, const TPX_POLYLINE_INFO* info, const TPX_POLYLINE_DATA* data)
{
    if (!open_info_and_data(entry, info, data))
        return;
    entry << address << *info << address << "{";
    array(entry, data->points, 3 * info->point_count);
    array(entry, data->parameters, info->point_count);
    entry << "}";
}

QV_JOURNAL& write_mesh_checking(QV_JOURNAL& entry, const TPX_DEB_MESH_CHECKING_INFO* info,
                                const TPX_DEB_MESH_CHECKING_DATA* data)
{
    entry << "{";
    if (!open_info_and_data(entry, info, data))
        return entry << "}";
    entry << address << *info << address;
    const int* c = info->counts;
    const int sizes[7] = {2 * c[0], c[1], c[2], c[3], c[4], c[6], c[5]};
    const int order[7] = {0, 1, 2, 3, 4, 6, 5};
    for (int i = 0; i < 7; ++i)
        array(entry, data->arrays[order[i]], sizes[i]);
    return entry << "}";
}
