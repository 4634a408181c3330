#include "kernel/api/qv_fqv_manager.h"

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_jou_data.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/resolution.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The kinds of journal file the wrappers ask for.
constexpr int any_kind = 0;

// One wrapped call: the call line (inputs and the addresses of the outputs),
// the call itself with its presets, the result line (inputs again and the
// outputs' contents) and, after a successful answer, the checks.
template <class Inputs, class Outputs, class Call, class Results, class OnSuccess>
TPX_F_OUTCOME perform(TPX_journal_file* jfile, const char* tag, Inputs inputs, Outputs outputs, Call call,
                      Results results, OnSuccess on_success)
{
    QV_JOURNAL entry(jfile, tag, nullptr);
    if (jfile) {
        inputs(entry);
        outputs(entry);
        entry << jendl;
    }
    const TPX_F_OUTCOME outcome = call();
    if (jfile) {
        inputs(entry);
        results(entry);
        entry << returning << outcome << jendl;
    }
    if (outcome == TPX_F_OUTCOME_OK)
        on_success(entry);
    return outcome;
}

QV_JOURNAL& addresses(QV_JOURNAL& entry, std::initializer_list<const void*> pointers)
{
    for (const void* p : pointers)
        entry << p;
    return entry;
}

// An output number: "&" glued to it, or "NULL".
template <class T> QV_JOURNAL& out_value(QV_JOURNAL& entry, const T* value)
{
    if (!value)
        return entry << "NULL";
    return entry << address << *value;
}

void preset(double* vector, double x, double y, double z)
{
    if (!vector)
        return;
    vector[0] = x;
    vector[1] = y;
    vector[2] = z;
}

void preset_box(double* box)
{
    if (box)
        std::fill(box, box + 6, 0.0);
}

const auto nothing = [](QV_JOURNAL&) {};

} // namespace

template <class Register, class F>
F QV_FQV_manager::resolve(TPX_callback_registry<Register>* registry, F Register::*field, TPX_AP* ap, const char* tag,
                          TPX_journal_file*& jfile)
{
    jfile = world->jfile(TPX_JOURNAL_KIND_CALLBACKS, false);
    if (!registry)
        return nullptr;
    if (F f = registry->registered.*field)
        return f;
    if (F f = registry->defaults.*field) {
        // A library default is journalled only when the host asked to see it.
        if (!world->show_unregistered_functions)
            jfile = nullptr;
        return f;
    }
    report_unregistered(ap, tag);
    // The host may have registered the function while handling the report.
    F f = registry->registered.*field;
    if (f)
        jfile = world->jfile(TPX_JOURNAL_KIND_CALLBACKS, false);
    return f;
}

void QV_FQV_manager::report_unregistered(TPX_AP* ap, const char* tag)
{
    QV_JOURNAL entry(world->jfile(TPX_JOURNAL_KIND_CALLS, false), "QV_MISCF_debug_message",
                     world->owner ? static_cast<const void*>(world->owner->misc()) : nullptr);
    if (!entry.fail()) {
        const std::string text = std::string("Unregistered frustum function is required: ") + tag + "\n";
        entry.application_error_message(world->jfile(any_kind, true), text.c_str(), 1);
    }
    QV_FQV_debug_message(ap, TPX_DEBUG_MESSAGE_UNREGISTERED_FRUSTUM_FUNCTION, "unregistered frustum function", tag);
}

bool QV_FQV_manager::normalise_direction(double* v) const
{
    const double tolerance = world->res->min_resabs();
    const double squared = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    if (squared > tolerance * tolerance) {
        const double length = std::sqrt(squared);
        if (std::fabs(length - 1.0) > tolerance) {
            v[0] /= length;
            v[1] /= length;
            v[2] /= length;
        }
        return true;
    }
    preset(v, 1.0, 0.0, 0.0);
    return false;
}

TPX_journal_file* QV_FQV_manager::check_journal() const
{
    return (world->application_data_checking & 1) ? world->jfile(any_kind, true) : nullptr;
}

void QV_FQV_manager::check_failed(QV_JOURNAL& entry, TPX_journal_file* jfile, const char* message) const
{
    entry.application_error_message(jfile, message, 1);
}

void QV_FQV_manager::check_box(QV_JOURNAL& entry, const double* box, const char* const messages[3]) const
{
    TPX_journal_file* jfile = check_journal();
    if (!jfile)
        return;
    const double resabs = world->res->resabs();
    for (int axis = 0; axis < 3; ++axis)
        if (!(box[axis + 3] - box[axis] > -resabs))
            check_failed(entry, jfile, messages[axis]);
}

void QV_FQV_manager::check_range(QV_JOURNAL& entry, double start, double end, bool allow_equal,
                                 const char* message) const
{
    TPX_journal_file* checks = check_journal();
    if (checks && (allow_equal ? end - start < 0 : end - start <= 0))
        check_failed(entry, checks, message);
}

void QV_FQV_manager::check_derivatives(QV_JOURNAL& entry, int given, int wanted) const
{
    if (TPX_journal_file* checks = check_journal(); checks && given != wanted)
        check_failed(entry, checks, "number of derivatives returned is different from the number requested");
}

void QV_FQV_manager::direction(QV_JOURNAL& entry, double* vector, const char* message)
{
    const bool usable = normalise_direction(vector);
    if (TPX_journal_file* checks = check_journal(); checks && !usable)
        check_failed(entry, checks, message);
}

void QV_FQV_manager::check_at_least(QV_JOURNAL& entry, double value, double limit, const char* message) const
{
    if (TPX_journal_file* checks = check_journal(); checks && value < limit)
        check_failed(entry, checks, message);
}

// The wrappers below share their first steps: find the function of the
// model-data field (or answer that none is registered) and the journal file.
#define QV_MODEL_DATA_FUNCTION(FIELD, TAG)                                                                             \
    static const char tag[] = TAG;                                                                                     \
    TPX_journal_file* jfile = nullptr;                                                                                 \
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::FIELD, ap, tag, jfile);                             \
    if (!f)                                                                                                            \
        return TPX_F_OUTCOME_NOT_REGISTERED;

