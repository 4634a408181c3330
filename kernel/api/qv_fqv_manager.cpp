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
    static const char tag[] = "TPX_MDF_EDGE_type";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::edge_type, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        [&](QV_JOURNAL& e) { e << type; }, [&] { return f(ap, edge, type); },
        [&](QV_JOURNAL& e) { out_value(e, type); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_edge_data(TPX_AP* ap, TPX_AG* edge, double* start, double* end)
{
    static const char tag[] = "TPX_MDF_EDGE_data";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::edge_data, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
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

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_line_data(TPX_AP* ap, TPX_AG* edge, double* point, double* direction)
{
    static const char tag[] = "TPX_MDF_LINE_data";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::line_data, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, edge});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {point, direction});
        },
        [&] { return f(ap, edge, point, direction); }, [&](QV_JOURNAL& e) { vector3(vector3(e, point), direction); },
        [&](QV_JOURNAL& e) {
            const bool usable = normalise_direction(direction);
            if (TPX_journal_file* checks = check_journal(); checks && !usable)
                check_failed(e, checks, "line direction length is too small");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_circle_data(TPX_AP* ap, TPX_AG* edge, double* centre, double* axis, double* radius)
{
    static const char tag[] = "TPX_MDF_CIRCLE_data";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::circle_data, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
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
            const bool usable = normalise_direction(axis);
            TPX_journal_file* checks = check_journal();
            if (!checks)
                return;
            if (!usable)
                check_failed(e, checks, "circle axis length is too small");
            if (*radius < world->res->resabs())
                check_failed(e, checks, "circle radius is too small");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_edge_parameter_range(TPX_AP* ap, TPX_AG* edge, double* start, double* end)
{
    static const char tag[] = "TPX_MDF_EDGE_parameter_range";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::edge_parameter_range, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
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
            if (TPX_journal_file* checks = check_journal(); checks && *start >= *end)
                check_failed(e, checks, "end parameter of edge is not greater than start parameter");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_generic_curve_parameter_property(TPX_AP* ap, TPX_AG* edge, double* start,
                                                                      double* end, int* flag)
{
    static const char tag[] = "TPX_MDF_GENERIC_CURVE_parameter_property";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::generic_curve_parameter_property, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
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
            if (TPX_journal_file* checks = check_journal(); checks && *end - *start < 0)
                check_failed(e, checks, "curve end parameter is less than curve start parameter");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_type(TPX_AP* ap, TPX_AG* face, TPX_FACE_TYPE* type)
{
    static const char tag[] = "TPX_MDF_FACE_type";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::face_type, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) { e << type; }, [&] { return f(ap, face, type); },
        [&](QV_JOURNAL& e) { out_value(e, type); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_sense(TPX_AP* ap, TPX_AG* face, TPX_F_FACE_SENSE* sense)
{
    static const char tag[] = "TPX_MDF_FACE_sense";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::face_sense, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) { e << sense; }, [&] { return f(ap, face, sense); },
        [&](QV_JOURNAL& e) { out_value(e, sense); }, nothing);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_plane_data(TPX_AP* ap, TPX_AG* face, double* point, double* normal)
{
    static const char tag[] = "TPX_MDF_PLANE_data";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::plane_data, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {point, normal});
        },
        [&] { return f(ap, face, point, normal); }, [&](QV_JOURNAL& e) { vector3(vector3(e, point), normal); },
        [&](QV_JOURNAL& e) {
            const bool usable = normalise_direction(normal);
            if (TPX_journal_file* checks = check_journal(); checks && !usable)
                check_failed(e, checks, "plane normal length is too small");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_cylinder_data(TPX_AP* ap, TPX_AG* face, double* axis_point, double* axis,
                                                   double* radius)
{
    static const char tag[] = "TPX_MDF_CYLINDER_data";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::cylinder_data, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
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
            const bool usable = normalise_direction(axis);
            TPX_journal_file* checks = check_journal();
            if (!checks)
                return;
            if (!usable)
                check_failed(e, checks, "cylinder axis length is too small");
            if (*radius < world->res->resabs())
                check_failed(e, checks, "cylinder radius is too small");
        });
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_sphere_data(TPX_AP* ap, TPX_AG* face, double* centre, double* radius)
{
    static const char tag[] = "TPX_MDF_SPHERE_data";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::sphere_data, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, face});
        },
        [&](QV_JOURNAL& e) {
            addresses(e, {centre, radius});
        },
        [&] { return f(ap, face, centre, radius); }, [&](QV_JOURNAL& e) { out_value(vector3(e, centre), radius); },
        [&](QV_JOURNAL& e) {
            if (TPX_journal_file* checks = check_journal(); checks && *radius < world->res->resabs())
                check_failed(e, checks, "sphere radius is too small");
        });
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
    static const char* const messages[3] = {"edge box coordinates incorrect: Xhigh less than Xlow",
                                            "edge box coordinates incorrect: Yhigh less than Ylow",
                                            "edge box coordinates incorrect: Zhigh less than Zlow"};
    return box(&TPX_MDF_register::edge_box, "TPX_MDF_EDGE_box", messages, ap, edge, box_out);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_box(TPX_AP* ap, TPX_AG* face, double* box_out)
{
    static const char* const messages[3] = {"face box coordinates incorrect: Xhigh less than Xlow",
                                            "face box coordinates incorrect: Yhigh less than Ylow",
                                            "face box coordinates incorrect: Zhigh less than Zlow"};
    return box(&TPX_MDF_register::face_box, "TPX_MDF_FACE_box", messages, ap, face, box_out);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_set_box(TPX_AP* ap, TPX_AG* set, double* box_out)
{
    static const char* const messages[3] = {"set box coordinates incorrect: Xhigh less than Xlow",
                                            "set box coordinates incorrect: Yhigh less than Ylow",
                                            "set box coordinates incorrect: Zhigh less than Zlow"};
    return box(&TPX_MDF_register::set_box, "TPX_MDF_SET_box", messages, ap, set, box_out);
}

TPX_F_OUTCOME QV_FQV_manager::QV_FQV_face_edge_uvbox(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, double* uvbox)
{
    static const char tag[] = "TPX_MDF_FACE_EDGE_uvbox";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::face_edge_uvbox, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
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
    static const char tag[] = "TPX_MDF_VERTEX_data";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::vertex_data, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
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
    static const char tag[] = "TPX_MDF_SET_load";
    TPX_journal_file* jfile = nullptr;
    const auto f = resolve(world->mdf_registry, &TPX_MDF_register::set_load, ap, tag, jfile);
    if (!f)
        return TPX_F_OUTCOME_NOT_REGISTERED;
    return perform(
        jfile, tag,
        [&](QV_JOURNAL& e) {
            addresses(e, {ap, set});
        },
        nothing, [&] { return f(ap, set); }, nothing, nothing);
}