namespace {

const char* const edge_box_messages[3] = {"edge box coordinates incorrect: Xhigh less than Xlow",
                                          "edge box coordinates incorrect: Yhigh less than Ylow",
                                          "edge box coordinates incorrect: Zhigh less than Zlow"};
const char* const face_box_messages[3] = {"face box coordinates incorrect: Xhigh less than Xlow",
                                          "face box coordinates incorrect: Yhigh less than Ylow",
                                          "face box coordinates incorrect: Zhigh less than Zlow"};
const char* const set_box_messages[3] = {"set box coordinates incorrect: Xhigh less than Xlow",
                                         "set box coordinates incorrect: Yhigh less than Ylow",
                                         "set box coordinates incorrect: Zhigh less than Zlow"};

} // namespace

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_debug_message(TPX_AP* ap, TPX_DEBUG_MESSAGE_TYPE type, const char* title,
                                                   const char* message)
{
    TPX_journal_file* jfile = nullptr;
    const auto f =
        resolve(world->miscf_registry, &TPX_MISCF_register::debug_message, ap, "TPX_MISCF_debug_message", jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
    const auto inputs = [&](QV_JOURNAL& e) {
        e << static_cast<const void*>(ap) << type;
        quote(e, title);
        quote(e, message);
    };
    return perform(
        jfile, "TPX_MISCF_debug_message", inputs, nothing, [&] { return f(ap, type, title, message); }, nothing,
        nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_edge_type(TPX_AP* ap, TPX_AG* edge, TPX_EDGE_TYPE* type)
{
    QV_MODEL_DATA_FUNCTION(edge_type, "TPX_MDF_EDGE_type")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(type); }, [&] { return f(ap, edge, type); },
        [&](QV_JOURNAL& e) { out_value(e, type); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_edge_data(TPX_AP* ap, TPX_AG* edge, double* start, double* end)
{
    QV_MODEL_DATA_FUNCTION(edge_data, "TPX_MDF_EDGE_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {start, end});
        },
        [&] {
            preset(start, 0, 0, 0);
            preset(end, 0, 0, 0);
            return f(ap, edge, start, end);
        },
        [&](QV_JOURNAL& e) { vector3(vector3(e, start), end); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_line_data(TPX_AP* ap, TPX_AG* edge, double* point, double* line_direction)
{
    QV_MODEL_DATA_FUNCTION(line_data, "TPX_MDF_LINE_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {point, line_direction});
        },
        [&] { return f(ap, edge, point, line_direction); },
        [&](QV_JOURNAL& e) { vector3(vector3(e, point), line_direction); },
        [&](QV_JOURNAL& e) { direction(e, line_direction, "line direction length is too small"); });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_circle_data(TPX_AP* ap, TPX_AG* edge, double* centre, double* axis, double* radius)
{
    QV_MODEL_DATA_FUNCTION(circle_data, "TPX_MDF_CIRCLE_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {centre, axis, radius});
        },
        [&] { return f(ap, edge, centre, axis, radius); },
        [&](QV_JOURNAL& e) { out_value(vector3(vector3(e, centre), axis), radius); },
        [&](QV_JOURNAL& e) {
            direction(e, axis, "circle axis length is too small");
            check_at_least(e, *radius, world->res->resabs(), "circle radius is too small");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_edge_parameter_range(TPX_AP* ap, TPX_AG* edge, double* start, double* end)
{
    QV_MODEL_DATA_FUNCTION(edge_parameter_range, "TPX_MDF_EDGE_parameter_range")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {start, end});
        },
        [&] { return f(ap, edge, start, end); }, [&](QV_JOURNAL& e) { out_value(out_value(e, start), end); },
        [&](QV_JOURNAL& e) {
            check_range(e, *start, *end, false, "end parameter of edge is not greater than start parameter");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_curve_parameter_property(TPX_AP* ap, TPX_AG* edge, double* start,
                                                                      double* end, int* flag)
{
    QV_MODEL_DATA_FUNCTION(generic_curve_parameter_property, "TPX_MDF_GENERIC_CURVE_parameter_property")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {start, end, flag});
        },
        [&] { return f(ap, edge, start, end, flag); },
        [&](QV_JOURNAL& e) { boolean_contents(out_value(out_value(e, start), end), flag); },
        [&](QV_JOURNAL& e) {
            check_range(e, *start, *end, true, "curve end parameter is less than curve start parameter");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_type(TPX_AP* ap, TPX_AG* face, TPX_FACE_TYPE* type)
{
    QV_MODEL_DATA_FUNCTION(face_type, "TPX_MDF_FACE_type")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(type); }, [&] { return f(ap, face, type); },
        [&](QV_JOURNAL& e) { out_value(e, type); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_sense(TPX_AP* ap, TPX_AG* face, TPX_F_FACE_SENSE* sense)
{
    QV_MODEL_DATA_FUNCTION(face_sense, "TPX_MDF_FACE_sense")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(sense); }, [&] { return f(ap, face, sense); },
        [&](QV_JOURNAL& e) { out_value(e, sense); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_plane_data(TPX_AP* ap, TPX_AG* face, double* point, double* normal)
{
    QV_MODEL_DATA_FUNCTION(plane_data, "TPX_MDF_PLANE_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {point, normal});
        },
        [&] { return f(ap, face, point, normal); }, [&](QV_JOURNAL& e) { vector3(vector3(e, point), normal); },
        [&](QV_JOURNAL& e) { direction(e, normal, "plane normal length is too small"); });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_cylinder_data(TPX_AP* ap, TPX_AG* face, double* axis_point, double* axis,
                                                   double* radius)
{
    QV_MODEL_DATA_FUNCTION(cylinder_data, "TPX_MDF_CYLINDER_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {axis_point, axis, radius});
        },
        [&] { return f(ap, face, axis_point, axis, radius); },
        [&](QV_JOURNAL& e) { out_value(vector3(vector3(e, axis_point), axis), radius); },
        [&](QV_JOURNAL& e) {
            direction(e, axis, "cylinder axis length is too small");
            check_at_least(e, *radius, world->res->resabs(), "cylinder radius is too small");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_sphere_data(TPX_AP* ap, TPX_AG* face, double* centre, double* radius)
{
    QV_MODEL_DATA_FUNCTION(sphere_data, "TPX_MDF_SPHERE_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {centre, radius});
        },
        [&] { return f(ap, face, centre, radius); }, [&](QV_JOURNAL& e) { out_value(vector3(e, centre), radius); },
        [&](QV_JOURNAL& e) { check_at_least(e, *radius, world->res->resabs(), "sphere radius is too small"); });
}

TPX_F_OUTCOME QV_FQV_manager::box(TPX_F_OUTCOME (*TPX_MDF_register::*field)(TPX_AP*, TPX_AG*, double*), const char* tag,
                                  const char* const messages[3], TPX_AP* ap, TPX_AG* entity, double* box_out)
{
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, field, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, entity});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(box_out); },
        [&] {
            preset_box(box_out);
            return f(ap, entity, box_out);
        },
        [&](QV_JOURNAL& e) { array(e, box_out, 6); }, [&](QV_JOURNAL& e) { check_box(e, box_out, messages); });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_edge_box(TPX_AP* ap, TPX_AG* edge, double* box_out)
{
    return box(&TPX_MDF_register::edge_box, "TPX_MDF_EDGE_box", edge_box_messages, ap, edge, box_out);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_box(TPX_AP* ap, TPX_AG* face, double* box_out)
{
    return box(&TPX_MDF_register::face_box, "TPX_MDF_FACE_box", face_box_messages, ap, face, box_out);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_set_box(TPX_AP* ap, TPX_AG* set, double* box_out)
{
    return box(&TPX_MDF_register::set_box, "TPX_MDF_SET_box", set_box_messages, ap, set, box_out);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_edge_uvbox(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, double* uvbox)
{
    QV_MODEL_DATA_FUNCTION(face_edge_uvbox, "TPX_MDF_FACE_EDGE_uvbox")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face, edge});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(uvbox); },
        [&] {
            // An empty box, so that a host that writes nothing is reported.
            uvbox[0] = uvbox[1] = 1.0;
            uvbox[2] = uvbox[3] = -1.0;
            return f(ap, face, edge, uvbox);
        },
        [&](QV_JOURNAL& e) { array(e, uvbox, 4); },
        [&](QV_JOURNAL& e) {
            TPX_journal_file* checks = check_journal();
            if (!checks)
                return;
            const double delta = world->res->smallest_delta();
            if (uvbox[0] - uvbox[2] > delta)
                check_failed(e, checks, "edge face uvbox error: ulow > uhigh");
            if (uvbox[1] - uvbox[3] > delta)
                check_failed(e, checks, "edge face uvbox error: vlow > vhigh");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_vertex_data(TPX_AP* ap, TPX_AG* vertex, double* position)
{
    QV_MODEL_DATA_FUNCTION(vertex_data, "TPX_MDF_VERTEX_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, vertex});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(position); },
        [&] {
            preset(position, 0, 0, 0);
            return f(ap, vertex, position);
        },
        [&](QV_JOURNAL& e) { vector3(e, position); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_set_load(TPX_AP* ap, TPX_AG* set)
{
    QV_MODEL_DATA_FUNCTION(set_load, "TPX_MDF_SET_load")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, set});
        },
        nothing, [&] { return f(ap, set); }, nothing, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_ellipse_data(TPX_AP* ap, TPX_AG* edge, double* centre, double* axis,
                                                  double* major_axis, double* major_radius, double* minor_radius)
{
    QV_MODEL_DATA_FUNCTION(ellipse_data, "TPX_MDF_ELLIPSE_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {centre, axis, major_axis, major_radius, minor_radius});
        },
        [&] { return f(ap, edge, centre, axis, major_axis, major_radius, minor_radius); },
        [&](QV_JOURNAL& e) {
            vector3(vector3(vector3(e, centre), axis), major_axis);
            out_value(out_value(e, major_radius), minor_radius);
        },
        [&](QV_JOURNAL& e) {
            direction(e, axis, "ellipse axis length is too small");
            direction(e, major_axis, "ellipse major axis length is too small");
            check_at_least(e, *major_radius, world->res->resabs(), "ellipse major radius is too small");
            check_at_least(e, *minor_radius, world->res->resabs(), "ellipse minor radius is too small");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_helix_data(TPX_AP* ap, TPX_AG* edge, double* axis_point, double* axis,
                                                double* helix_point, double* pitch, double* taper, int* hand)
{
    QV_MODEL_DATA_FUNCTION(helix_data, "TPX_MDF_HELIX_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {axis_point, axis, helix_point, pitch, taper, hand});
        },
        [&] { return f(ap, edge, axis_point, axis, helix_point, pitch, taper, hand); },
        [&](QV_JOURNAL& e) {
            vector3(vector3(vector3(e, axis_point), axis), helix_point);
            out_value(out_value(out_value(e, pitch), taper), hand);
        },
        [&](QV_JOURNAL& e) {
            direction(e, axis, "helix axis length is too small");
            const double resabs = world->res->resabs();
            if (TPX_journal_file* checks = check_journal();
                checks && std::fabs(*pitch) < resabs && std::fabs(*taper) < resabs)
                check_failed(e, checks, "helix has zero pitch and zero taper - curve is a circle");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_bspline_curve_info(TPX_AP* ap, TPX_AG* edge, TPX_BSPLINE_CURVE_INFO* info)
{
    QV_MODEL_DATA_FUNCTION(bspline_curve_info, "TPX_MDF_BSPLINE_CURVE_info")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(info); }, [&] { return f(ap, edge, info); },
        [&](QV_JOURNAL& e) { contents(e, static_cast<const TPX_BSPLINE_CURVE_INFO*>(info)); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_bspline_curve_data(TPX_AP* ap, TPX_AG* edge, TPX_BSPLINE_CURVE_INFO* info,
                                                        TPX_BSPLINE_CURVE_DATA* data)
{
    QV_MODEL_DATA_FUNCTION(bspline_curve_data, "TPX_MDF_BSPLINE_CURVE_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
            contents(e, static_cast<const TPX_BSPLINE_CURVE_INFO*>(info));
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(data); }, [&] { return f(ap, edge, info, data); },
        [&](QV_JOURNAL& e) { write_info_and_data(e, info, data); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_polyline_info(TPX_AP* ap, TPX_AG* edge, TPX_POLYLINE_INFO* info)
{
    QV_MODEL_DATA_FUNCTION(polyline_info, "TPX_MDF_POLYLINE_info")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(info); }, [&] { return f(ap, edge, info); },
        [&](QV_JOURNAL& e) { contents(e, static_cast<const TPX_POLYLINE_INFO*>(info)); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_polyline_data(TPX_AP* ap, TPX_AG* edge, TPX_POLYLINE_INFO* info,
                                                   TPX_POLYLINE_DATA* data)
{
    QV_MODEL_DATA_FUNCTION(polyline_data, "TPX_MDF_POLYLINE_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
            contents(e, static_cast<const TPX_POLYLINE_INFO*>(info));
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(data); }, [&] { return f(ap, edge, info, data); },
        [&](QV_JOURNAL& e) { write_info_and_data(e, info, data); }, nothing);
}

namespace {

// "&" glued to the number of values given, then the values: per point
// `width` numbers for `points` points.
QV_JOURNAL& evaluated(QV_JOURNAL& entry, const int* given, const double* values, int width, int points)
{
    out_value(entry, given);
    return array(entry, values, points > 0 ? width * points : 0);
}

} // namespace

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_curve_point_of_parameter(TPX_AP* ap, TPX_AG* edge, double parameter,
                                                                      int wanted, int* given, double* values)
{
    QV_MODEL_DATA_FUNCTION(generic_curve_point_of_parameter, "TPX_MDF_GENERIC_CURVE_point_of_parameter")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge}) << parameter << wanted;
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {given, values});
        },
        [&] { return f(ap, edge, parameter, wanted, given, values); },
        [&](QV_JOURNAL& e) { evaluated(e, given, values, 3, *given + 1); },
        [&](QV_JOURNAL& e) { check_derivatives(e, *given, wanted); });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_edge_generic_curve_point_of_parameter(TPX_AP* ap, TPX_AG* face, TPX_AG* edge,
                                                                                double parameter, int wanted,
                                                                                int* given, double* values)
{
    QV_MODEL_DATA_FUNCTION(face_edge_generic_curve_point_of_parameter,
                           "TPX_MDF_FACE_EDGE_GENERIC_CURVE_point_of_parameter")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face, edge}) << parameter << wanted;
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {given, values});
        },
        [&] { return f(ap, face, edge, parameter, wanted, given, values); },
        [&](QV_JOURNAL& e) { evaluated(e, given, values, 3, *given + 1); },
        [&](QV_JOURNAL& e) { check_derivatives(e, *given, wanted); });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_edge_uvcurve_evaluate(TPX_AP* ap, TPX_AG* face, TPX_AG* edge,
                                                                double parameter, int wanted, int* given,
                                                                double* values)
{
    QV_MODEL_DATA_FUNCTION(face_edge_uvcurve_evaluate, "TPX_MDF_FACE_EDGE_uvcurve_evaluate")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face, edge}) << parameter << wanted;
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {given, values});
        },
        [&] { return f(ap, face, edge, parameter, wanted, given, values); },
        [&](QV_JOURNAL& e) { evaluated(e, given, values, 2, *given + 1); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_edge_is_tolerant(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, int* flag,
                                                           double* tolerance)
{
    QV_MODEL_DATA_FUNCTION(face_edge_is_tolerant, "TPX_MDF_FACE_EDGE_is_tolerant")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {flag, tolerance});
        },
        [&] { return f(ap, face, edge, flag, tolerance); },
        [&](QV_JOURNAL& e) { out_value(boolean_contents(e, flag), tolerance); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_edge_vertex_is_tolerant(TPX_AP* ap, TPX_AG* edge, int end, int* flag,
                                                             double* tolerance, double* position)
{
    QV_MODEL_DATA_FUNCTION(edge_vertex_is_tolerant, "TPX_MDF_EDGE_vertex_is_tolerant")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            TPX_boolean(addresses(e, {ap, edge}), end);
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {flag, tolerance, position});
        },
        [&] {
            preset(position, -1, -2, -3);
            return f(ap, edge, end, flag, tolerance, position);
        },
        [&](QV_JOURNAL& e) { vector3(out_value(boolean_contents(e, flag), tolerance), position); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_edge_has_uvcurve(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, int* flag)
{
    QV_MODEL_DATA_FUNCTION(face_edge_has_uvcurve, "TPX_MDF_FACE_EDGE_has_uvcurve")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face, edge});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(flag); }, [&] { return f(ap, face, edge, flag); },
        [&](QV_JOURNAL& e) { boolean_contents(e, flag); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_tolerant_edge_evaluation_type(TPX_AP* ap, TPX_AG* face, TPX_AG* edge,
                                                                   TPX_TOLERANT_EDGE_EVALUATION_TYPE* type)
{
    QV_MODEL_DATA_FUNCTION(tolerant_edge_evaluation_type, "TPX_MDF_TOLERANT_EDGE_evaluation_type")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face, edge});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(type); }, [&] { return f(ap, face, edge, type); },
        [&](QV_JOURNAL& e) { out_value(e, type); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_edge_generic_curve_parameter_property(TPX_AP* ap, TPX_AG* face, TPX_AG* edge,
                                                                                double* start, double* end, int* flag)
{
    QV_MODEL_DATA_FUNCTION(face_edge_generic_curve_parameter_property,
                           "TPX_MDF_FACE_EDGE_GENERIC_CURVE_parameter_property")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {start, end, flag});
        },
        [&] { return f(ap, face, edge, start, end, flag); },
        [&](QV_JOURNAL& e) { boolean_contents(out_value(out_value(e, start), end), flag); },
        [&](QV_JOURNAL& e) {
            check_range(e, *start, *end, true, "curve end parameter is less than curve start parameter");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_edge_parameter_range(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, double* start,
                                                               double* end)
{
    QV_MODEL_DATA_FUNCTION(face_edge_parameter_range, "TPX_MDF_FACE_EDGE_parameter_range")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {start, end});
        },
        [&] { return f(ap, face, edge, start, end); }, [&](QV_JOURNAL& e) { out_value(out_value(e, start), end); },
        [&](QV_JOURNAL& e) {
            check_range(e, *start, *end, false, "end parameter of edge is not greater than start parameter");
        });
}

namespace {

// "&" glued to the count, then the host's array of count values.
QV_JOURNAL& counted(QV_JOURNAL& entry, const int* count, double* const* values)
{
    out_value(entry, count);
    if (!values || !count)
        return entry << "NULL";
    return array(entry, *values, *count);
}

} // namespace

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_curve_discontinuities(TPX_AP* ap, TPX_AG* edge, int order, int* count,
                                                                   double** parameters)
{
    QV_MODEL_DATA_FUNCTION(generic_curve_discontinuities, "TPX_MDF_GENERIC_CURVE_discontinuities")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge}) << order;
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {count, parameters});
        },
        [&] { return f(ap, edge, order, count, parameters); }, [&](QV_JOURNAL& e) { counted(e, count, parameters); },
        nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_discontinuities_u(TPX_AP* ap, TPX_AG* face, int order, int* count,
                                                                       double** parameters)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_discontinuities_u, "TPX_MDF_GENERIC_SURFACE_discontinuities_u")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face}) << order;
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {count, parameters});
        },
        [&] { return f(ap, face, order, count, parameters); }, [&](QV_JOURNAL& e) { counted(e, count, parameters); },
        nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_discontinuities_v(TPX_AP* ap, TPX_AG* face, int order, int* count,
                                                                       double** parameters)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_discontinuities_v, "TPX_MDF_GENERIC_SURFACE_discontinuities_v")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face}) << order;
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {count, parameters});
        },
        [&] { return f(ap, face, order, count, parameters); }, [&](QV_JOURNAL& e) { counted(e, count, parameters); },
        nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_edge_tolerance(TPX_AP* ap, TPX_AG* edge, TPX_TOLERANCE_TYPE* type,
                                                    double* tolerance)
{
    QV_MODEL_DATA_FUNCTION(edge_tolerance, "TPX_MDF_EDGE_tolerance")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {type, tolerance});
        },
        [&] { return f(ap, edge, type, tolerance); }, [&](QV_JOURNAL& e) { out_value(out_value(e, type), tolerance); },
        nothing);
}

// The questions answered by one flag about one entity.
#define QV_FLAG_ENQUIRY(NAME, TAG)                                                                                     \
    TPX_F_OUTCOME QV_FQV_manager::QV_FQV_##NAME(TPX_AP* ap, TPX_AG* entity, int* flag)                                 \
    {                                                                                                                  \
        static const char tag[] = TAG;                                                                                 \
        TPX_journal_file* jfile = nullptr;                                                                             \
        const auto f = resolve(world->mdf_registry, &TPX_MDF_register::NAME, ap, tag, jfile);                          \
        if (!f)                                                                                                        \
            return TPX_F_OUTCOME_NOT_REGISTERED;                                                                       \
        return perform(                                                                                                \
            jfile, tag,                                                                                                \
            [&](QV_JOURNAL& e) {                                                                                       \
                addresses(e, {ap, entity});                                                                            \
            },                                                                                                         \
            [&](QV_JOURNAL& e) { e << static_cast<const void*>(flag); }, [&] { return f(ap, entity, flag); },          \
            [&](QV_JOURNAL& e) { boolean_contents(e, flag); }, nothing);                                               \
    }

QV_FLAG_ENQUIRY(edge_is_smooth, "TPX_MDF_EDGE_is_smooth")
QV_FLAG_ENQUIRY(face_is_boundary_of_solid, "TPX_MDF_FACE_is_boundary_of_solid")
QV_FLAG_ENQUIRY(face_is_boundary_of_void, "TPX_MDF_FACE_is_boundary_of_void")
QV_FLAG_ENQUIRY(face_is_pipelike, "TPX_QVF_FACE_is_pipelike")

#undef QV_FLAG_ENQUIRY

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_cone_data(TPX_AP* ap, TPX_AG* face, double* axis_point, double* axis,
                                               double* radius, double* sin_half_angle, double* cos_half_angle)
{
    QV_MODEL_DATA_FUNCTION(cone_data, "TPX_MDF_CONE_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {axis_point, axis, radius, sin_half_angle, cos_half_angle});
        },
        [&] { return f(ap, face, axis_point, axis, radius, sin_half_angle, cos_half_angle); },
        [&](QV_JOURNAL& e) {
            vector3(vector3(e, axis_point), axis);
            out_value(out_value(out_value(e, radius), sin_half_angle), cos_half_angle);
        },
        [&](QV_JOURNAL& e) {
            direction(e, axis, "cone axis length is too small");
            const double resabs = world->res->resabs();
            const double resnor = world->res->resnor();
            check_at_least(e, *radius, -resabs, "cone radius is negative");
            check_at_least(e, *sin_half_angle, resnor, "sin of cone half angle is too small");
            check_at_least(e, *cos_half_angle, resnor, "cos of cone half angle is too small");
            const double unity = *cos_half_angle * *cos_half_angle + *sin_half_angle * *sin_half_angle - 1.0;
            if (TPX_journal_file* checks = check_journal(); checks && std::fabs(unity) > resnor)
                check_failed(e, checks, "cos and sin of cone half angle are inconsistent");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_torus_data(TPX_AP* ap, TPX_AG* face, double* centre, double* axis,
                                                double* major_radius, double* minor_radius, int* flag)
{
    QV_MODEL_DATA_FUNCTION(torus_data, "TPX_MDF_TORUS_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {centre, axis, major_radius, minor_radius, flag});
        },
        [&] { return f(ap, face, centre, axis, major_radius, minor_radius, flag); },
        [&](QV_JOURNAL& e) {
            vector3(vector3(e, centre), axis);
            boolean_contents(out_value(out_value(e, major_radius), minor_radius), flag);
        },
        [&](QV_JOURNAL& e) {
            direction(e, axis, "torus axis length is too small");
            check_at_least(e, *major_radius, world->res->resabs(), "torus major radius is too small");
            check_at_least(e, *minor_radius, world->res->resabs(), "torus minor radius is too small");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_bspline_surface_info(TPX_AP* ap, TPX_AG* face, TPX_BSPLINE_SURFACE_INFO* info)
{
    QV_MODEL_DATA_FUNCTION(bspline_surface_info, "TPX_MDF_BSPLINE_SURFACE_info")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(info); }, [&] { return f(ap, face, info); },
        [&](QV_JOURNAL& e) { contents(e, static_cast<const TPX_BSPLINE_SURFACE_INFO*>(info)); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_bspline_surface_data(TPX_AP* ap, TPX_AG* face, TPX_BSPLINE_SURFACE_INFO* info,
                                                          TPX_BSPLINE_SURFACE_DATA* data)
{
    QV_MODEL_DATA_FUNCTION(bspline_surface_data, "TPX_MDF_BSPLINE_SURFACE_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
            contents(e, static_cast<const TPX_BSPLINE_SURFACE_INFO*>(info));
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(data); }, [&] { return f(ap, face, info, data); },
        [&](QV_JOURNAL& e) { write_info_and_data(e, info, data); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_parameters_of_point(TPX_AP* ap, TPX_AG* face, double* point,
                                                                         double* u, double* v)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_parameters_of_point, "TPX_MDF_GENERIC_SURFACE_parameters_of_point")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            vector3(addresses(e, {ap, face}), point);
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {u, v});
        },
        [&] { return f(ap, face, point, u, v); }, [&](QV_JOURNAL& e) { out_value(out_value(e, u), v); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_parameters_of_point_on_curve(TPX_AP* ap, TPX_AG* face,
                                                                                  TPX_AG* edge, double* point, int flag,
                                                                                  double parameter, double* u,
                                                                                  double* v, int* out_flag)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_parameters_of_point_on_curve,
                           "TPX_MDF_GENERIC_SURFACE_parameters_of_point_on_curve")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            TPX_boolean(vector3(addresses(e, {ap, face, edge}), point), flag) << parameter;
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {u, v, out_flag});
        },
        [&] { return f(ap, face, edge, point, flag, parameter, u, v, out_flag); },
        [&](QV_JOURNAL& e) { boolean_contents(out_value(out_value(e, u), v), out_flag); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_parameters_of_point_on_seam(TPX_AP* ap, TPX_AG* face, TPX_AG* edge,
                                                                                 double* point,
                                                                                 TPX_EDGE_FACE_SENSE sense, int flag,
                                                                                 double parameter, double* u, double* v,
                                                                                 int* out_flag)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_parameters_of_point_on_seam,
                           "TPX_MDF_GENERIC_SURFACE_parameters_of_point_on_seam")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            vector3(addresses(e, {ap, face, edge}), point) << sense;
            TPX_boolean(e, flag) << parameter;
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {u, v, out_flag});
        },
        [&] { return f(ap, face, edge, point, sense, flag, parameter, u, v, out_flag); },
        [&](QV_JOURNAL& e) { boolean_contents(out_value(out_value(e, u), v), out_flag); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_parameters_of_curve(TPX_AP* ap, TPX_AG* face, TPX_AG* edge,
                                                                         double* values, TPX_F_ISOPAR_TYPE* type)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_parameters_of_curve, "TPX_MDF_GENERIC_SURFACE_parameters_of_curve")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {values, type});
        },
        [&] { return f(ap, face, edge, values, type); }, [&](QV_JOURNAL& e) { out_value(array(e, values, 4), type); },
        nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_point_of_parameters(TPX_AP* ap, TPX_AG* face, double u, double v,
                                                                         int wanted, int* given, double* values)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_point_of_parameters, "TPX_MDF_GENERIC_SURFACE_point_of_parameters")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face}) << u << v << wanted;
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {given, values});
        },
        [&] { return f(ap, face, u, v, wanted, given, values); },
        [&](QV_JOURNAL& e) {
            const int n = *given;
            if (n < 0 && values)
                // An order below 0 gives no point; the journal shows a marked one.
                preset(values, -999, -999, -999);
            evaluated(e, given, values, 3, n < 0 ? 1 : (n + 1) * (n + 2) / 2);
        },
        [&](QV_JOURNAL& e) { check_derivatives(e, *given, wanted); });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_parameter_property(TPX_AP* ap, TPX_AG* face, double* u_start,
                                                                        double* u_end, double* v_start, double* v_end,
                                                                        int* flags)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_parameter_property, "TPX_MDF_GENERIC_SURFACE_parameter_property")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {u_start, u_end, v_start, v_end, flags});
        },
        [&] { return f(ap, face, u_start, u_end, v_start, v_end, flags); },
        [&](QV_JOURNAL& e) {
            out_value(out_value(out_value(out_value(e, u_start), u_end), v_start), v_end);
            for (int i = 0; i < 6; ++i)
                boolean_contents(e, flags ? flags + i : nullptr);
        },
        [&](QV_JOURNAL& e) {
            check_range(e, *u_start, *u_end, false, "surface u-end parameter is not greater than u-start");
            check_range(e, *v_start, *v_end, false, "surface v-end parameter is not greater than v-start");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_continuity(TPX_AP* ap, TPX_AG* face, int* continuity)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_continuity, "TPX_MDF_GENERIC_SURFACE_continuity")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(continuity); }, [&] { return f(ap, face, continuity); },
        [&](QV_JOURNAL& e) { out_value(e, continuity); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_face_parameter_range(TPX_AP* ap, TPX_AG* face, double* u_start,
                                                                  double* u_end, double* v_start, double* v_end)
{
    QV_MODEL_DATA_FUNCTION(generic_face_parameter_range, "TPX_MDF_GENERIC_FACE_parameter_range")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {u_start, u_end, v_start, v_end});
        },
        [&] { return f(ap, face, u_start, u_end, v_start, v_end); },
        [&](QV_JOURNAL& e) { out_value(out_value(out_value(out_value(e, u_start), u_end), v_start), v_end); },
        [&](QV_JOURNAL& e) {
            check_range(e, *u_start, *u_end, false, "face u-end parameter is not greater than u-start");
            check_range(e, *v_start, *v_end, false, "face v-end parameter is not greater than v-start");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_facet_normal_data(TPX_AP* ap, TPX_AG* face, int* count, int* flag,
                                                            double** normals, double** uvs)
{
    QV_MODEL_DATA_FUNCTION(face_facet_normal_data, "TPX_MDF_FACE_facet_normal_data")
    // An array is written only when there is something in it.
    const auto host_array = [&](QV_JOURNAL& e, double* const* values, int width) -> QV_JOURNAL& {
        if (count && *count != 0 && values && *values)
            return array(e, *values, width * *count);
        return e << static_cast<const void*>(values);
    };
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {count, flag, normals, uvs});
        },
        [&] { return f(ap, face, count, flag, normals, uvs); },
        [&](QV_JOURNAL& e) {
            boolean_contents(out_value(e, count), flag);
            host_array(e, normals, 3);
            host_array(e, uvs, 2);
        },
        nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_edge_facet_data(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, int* count, int** indices,
                                                     double** parameters)
{
    QV_MODEL_DATA_FUNCTION(edge_facet_data, "TPX_MDF_EDGE_facet_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {count, indices, parameters});
        },
        [&] { return f(ap, face, edge, count, indices, parameters); },
        [&](QV_JOURNAL& e) {
            out_value(e, count);
            const int n = count ? *count : 0;
            array(e, indices ? *indices : nullptr, n);
            array(e, parameters ? *parameters : nullptr, n);
        },
        nothing);
}

namespace {

// The facets of a face or set: vertex count and coordinates, facet count and
// sizes, and the vertex indices of all facets.
void write_facets(QV_JOURNAL& entry, const int* vertex_count, double* const* vertices, const int* facet_count,
                  int* const* facet_sizes, int* const* facet_vertices)
{
    out_value(entry, vertex_count);
    array(entry, vertices ? *vertices : nullptr, vertex_count ? 3 * *vertex_count : 0);
    out_value(entry, facet_count);
    const int facets = facet_count ? *facet_count : 0;
    const int* sizes = facet_sizes ? *facet_sizes : nullptr;
    array(entry, sizes, facets);
    int indices = 0;
    for (int i = 0; sizes && i < facets; ++i)
        if (sizes[i] >= 1)
            indices += sizes[i];
    array(entry, facet_vertices ? *facet_vertices : nullptr, indices);
}

} // namespace

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_facet_data(TPX_AP* ap, TPX_AG* face, int* vertex_count, double** vertices,
                                                     int* facet_count, int** facet_sizes, int** facet_vertices)
{
    QV_MODEL_DATA_FUNCTION(face_facet_data, "TPX_MDF_FACE_facet_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {vertex_count, vertices, facet_count, facet_sizes, facet_vertices});
        },
        [&] { return f(ap, face, vertex_count, vertices, facet_count, facet_sizes, facet_vertices); },
        [&](QV_JOURNAL& e) { write_facets(e, vertex_count, vertices, facet_count, facet_sizes, facet_vertices); },
        nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_set_facet_data(TPX_AP* ap, TPX_AG* set, int* vertex_count, double** vertices,
                                                    int* facet_count, int** facet_sizes, int** facet_vertices,
                                                    int* extra)
{
    QV_MODEL_DATA_FUNCTION(set_facet_data, "TPX_MDF_SET_facet_data")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, set});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {vertex_count, vertices, facet_count, facet_sizes, facet_vertices, extra});
        },
        [&] { return f(ap, set, vertex_count, vertices, facet_count, facet_sizes, facet_vertices, extra); },
        [&](QV_JOURNAL& e) {
            write_facets(e, vertex_count, vertices, facet_count, facet_sizes, facet_vertices);
            out_value(e, extra);
        },
        nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_facet_contiguity(TPX_AP* ap, TPX_AG* face,
                                                           TPX_FACE_FACET_CONTIGUITY* contiguity)
{
    QV_MODEL_DATA_FUNCTION(face_facet_contiguity, "TPX_MDF_FACE_FACET_contiguity")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(contiguity); }, [&] { return f(ap, face, contiguity); },
        [&](QV_JOURNAL& e) { out_value(e, contiguity); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::box_with_transform(TPX_F_OUTCOME (*TPX_MDF_register::*field)(TPX_AP*, TPX_AG*, double*,
                                                                                           double*),
                                                 const char* tag, const char* const messages[3], TPX_AP* ap,
                                                 TPX_AG* entity, double* box_out, double* transform)
{
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, field, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, entity});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {box_out, transform});
        },
        [&] {
            preset_box(box_out);
            if (transform)
                for (int i = 0; i < 16; ++i)
                    transform[i] = i % 5 == 0 ? 1.0 : 0.0;
            return f(ap, entity, box_out, transform);
        },
        [&](QV_JOURNAL& e) { transform44(array(e, box_out, 6), transform); },
        [&](QV_JOURNAL& e) { check_box(e, box_out, messages); });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_set_box_with_transform(TPX_AP* ap, TPX_AG* set, double* box_out, double* transform)
{
    return box_with_transform(&TPX_MDF_register::set_box_with_transform, "TPX_MDF_SET_box_with_transform",
                              set_box_messages, ap, set, box_out, transform);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_box_with_transform(TPX_AP* ap, TPX_AG* face, double* box_out,
                                                             double* transform)
{
    return box_with_transform(&TPX_MDF_register::face_box_with_transform, "TPX_MDF_FACE_box_with_transform",
                              face_box_messages, ap, face, box_out, transform);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_edge_box_with_transform(TPX_AP* ap, TPX_AG* edge, double* box_out,
                                                             double* transform)
{
    return box_with_transform(&TPX_MDF_register::edge_box_with_transform, "TPX_MDF_EDGE_box_with_transform",
                              edge_box_messages, ap, edge, box_out, transform);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_is_extruded(TPX_AP* ap, TPX_AG* face, int* flag, int* second_flag,
                                                                 double* extrusion)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_is_extruded, "TPX_MDF_GENERIC_SURFACE_is_extruded")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {flag, second_flag, extrusion});
        },
        [&] {
            preset(extrusion, 0, 0, 0);
            return f(ap, face, flag, second_flag, extrusion);
        },
        [&](QV_JOURNAL& e) { vector3(boolean_contents(boolean_contents(e, flag), second_flag), extrusion); },
        [&](QV_JOURNAL& e) {
            if (*flag)
                direction(e, extrusion, "extrusion direction length is too small");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_is_extruded_ellipse(TPX_AP* ap, TPX_AG* face, int* flag,
                                                                         double* point, double* axis,
                                                                         double* major_axis, double* major_radius,
                                                                         double* minor_radius)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_is_extruded_ellipse, "TPX_MDF_GENERIC_SURFACE_is_extruded_ellipse")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {flag, point, axis, major_axis, major_radius, minor_radius});
        },
        [&] {
            preset(point, 0, 0, 0);
            preset(axis, 0, 0, 0);
            preset(major_axis, 0, 0, 0);
            *major_radius = *minor_radius = 0.0;
            return f(ap, face, flag, point, axis, major_axis, major_radius, minor_radius);
        },
        [&](QV_JOURNAL& e) {
            vector3(vector3(vector3(boolean_contents(e, flag), point), axis), major_axis);
            out_value(out_value(e, major_radius), minor_radius);
        },
        [&](QV_JOURNAL& e) {
            if (!*flag)
                return;
            direction(e, axis, "extruded ellipse axis length is too small");
            direction(e, major_axis, "extruded ellipse major axis length is too small");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_is_rotated(TPX_AP* ap, TPX_AG* face, int* flag, double* axis_point,
                                                                double* axis)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_is_rotated, "TPX_MDF_GENERIC_SURFACE_is_rotated")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {flag, axis_point, axis});
        },
        [&] {
            preset(axis_point, 0, 0, 0);
            preset(axis, 0, 0, 0);
            return f(ap, face, flag, axis_point, axis);
        },
        [&](QV_JOURNAL& e) { vector3(vector3(boolean_contents(e, flag), axis_point), axis); },
        [&](QV_JOURNAL& e) {
            if (*flag)
                direction(e, axis, "rotational axis length is too small");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_is_helical_sweep(TPX_AP* ap, TPX_AG* face, int* flag,
                                                                      TPX_HELICAL_SWEEP_DATA* data)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_is_helical_sweep, "TPX_MDF_GENERIC_SURFACE_is_helical_sweep")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {flag, data});
        },
        [&] {
            *data = TPX_HELICAL_SWEEP_DATA{};
            return f(ap, face, flag, data);
        },
        [&](QV_JOURNAL& e) { contents(boolean_contents(e, flag), static_cast<const TPX_HELICAL_SWEEP_DATA*>(data)); },
        [&](QV_JOURNAL& e) {
            if (*flag)
                direction(e, data->axis, "helical axis length is too small");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_is_rolling_ball(TPX_AP* ap, TPX_AG* face, int* flag,
                                                                     double* radius, TPX_AG** spine,
                                                                     TPX_F_SPINE_CURVE_TYPE* spine_type)
{
    QV_MODEL_DATA_FUNCTION(generic_surface_is_rolling_ball, "TPX_MDF_GENERIC_SURFACE_is_rolling_ball")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {flag, radius, spine, spine_type});
        },
        [&] {
            *radius = 0.0;
            *spine = nullptr;
            *spine_type = TPX_F_SPINE_CURVE_TYPE_UNKNOWN;
            return f(ap, face, flag, radius, spine, spine_type);
        },
        [&](QV_JOURNAL& e) {
            out_value(boolean_contents(e, flag), radius);
            e << address << static_cast<const void*>(*spine);
            out_value(e, spine_type);
        },
        [&](QV_JOURNAL& e) {
            if (*flag)
                check_at_least(e, std::fabs(*radius), world->res->resabs(), "rolling ball surface radius is too small");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_is_pipe(TPX_AP* ap, TPX_AG* face, int* flag, double* radius)
{
    QV_MODEL_DATA_FUNCTION(face_is_pipe, "TPX_QVF_FACE_is_pipe")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {flag, radius});
        },
        [&] { return f(ap, face, flag, radius); }, [&](QV_JOURNAL& e) { out_value(boolean_contents(e, flag), radius); },
        nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_normal_cone(TPX_AP* ap, TPX_AG* face, int* flag, double* axis, double* angle)
{
    QV_MODEL_DATA_FUNCTION(face_normal_cone, "TPX_QVF_FACE_normal_cone")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {flag, axis, angle});
        },
        [&] {
            preset(axis, 0, 0, 0);
            return f(ap, face, flag, axis, angle);
        },
        [&](QV_JOURNAL& e) { out_value(vector3(boolean_contents(e, flag), axis), angle); }, nothing);
}

#undef QV_MODEL_DATA_FUNCTION

// The wrappers of the other tables share their first steps with the
// model-data ones, on their own registry.
#define QV_TABLE_FUNCTION(REGISTRY, REGISTER, FIELD, TAG)                                                              \
    static const char tag[] = TAG;                                                                                     \
    TPX_journal_file* jfile = nullptr;                                                                                 \
    const auto f = resolve(world->REGISTRY, &REGISTER::FIELD, ap, tag, jfile);                                         \
    if (!f)                                                                                                            \
        return TPX_F_OUTCOME_NOT_REGISTERED;

namespace {

// "&" glued to a host array of count values, or "NULL".
template <class T> QV_JOURNAL& host_values(QV_JOURNAL& entry, T* const* values, int count)
{
    if (!values || !*values)
        return entry << "NULL";
    entry << address;
    return array(entry, *values, count);
}

} // namespace

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_surface_rayfire(TPX_AP* ap, TPX_AG* face, void* extra, double* origin,
                                                             double* ray_direction, int* count, double** points,
                                                             double** first, double** second)
{
    QV_TABLE_FUNCTION(guf_registry, TPX_GUF_register, generic_surface_rayfire, "TPX_GUF_GENERIC_SURFACE_rayfire")
    const auto inputs = [&](QV_JOURNAL& e) {
        vector3(vector3(addresses(e, {ap, face, extra}), origin), ray_direction);
    };
    return perform(
        jfile, tag, inputs,
        [&](QV_JOURNAL& e) {
            addresses(e, {count, points, first, second});
        },
        [&] { return f(ap, face, extra, origin, ray_direction, count, points, first, second); },
        [&](QV_JOURNAL& e) {
            const int n = count ? *count : 0;
            out_value(e, count);
            host_values(e, points, 3 * n);
            host_values(e, first, n);
            host_values(e, second, n);
        },
        nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_curve_x_generic_surface(TPX_AP* ap, TPX_AG* curve, void* curve_data,
                                                             double* curve_transform, double* start,
                                                             double start_parameter, double* end, double end_parameter,
                                                             TPX_AG* surface, void* surface_data,
                                                             double* surface_transform, int flag, int* count,
                                                             TPX_F_CUXSU_TYPE** types, int** ints, double** points,
                                                             double** curve_parameters, double** u, double** v)
{
    QV_TABLE_FUNCTION(guf_registry, TPX_GUF_register, curve_x_generic_surface, "TPX_GUF_CURVE_x_generic_surface")
    // The inputs before the flag, written alike on both lines.
    const auto inputs = [&](QV_JOURNAL& e) {
        transform44(addresses(e, {ap, curve, curve_data}), curve_transform);
        vector3(e, start) << start_parameter;
        vector3(e, end) << end_parameter;
        transform44(addresses(e, {surface, surface_data}), surface_transform);
    };
    return perform(
        jfile, tag, inputs,
        [&](QV_JOURNAL& e) {
            TPX_boolean(e, flag);
            addresses(e, {count, types, ints, points, curve_parameters, u, v});
        },
        [&] {
            return f(ap, curve, curve_data, curve_transform, start, start_parameter, end, end_parameter, surface,
                     surface_data, surface_transform, flag, count, types, ints, points, curve_parameters, u, v);
        },
        [&](QV_JOURNAL& e) {
            e << flag;
            const int n = count ? *count : 0;
            out_value(e, count);
            if (!types || !*types) {
                e << "NULL";
            } else {
                e << address << "[";
                for (int i = 0; i < n; ++i)
                    e << (*types)[i];
                e << "]";
            }
            host_values(e, ints, n);
            host_values(e, points, 3 * n);
            host_values(e, curve_parameters, n);
            host_values(e, u, n);
            host_values(e, v, n);
        },
        nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_point_containment(TPX_AP* ap, TPX_AG* face, void* extra, int count,
                                                            double* points, double* u, double* v, int* inside)
{
    QV_TABLE_FUNCTION(guf_registry, TPX_GUF_register, face_point_containment, "TPX_GUF_FACE_point_containment")
    const auto inputs = [&](QV_JOURNAL& e) {
        addresses(e, {ap, face, extra}) << count;
        array(e, points, 3 * count);
        array(e, u, count);
        array(e, v, count);
    };
    return perform(
        jfile, tag, inputs, [&](QV_JOURNAL& e) { e << static_cast<const void*>(inside); },
        [&] { return f(ap, face, extra, count, points, u, v, inside); },
        [&](QV_JOURNAL& e) { array(e, inside, count); }, nothing);
}

// The questions answered by one flag about one entity.
#define QV_HIDDEN_LINE_FLAG(NAME, TAG)                                                                                 \
    TPX_F_OUTCOME QV_FQV_manager::QV_FQV_##NAME(TPX_AP* ap, TPX_AG* edge, int* flag)                                   \
    {                                                                                                                  \
        QV_TABLE_FUNCTION(qvf_registry, TPX_QVF_register, NAME, TAG)                                                   \
        return perform(                                                                                                \
            jfile, tag,                                                                                                \
            [&](QV_JOURNAL& e) {                                                                                       \
                addresses(e, {ap, edge});                                                                              \
            },                                                                                                         \
            [&](QV_JOURNAL& e) { e << static_cast<const void*>(flag); }, [&] { return f(ap, edge, flag); },            \
            [&](QV_JOURNAL& e) { boolean_contents(e, flag); }, nothing);                                               \
    }

QV_HIDDEN_LINE_FLAG(edge_suppress, "TPX_QVF_EDGE_suppress")
QV_HIDDEN_LINE_FLAG(edge_occludee, "TPX_QVF_EDGE_occludee")

#undef QV_HIDDEN_LINE_FLAG

// The questions about a pair of entities in their instance sets.
#define QV_PAIR_QUESTION(NAME, REGISTRY, REGISTER, TAG)                                                                \
    TPX_F_OUTCOME QV_FQV_manager::QV_FQV_##NAME(TPX_AP* ap, TPX_AG* first, TPX_AG* first_set, TPX_AG* second,          \
                                                TPX_AG* second_set, int* flag)                                         \
    {                                                                                                                  \
        QV_TABLE_FUNCTION(REGISTRY, REGISTER, NAME, TAG)                                                               \
        return perform(                                                                                                \
            jfile, tag,                                                                                                \
            [&](QV_JOURNAL& e) {                                                                                       \
                addresses(e, {ap, first, first_set, second, second_set});                                              \
            },                                                                                                         \
            [&](QV_JOURNAL& e) { e << static_cast<const void*>(flag); },                                               \
            [&] { return f(ap, first, first_set, second, second_set, flag); },                                         \
            [&](QV_JOURNAL& e) { boolean_contents(e, flag); }, nothing);                                               \
    }

QV_PAIR_QUESTION(face_face_intersection_possible, qvf_registry, TPX_QVF_register,
                 "TPX_QVF_FACE_face_intersection_possible")
QV_PAIR_QUESTION(edge_face_intersection_possible, qvf_registry, TPX_QVF_register,
                 "TPX_QVF_EDGE_face_intersection_possible")
QV_PAIR_QUESTION(face_face_interpenetration_possible, inf_registry, TPX_INF_register,
                 "TPX_INF_FACE_FACE_interpenetration_possible")

#undef QV_PAIR_QUESTION

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_edge_erase(TPX_AP* ap, TPX_AG* edge)
{
    QV_TABLE_FUNCTION(qvf_registry, TPX_QVF_register, edge_erase, "TPX_QVF_EDGE_erase")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        nothing, [&] { return f(ap, edge); }, nothing, nothing);
}

// The visibility answers about an entity in an instance set.
#define QV_VISIBILITY(NAME, TYPE, TAG)                                                                                 \
    TPX_F_OUTCOME QV_FQV_manager::QV_FQV_##NAME(TPX_AP* ap, TPX_AG* entity, TPX_AG* instance_set, TYPE* status)        \
    {                                                                                                                  \
        QV_TABLE_FUNCTION(qvf_registry, TPX_QVF_register, NAME, TAG)                                                   \
        return perform(                                                                                                \
            jfile, tag,                                                                                                \
            [&](QV_JOURNAL& e) {                                                                                       \
                addresses(e, {ap, entity, instance_set});                                                              \
            },                                                                                                         \
            [&](QV_JOURNAL& e) { e << static_cast<const void*>(status); },                                             \
            [&] { return f(ap, entity, instance_set, status); }, [&](QV_JOURNAL& e) { out_value(e, status); },         \
            nothing);                                                                                                  \
    }

QV_VISIBILITY(set_visibility_status, TPX_SET_VISIBILITY_STATUS, "TPX_QVF_SET_visibility_status")
QV_VISIBILITY(face_visibility_status, TPX_FACE_VISIBILITY_STATUS, "TPX_QVF_FACE_visibility_status")
QV_VISIBILITY(face_visibility_hint, TPX_FACE_VISIBILITY_HINT, "TPX_QVF_FACE_visibility_hint")

#undef QV_VISIBILITY

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_consider_pair(TPX_AP* ap, TPX_AG* instance_set, TPX_AG* other_instance_set,
                                                   int* flag)
{
    QV_TABLE_FUNCTION(icf_registry, TPX_ICF_register, consider_pair, "TPX_ICF_consider_pair")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, instance_set, other_instance_set});
        },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(flag); },
        [&] { return f(ap, instance_set, other_instance_set, flag); },
        [&](QV_JOURNAL& e) { boolean_contents(e, flag); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_face_interpenetration(TPX_AP* ap, TPX_AG* face, TPX_AG* instance_set,
                                                                double* transform, TPX_AG* other_face,
                                                                TPX_AG* other_instance_set, double* other_transform)
{
    QV_TABLE_FUNCTION(inf_registry, TPX_INF_register, face_face_interpenetration, "TPX_INF_FACE_FACE_interpenetration")
    const auto inputs = [&](QV_JOURNAL& e) {
        transform44(addresses(e, {ap, face, instance_set}), transform);
        transform44(addresses(e, {other_face, other_instance_set}), other_transform);
    };
    return perform(
        jfile, tag, inputs, nothing,
        [&] { return f(ap, face, instance_set, transform, other_face, other_instance_set, other_transform); }, nothing,
        nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_abort(TPX_AP* ap, int* flag)
{
    QV_TABLE_FUNCTION(miscf_registry, TPX_MISCF_register, abort, "TPX_MISCF_abort")
    return perform(
        jfile, tag, [&](QV_JOURNAL& e) { e << static_cast<const void*>(ap); },
        [&](QV_JOURNAL& e) { e << static_cast<const void*>(flag); }, [&] { return f(ap, flag); },
        [&](QV_JOURNAL& e) { boolean_contents(e, flag); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_progress_report(TPX_AP* ap, int progress)
{
    QV_TABLE_FUNCTION(miscf_registry, TPX_MISCF_register, progress_report, "TPX_MISCF_progress_report")
    return perform(
        jfile, tag, [&](QV_JOURNAL& e) { e << static_cast<const void*>(ap) << progress; }, nothing,
        [&] { return f(ap, progress); }, nothing, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_free_array(TPX_AP* ap, void* block)
{
    QV_TABLE_FUNCTION(miscf_registry, TPX_MISCF_register, free_array, "TPX_MISCF_free_array")
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, block});
        },
        nothing, [&] { return f(ap, block); }, nothing, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_run_multiple_tasks(TPX_AP* ap, int count, TPX_TASK** tasks)
{
    QV_TABLE_FUNCTION(miscf_registry, TPX_MISCF_register, run_multiple_tasks, "TPX_MISCF_run_multiple_tasks")
    const auto inputs = [&](QV_JOURNAL& e) {
        e << static_cast<const void*>(ap) << count << "[";
        for (int i = 0; tasks && i < count; ++i)
            e << static_cast<const void*>(tasks[i]);
        e << "]";
    };
    return perform(
        jfile, tag, inputs, nothing, [&] { return f(ap, count, tasks); }, nothing, nothing);
}

#undef QV_TABLE_FUNCTION
