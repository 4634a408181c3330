#include "solid/geometry/application_frustum.h"

#include "solid/foundation/journal_file.h"
#include "solid/foundation/ksv_graph_globals.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/frustum_journal.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/index/geometry_type_from_g_type.h"
#include "solid/journal/journal_lines.h"
#include "solid/journal/journaller.h"

#include <string>
#include <type_traits>

thread_local void* KSV3_application_pointer = nullptr;

namespace {

// The library's defaults, one per kind of answer; an entry is left to its
// default when the stored pointer is the default's.
template <class R, R value, class... A> R answer(A...)
{
    return value;
}
template <class... A> void do_nothing(A...) {}
void zero_counts(void*, int* u_count, int* v_count)
{
    *u_count = 0;
    *v_count = 0;
}
int identity_transform(void*, double transform[16])
{
    for (int i = 0; i < 16; ++i)
        transform[i] = i % 5 == 0 ? 1.0 : 0.0;
    return KSV3_TOSR_NOT_RETURNED;
}
KSV3_g_node* no_node(void*)
{
    return nullptr;
}
const char* no_name()
{
    return nullptr;
}

// The main table with every optional entry at its default, every other empty.
constexpr KSV3_frustum_functions main_defaults()
{
    KSV3_frustum_functions d{};
    d.ellipse_rigid = &answer<KSV3_g_rigidity, KSV3_GEOMETRY_RIGID, void*>;
    d.dof_of_set = &answer<KSV3_dof, KSV3_DOF_ALL, void*>;
    d.transform_of_set = &identity_transform;
    d.angle_axis = &no_node;
    d.dimension_align = &answer<KSV3_alignment, KSV3_ALIGNMENT_NOT_SPECIFIED, void*>;
    d.dimension_align_ellipse_major_axes = d.dimension_align;
    d.tangent_alignment = &answer<KSV3_tan_alignment, KSV3_TAN_ALIGNMENT_FREE, void*>;
    d.dimension_half_space = &answer<KSV3_half_space, KSV3_HALF_SPACE_NOT_SPECIFIED, void*, void*>;
    d.dimension_surface_orientation =
        &answer<KSV3_surface_orientation, KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED, void*>;
    d.equal_radius_type = &answer<KSV3_d_type, KSV3_RADIUS, void*, void*>;
    d.d_status = &do_nothing<KSV3_d_node_status, KSV3_d_node_status, void*>;
    d.dimension_to_component = &answer<KSV3_dimension_to, KSV3_DIMENSION_TO_NOT_SPECIFIED, void*, void*>;
    d.ellipse_dimension_parameter =
        &answer<KSV3_ellipse_parameter, KSV3_ELLIPSE_PARAMETER_VECTOR, void*, void*, double*>;
    d.dimension_rigid = &answer<KSV3_d_rigidity, KSV3_DIMENSION_NON_RIGID, void*>;
    d.directed_distance = &answer<KSV3_directed_type, KSV3_NOT_DIRECTED, void*, double*, KSV3_g_node**>;
    d.d_satisfied_status = &do_nothing<KSV3_satisfied_status, void*>;
    d.e_satisfied_status = d.d_satisfied_status;
    d.r_satisfied_status = d.d_satisfied_status;
    d.set_radius = &do_nothing<double, void*>;
    d.set_minor_radius = d.set_radius;
    d.set_half_angle = d.set_radius;
    d.pattern_new_value = d.set_radius;
    d.equal_distance_new_value = d.set_radius;
    d.g_status = &do_nothing<KSV3_g_node_status, KSV3_g_node_status, void*>;
    d.p_status = d.g_status;
    d.new_underdefined_status = &do_nothing<int, int, void*>;
    d.sweep_n_discons = &answer<int, 0, void*>;
    d.pcurve_n_discons = d.sweep_n_discons;
    d.parametric_curve_planar = &answer<KSV3_pcurve_type, KSV3_PCURVE_NON_PLANAR, double*, double*, void*>;
    d.psurf_n_discons = &zero_counts;
    d.variable_angle_value = &answer<KSV3_variable_angle_return, KSV3_VARIABLE_ANGLE_KEEP, void*, double*>;
    d.e_status = d.d_status;
    d.v_status = d.g_status;
    d.equation_type = &answer<equation_type, KSV3_LINEAR_EQUATION, void*>;
    d.equation_derivative_value = &answer<KSV3_equation_status, KSV3_EQUATION_FAIL, void*, void*, void*, double*>;
    d.erased_node = &do_nothing<KSV3_node_type, void*, void*>;
    d.integration_debug_message = &do_nothing<void*, int, const char*, const char*>;
    d.abort_continue = &answer<KSV3_abort_response, KSV3_ABORT_LATER, void*, KSV3_abort_code>;
    d.abort_stop = &answer<KSV3_abort_response, KSV3_ABORT_NOW, void*, KSV3_abort_code>;
    d.run_multiple_tasks = &answer<KSV3_f_outcome, KSV3_F_OUTCOME_NOT_REGISTERED, void*, std::int32_t, void*>;
    return d;
}

constexpr KSV3_zrk_frustum_functions zrk_defaults()
{
    KSV3_zrk_frustum_functions d{};
    d.pattern_start_value = &answer<int, 0, double*, void*>;
    d.pattern_new_value = &do_nothing<double, void*>;
    d.equal_distance_new_value = d.pattern_new_value;
    d.dimension_planar_half_space = &answer<KSV3_half_space, KSV3_HALF_SPACE_NOT_SPECIFIED, void*, void*, void*, void*>;
    return d;
}

constexpr KSV3_frustum_functions main_default = main_defaults();
constexpr KSV3_zrk_frustum_functions zrk_default = zrk_defaults();
constexpr KSV3_dynamic_debug_file_name_f debug_file_name_default = &no_name;

// Every entry of the main table, in table order.
#define KSV3_MAIN_ENTRIES(X)                                                                                          \
    X(g_identify) X(point_point) X(line_point) X(line_direction) X(circle_center) X(circle_axis) X(circle_radius)     \
    X(plane_normal) X(plane_point) X(cylinder_center) X(cylinder_axis) X(cylinder_radius) X(sphere_center)           \
    X(sphere_radius) X(cone_data) X(torus_data) X(ellipse_data) X(ellipse_rigid) X(pattern_data)                     \
    X(equal_distance_start_value) X(dof_of_set) X(transform_of_set) X(dimension_type) X(dimension_value)             \
    X(pattern_multipliers) X(dimension_bounds) X(angle_axis) X(dimension_align) X(dimension_align_ellipse_major_axes) \
    X(tangent_alignment) X(dimension_half_space) X(dimension_surface_orientation) X(equal_radius_type) X(d_status)    \
    X(dimension_to_component) X(dimension_point) X(dimension_point_update) X(dimension_parameter)                    \
    X(dimension_parameter_update) X(dimension_parameters) X(dimension_parameters_update)                             \
    X(ellipse_dimension_parameter) X(dimension_rigid) X(directed_distance) X(d_satisfied_status)                     \
    X(e_satisfied_status) X(r_satisfied_status) X(transform) X(set_radius) X(set_minor_radius) X(set_half_angle)     \
    X(pattern_new_value) X(equal_distance_new_value) X(g_status) X(p_status) X(new_underdefined_status)              \
    X(sweep_limits) X(sweep_evaluator) X(sweep_direction) X(sweep_n_discons) X(sweep_discon_values)                  \
    X(sweep_discon_data) X(spin_limits) X(spin_evaluator) X(spin_axis) X(parametric_curve_limits)                    \
    X(parametric_curve_evaluator) X(pcurve_n_discons) X(pcurve_discon_values) X(pcurve_discon_data)                  \
    X(parametric_curve_planar) X(parametric_surface_limits) X(parametric_surface_evaluator) X(psurf_n_discons)       \
    X(psurf_discon_values) X(psurf_discon_data) X(spline_changed) X(spline_status) X(spline_update)                  \
    X(equation_constant_value) X(equation_coefficient_value) X(variable_start_value) X(variable_new_value)           \
    X(variable_angle_value) X(e_status) X(v_status) X(equation_type) X(equation_derivative_value)                    \
    X(equation_residual) X(erased_node) X(parametric_regenerate) X(integration_debug_message) X(abort_continue)      \
    X(abort_stop) X(run_multiple_tasks) X(abort_ksv) X(debug_message)

// The extended entries the frustum keeps in its own table (5 and 6 live in
// the main table).
#define KSV3_ZRK_OWN_ENTRIES(X)                                                                                       \
    X(relative_transform_transform) X(pattern_multiplier) X(relative_transform_defining) X(pattern_start_value)      \
    X(pattern_new_value) X(dimension_planar_half_space)

// The stored pointer, or the default when the host gave none.
template <class F> F stored_or_default(F given, F fallback)
{
    return given != nullptr ? given : fallback;
}
// What enquiry reports: null for an entry that holds its default.
template <class F> F as_registered(F stored, F fallback)
{
    return fallback != nullptr && stored == fallback ? nullptr : stored;
}

// The vector a three-double buffer holds.
KSV3_vec_3d vec_of(const double buffer[3])
{
    return {buffer[0], buffer[1], buffer[2]};
}
void copy_out(const double buffer[3], KSV3_vec_3d* out)
{
    if (out != nullptr)
        *out = vec_of(buffer);
}
// The host's direction normalised into the solver's.
void copy_direction(const double buffer[3], KSV3_dir_3d* out)
{
    if (out != nullptr)
        normal(vec_of(buffer), out);
}
// The circle about the centre and axis the host wrote, with the radius given:
// the spine of a cone or of a torus.
KSV3_cir_3d circle_of(KSV3_g3_globals* g, const double centre[3], const double axis[3], double radius)
{
    KSV3_dir_3d direction;
    copy_direction(axis, &direction);
    return KSV3_cir_3d(g, vec_of(centre), direction, radius);
}
// The buffer handed to the host for an output the caller wants, else null.
double* wanted(KSV3_vec_3d* out, double buffer[3])
{
    return out != nullptr ? buffer : nullptr;
}

using frustum_journal::array;
using frustum_journal::in3;
using frustum_journal::out3;
using frustum_journal::spline_mask;
using frustum_journal::target;
using frustum_journal::unwritten;
using frustum_journal::help_point_buffer;
using frustum_journal::in16;
using frustum_journal::out16;
using frustum_journal::value_of;
using frustum_journal::when_answered;

const char unregistered_text[] = "Unregistered Frustum function";
const char default_note[] = "No function registered - using default.";

} // namespace

// Takes the call number and holds the journal's nesting for one call-back;
// the lines are written only while call-backs are journalled.
class KSV3_application_frustum::call_scope {
public:
    explicit call_scope(const KSV3_application_frustum& frustum)
    {
        KSV3_journaller* journaller = frustum.globals()->ksv_globals()->my_journaller();
        m_number = static_cast<std::uint32_t>(journaller->next_line());
        m_file = journaller->my_jfile(frustum.globals()->idim_sys());
        if (m_file != nullptr)
            m_file->increment_nesting();
        m_lines = journaller->frust_journal() ? m_file : nullptr;
    }
    ~call_scope()
    {
        if (m_file != nullptr)
            m_file->decrement_nesting();
    }
    call_scope(const call_scope&) = delete;
    call_scope& operator=(const call_scope&) = delete;

    std::uint32_t number() const noexcept { return m_number; }
    KSV3_journal_file* lines() const noexcept { return m_lines; }

private:
    std::uint32_t m_number;     // the call number taken
    KSV3_journal_file* m_file;  // the journal whose nesting was raised, or null
    KSV3_journal_file* m_lines; // where the call's lines go, or null
};

namespace {
// Sets the application pointer for the duration of one host call, and clears
// it afterwards (also when the host throws), without restoring an earlier one.
class application_pointer_scope {
public:
    explicit application_pointer_scope(void* application) noexcept { KSV3_application_pointer = application; }
    ~application_pointer_scope() { KSV3_application_pointer = nullptr; }
    application_pointer_scope(const application_pointer_scope&) = delete;
    application_pointer_scope& operator=(const application_pointer_scope&) = delete;
};
} // namespace

KSV3_application_frustum::KSV3_application_frustum(KSV3_g3_globals* globals, void* application,
                                                   void* dimension_system) noexcept
    : KSV3_G3_GLOBALS_ACCESSOR(globals), m_application(application), m_functions(main_default),
      m_zrk_functions{}, m_backdoor{}, m_dimension_system(dimension_system)
{
    m_functions.equal_distance_new_value = nullptr;
    m_zrk_functions.pattern_start_value = zrk_default.pattern_start_value;
    m_zrk_functions.pattern_new_value = zrk_default.pattern_new_value;
    m_zrk_functions.dimension_planar_half_space = zrk_default.dimension_planar_half_space;
    m_backdoor.dynamic_debug_file_name = debug_file_name_default;
}

KSV3_application_frustum::KSV3_application_frustum(const KSV3_application_frustum& other) noexcept
    : KSV3_G3_GLOBALS_ACCESSOR(other), KSV3_base_frustum(), m_application(other.m_application),
      m_functions(other.m_functions), m_zrk_functions(other.m_zrk_functions), m_backdoor(other.m_backdoor),
      m_dimension_system(other.m_dimension_system), m_continue_default_noted(other.m_continue_default_noted)
{
}

KSV3_application_frustum& KSV3_application_frustum::operator=(const KSV3_application_frustum& other) noexcept
{
    if (this != &other) {
        KSV3_G3_GLOBALS_ACCESSOR::operator=(other);
        m_application = other.m_application;
        m_functions = other.m_functions;
        m_zrk_functions = other.m_zrk_functions;
        m_backdoor = other.m_backdoor;
        m_dimension_system = other.m_dimension_system;
        m_continue_default_noted = other.m_continue_default_noted;
    }
    return *this;
}

void KSV3_application_frustum::set_functions(const KSV3_frustum_functions* functions) noexcept
{
#define KSV3_SET(e) m_functions.e = stored_or_default(functions->e, main_default.e);
    KSV3_MAIN_ENTRIES(KSV3_SET)
#undef KSV3_SET
}

void KSV3_application_frustum::enquire_functions(KSV3_frustum_functions* functions) const noexcept
{
#define KSV3_ENQUIRE(e) functions->e = as_registered(m_functions.e, main_default.e);
    KSV3_MAIN_ENTRIES(KSV3_ENQUIRE)
#undef KSV3_ENQUIRE
}

void KSV3_application_frustum::set_zrk_functions(const KSV3_zrk_frustum_functions* functions) noexcept
{
#define KSV3_SET(e) m_zrk_functions.e = stored_or_default(functions->e, zrk_default.e);
    KSV3_ZRK_OWN_ENTRIES(KSV3_SET)
#undef KSV3_SET
    m_functions.equal_distance_start_value = functions->equal_distance_start_value;
    m_functions.equal_distance_new_value =
        stored_or_default(functions->equal_distance_new_value, zrk_default.equal_distance_new_value);
}

void KSV3_application_frustum::enquire_zrk_functions(KSV3_zrk_frustum_functions* functions) const noexcept
{
#define KSV3_ENQUIRE(e) functions->e = as_registered(m_zrk_functions.e, zrk_default.e);
    KSV3_ZRK_OWN_ENTRIES(KSV3_ENQUIRE)
#undef KSV3_ENQUIRE
    functions->equal_distance_start_value = m_functions.equal_distance_start_value;
    functions->equal_distance_new_value =
        as_registered(m_functions.equal_distance_new_value, zrk_default.equal_distance_new_value);
}

void KSV3_application_frustum::set_backdoor_functions(const KSV3_backdoor_frustum_functions* functions) noexcept
{
    m_backdoor.dynamic_debug_file_name =
        stored_or_default(functions->dynamic_debug_file_name, debug_file_name_default);
    m_backdoor.make_dormant_during_add = functions->make_dormant_during_add;
    m_backdoor.make_dormant_in_set = functions->make_dormant_in_set;
}

// ---- the common wrapper ----------------------------------------------------

template <class R, class F, class... A>
R KSV3_application_frustum::call(const char* name, F entry, bool defaulted, A... args)
{
    if (entry == nullptr) {
        report_unregistered(name);
        if constexpr (!std::is_void_v<R>)
            return R{};
        else
            return;
    }
    if (defaulted)
        write_default_note();
    const application_pointer_scope pointer(m_application);
    return entry(args...);
}

template <class R, class F, class... A>
R KSV3_application_frustum::wrap(const char* name, F entry, bool defaulted, A... args)
{
    using frustum_journal::line;
    using frustum_journal::write_argument;
    const call_scope scope(*this);
    KSV3_journalling j(name, nullptr, scope.number(), scope.lines());
    (write_argument(j, line::call, args), ...);
    j << jendl;
    if constexpr (std::is_void_v<R>) {
        call<R>(name, entry, defaulted, frustum_journal::host_argument(args)...);
        (write_argument(j, line::result, args), ...);
        j << jendl;
    } else {
        const R result = call<R>(name, entry, defaulted, frustum_journal::host_argument(args)...);
        if constexpr (std::is_enum_v<R> || std::is_integral_v<R>)
            (frustum_journal::note_answer(args, static_cast<std::int32_t>(result)), ...);
        (write_argument(j, line::result, args), ...);
        j << returning;
        frustum_journal::write_value(j, result);
        j << jendl;
        return result;
    }
}

// Results the host must not hear: none while the partition rolls back;
// statuses also not while output is blocked for the assembly constraint
// component, and node statuses not while the solve serves the assembly
// manager. Only the solver's own globals know those two modes.
bool KSV3_application_frustum::filtered(filter kind) const noexcept
{
    if (rolling_back())
        return true;
    if (kind == filter::rollback)
        return false;
    if (kind == filter::node_status && globals()->solving_for_lnk())
        return true;
    return globals()->vkt_blocks_output();
}

bool KSV3_application_frustum::rolling_back() const noexcept
{
    const KSV3_ksv_partition_globals* partition = globals()->ksv_partition_globals();
    return partition != nullptr && partition->rollback_mode();
}

void KSV3_application_frustum::report_unregistered(const char* name)
{
    integration_debug_message(m_application, KSV3_debug_message_type{0}, unregistered_text, name);
}

void KSV3_application_frustum::write_default_note() const
{
    KSV3_journal_file* file = globals()->ksv_globals()->jfrustfile(globals()->idim_sys());
    if (file == nullptr)
        return;
    // Whole lines take no lock themselves; other threads' lines must not mix in.
    file->lock_file_for_line_write();
    KSV3_write_comment(*file, default_note);
    file->unlock_file_for_line_write();
}

// Defaulted: whether the stored entry of the main table is its default.
#define KSV3_DEFAULTED(e) (m_functions.e != nullptr && m_functions.e == main_default.e)
#define KSV3_MAIN(R, e, ...) wrap<R>("KSV3_" #e, m_functions.e, KSV3_DEFAULTED(e), __VA_ARGS__)

// ---- abort queries, tasks and messages -----------------------------------

KSV3_abort_response KSV3_application_frustum::abort_continue(void* application, KSV3_abort_code code)
{
    const bool defaulted = KSV3_DEFAULTED(abort_continue);
    if (defaulted && m_functions.abort_ksv != nullptr)
        return code == KSV3_ABORT ? KSV3_ABORT_LATER : abort_ksv(code);
    const bool first = !m_continue_default_noted;
    m_continue_default_noted = true;
    return wrap<KSV3_abort_response>("KSV3_abort_continue", m_functions.abort_continue, defaulted && first,
                                     application, code);
}

KSV3_abort_response KSV3_application_frustum::abort_stop(void* application, KSV3_abort_code code)
{
    if (KSV3_DEFAULTED(abort_stop) && m_functions.abort_ksv != nullptr)
        return abort_ksv(code);
    return KSV3_MAIN(KSV3_abort_response, abort_stop, application, code);
}

KSV3_abort_response KSV3_application_frustum::abort_ksv(KSV3_abort_code code)
{
    return KSV3_MAIN(KSV3_abort_response, abort_ksv, code);
}

KSV3_f_outcome KSV3_application_frustum::run_multiple_tasks(int count, KSV3_int_task_manager* tasks)
{
    void* batch = tasks;
    return wrap<KSV3_f_outcome>("KSV3_run_multiple_tasks", m_functions.run_multiple_tasks,
                                KSV3_DEFAULTED(run_multiple_tasks), unwritten<void*>{m_dimension_system},
                                std::int32_t{count}, batch);
}

void KSV3_application_frustum::integration_debug_message(void* application, KSV3_debug_message_type type,
                                                         const char* text, const char* second_text)
{
    if (KSV3_DEFAULTED(integration_debug_message) && m_functions.debug_message != nullptr) {
        debug_message(type, text, second_text);
        return;
    }
    KSV3_MAIN(void, integration_debug_message, application, static_cast<int>(type), text, second_text);
}

void KSV3_application_frustum::debug_message(KSV3_debug_message_type type, const char* text, const char* second_text)
{
    KSV3_MAIN(void, debug_message, static_cast<int>(type), text, second_text);
}

// ---- geometry --------------------------------------------------------------

KSV3_geometry_type KSV3_application_frustum::g_identify(void* ag)
{
    return KSV3_geometry_type_from_g_type(KSV3_MAIN(KSV3_g_type, g_identify, ag));
}

#define KSV3_VECTOR_ENTRY(operation, e, T, copy)                                                                      \
    void KSV3_application_frustum::operation(T* out, void* ag)                                                       \
    {                                                                                                                 \
        double buffer[3] = {0.0, 0.0, 0.0};                                                                           \
        KSV3_MAIN(void, e, out3{buffer}, ag);                                                                               \
        copy(buffer, out);                                                                                            \
    }

KSV3_VECTOR_ENTRY(point_data, point_point, KSV3_vec_3d, copy_out)
KSV3_VECTOR_ENTRY(line_point, line_point, KSV3_vec_3d, copy_out)
KSV3_VECTOR_ENTRY(line_direction, line_direction, KSV3_dir_3d, copy_direction)
KSV3_VECTOR_ENTRY(plane_point, plane_point, KSV3_vec_3d, copy_out)
KSV3_VECTOR_ENTRY(plane_normal, plane_normal, KSV3_dir_3d, copy_direction)
KSV3_VECTOR_ENTRY(circle_center, circle_center, KSV3_vec_3d, copy_out)
KSV3_VECTOR_ENTRY(circle_axis, circle_axis, KSV3_dir_3d, copy_direction)
KSV3_VECTOR_ENTRY(cylinder_center, cylinder_center, KSV3_vec_3d, copy_out)
KSV3_VECTOR_ENTRY(cylinder_axis, cylinder_axis, KSV3_dir_3d, copy_direction)
KSV3_VECTOR_ENTRY(sphere_center, sphere_center, KSV3_vec_3d, copy_out)
KSV3_VECTOR_ENTRY(sweep_direction, sweep_direction, KSV3_dir_3d, copy_direction)
#undef KSV3_VECTOR_ENTRY

double KSV3_application_frustum::circle_radius(void* ag)
{
    return KSV3_MAIN(double, circle_radius, ag);
}

double KSV3_application_frustum::cylinder_radius(void* ag)
{
    return KSV3_MAIN(double, cylinder_radius, ag);
}

double KSV3_application_frustum::sphere_radius(void* ag)
{
    return KSV3_MAIN(double, sphere_radius, ag);
}

void KSV3_application_frustum::line_data(KSV3_ray_3d* line, void* ag)
{
    KSV3_vec_3d point(0);
    KSV3_dir_3d direction;
    line_point(&point, ag);
    line_direction(&direction, ag);
    *line = KSV3_ray_3d(point, direction);
}

void KSV3_application_frustum::circle_data(KSV3_cir_3d* circle, void* ag)
{
    KSV3_vec_3d centre(0);
    KSV3_dir_3d axis;
    circle_center(&centre, ag);
    circle_axis(&axis, ag);
    *circle = KSV3_cir_3d(globals(), centre, axis, circle_radius(ag));
}

void KSV3_application_frustum::plane_data(KSV3_pla_3d* plane, void* ag)
{
    KSV3_vec_3d point(0);
    KSV3_dir_3d normal;
    plane_point(&point, ag);
    plane_normal(&normal, ag);
    *plane = KSV3_pla_3d(point, normal);
}

void KSV3_application_frustum::cylinder_data(KSV3_cyl_3d* cylinder, void* ag)
{
    KSV3_vec_3d point(0);
    KSV3_dir_3d axis;
    cylinder_center(&point, ag);
    cylinder_axis(&axis, ag);
    *cylinder = KSV3_cyl_3d(KSV3_ray_3d(point, axis), cylinder_radius(ag));
}

void KSV3_application_frustum::sphere_data(KSV3_sph_3d* sphere, void* ag)
{
    KSV3_vec_3d centre(0);
    sphere_center(&centre, ag);
    *sphere = KSV3_sph_3d(centre, sphere_radius(ag));
}

void KSV3_application_frustum::cone_data(KSV3_con_3d* cone, void* ag)
{
    double c[3] = {0.0, 0.0, 0.0};
    double a[3] = {0.0, 0.0, 0.0};
    double radius = 0.0;
    double sin_alpha = 0.0;
    double cos_alpha = 0.0;
    KSV3_MAIN(void, cone_data, ag, out3{c}, out3{a}, target<double>{&radius}, target<double>{&sin_alpha},
              target<double>{&cos_alpha});
    *cone = KSV3_con_3d(circle_of(globals(), c, a, radius), sin_alpha, cos_alpha);
}

void KSV3_application_frustum::torus_data(KSV3_tor_3d* torus, void* ag)
{
    double c[3] = {0.0, 0.0, 0.0};
    double a[3] = {0.0, 0.0, 0.0};
    double major_radius = 0.0;
    double minor_radius = 0.0;
    KSV3_torus_type type = KSV3_WHOLE_TORUS;
    KSV3_MAIN(void, torus_data, ag, out3{c}, out3{a}, target<double>{&major_radius}, target<double>{&minor_radius},
              target<KSV3_torus_type>{&type});
    *torus = KSV3_tor_3d(circle_of(globals(), c, a, major_radius), minor_radius);
}

void KSV3_application_frustum::ellipse_data(KSV3_ell_3d* ellipse, void* ag)
{
    double c[3] = {0.0, 0.0, 0.0};
    double major[3] = {0.0, 0.0, 0.0};
    double minor[3] = {0.0, 0.0, 0.0};
    double major_radius = 0.0;
    double minor_radius = 0.0;
    KSV3_MAIN(void, ellipse_data, ag, out3{c}, out3{major}, out3{minor}, target<double>{&major_radius},
              target<double>{&minor_radius});
    KSV3_vec_3d centre(0);
    KSV3_dir_3d major_axis;
    KSV3_dir_3d minor_axis;
    copy_out(c, &centre);
    copy_direction(major, &major_axis);
    copy_direction(minor, &minor_axis);
    const KSV3_dir_3d normal = common_normal(globals(), major_axis, minor_axis);
    *ellipse = KSV3_ell_3d(globals(), KSV3_pla_3d(centre, normal), major_axis, major_radius, minor_radius);
}

KSV3_g_rigidity KSV3_application_frustum::ellipse_rigid(void* ag)
{
    return KSV3_MAIN(KSV3_g_rigidity, ellipse_rigid, ag);
}

void KSV3_application_frustum::pattern_data(double* value, KSV3_ray_3d* line, void* ag)
{
    double d[3] = {0.0, 0.0, 0.0};
    double p[3] = {0.0, 0.0, 0.0};
    KSV3_MAIN(void, pattern_data, ag, target<double>{value}, out3{d}, out3{p});
    KSV3_vec_3d point(0);
    KSV3_dir_3d direction;
    copy_direction(d, &direction);
    copy_out(p, &point);
    *line = KSV3_ray_3d(point, direction);
}

KSV3_dof KSV3_application_frustum::dof_of_set(void* ag)
{
    return KSV3_MAIN(KSV3_dof, dof_of_set, ag);
}

bool KSV3_application_frustum::transform_of_set(void* ag, KSV3_transform_3d* transform)
{
    double rows[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    const int answer = KSV3_MAIN(int, transform_of_set, ag, out16{&rows[0][0]});
    transform->set_transform(rows);
    return answer != 0;
}

// ---- freeform geometry -----------------------------------------------------

KSV3_parametric_type KSV3_application_frustum::sweep_limits(double* lower, double* upper, void* ag)
{
    return KSV3_MAIN(KSV3_parametric_type, sweep_limits, target<double>{lower}, target<double>{upper}, ag);
}

KSV3_parametric_type KSV3_application_frustum::spin_limits(double* lower, double* upper, void* ag)
{
    return KSV3_MAIN(KSV3_parametric_type, spin_limits, target<double>{lower}, target<double>{upper}, ag);
}

KSV3_parametric_type KSV3_application_frustum::parametric_curve_limits(double* lower, double* upper, void* ag)
{
    return KSV3_MAIN(KSV3_parametric_type, parametric_curve_limits, target<double>{lower}, target<double>{upper}, ag);
}

void KSV3_application_frustum::spin_axis(KSV3_vec_3d* point, KSV3_dir_3d* direction, void* ag)
{
    double p[3] = {0.0, 0.0, 0.0};
    double d[3] = {0.0, 0.0, 0.0};
    KSV3_MAIN(void, spin_axis, out3{p}, out3{d}, ag);
    copy_out(p, point);
    copy_direction(d, direction);
}

#define KSV3_CURVE_EVALUATOR(operation, e)                                                                            \
    void KSV3_application_frustum::operation(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, void* ag, \
                                             double t)                                                                \
    {                                                                                                                 \
        double b[3][3] = {};                                                                                          \
        KSV3_MAIN(void, e, out3{wanted(point, b[0])}, out3{wanted(first, b[1])}, out3{wanted(second, b[2])}, ag, t);                    \
        copy_out(b[0], point);                                                                                        \
        copy_out(b[1], first);                                                                                        \
        copy_out(b[2], second);                                                                                       \
    }

KSV3_CURVE_EVALUATOR(sweep_evaluator, sweep_evaluator)
KSV3_CURVE_EVALUATOR(spin_evaluator, spin_evaluator)
KSV3_CURVE_EVALUATOR(parametric_curve_evaluator, parametric_curve_evaluator)
#undef KSV3_CURVE_EVALUATOR

int KSV3_application_frustum::sweep_n_discons(void* ag)
{
    return KSV3_MAIN(int, sweep_n_discons, ag);
}

int KSV3_application_frustum::parametric_curve_n_discons(void* ag)
{
    return KSV3_MAIN(int, pcurve_n_discons, ag);
}

void KSV3_application_frustum::sweep_discon_values(double* values, void* ag, int count)
{
    KSV3_MAIN(void, sweep_discon_values, ag, array{values, count});
}

void KSV3_application_frustum::parametric_curve_discon_values(void* ag, double* values, int count)
{
    KSV3_MAIN(void, pcurve_discon_values, ag, array{values, count});
}

#define KSV3_CURVE_DISCON_DATA(operation, e)                                                                          \
    void KSV3_application_frustum::operation(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, void* ag, \
                                             int discontinuity, double t, KSV3_discontinuity_side side)              \
    {                                                                                                                 \
        double b[3][3] = {};                                                                                          \
        KSV3_MAIN(void, e, out3{wanted(point, b[0])}, out3{wanted(first, b[1])}, out3{wanted(second, b[2])}, ag,      \
                  discontinuity, t, side);                                                                                              \
        copy_out(b[0], point);                                                                                        \
        copy_out(b[1], first);                                                                                        \
        copy_out(b[2], second);                                                                                       \
    }

KSV3_CURVE_DISCON_DATA(sweep_discon_data, sweep_discon_data)
KSV3_CURVE_DISCON_DATA(parametric_curve_discon_data, pcurve_discon_data)
#undef KSV3_CURVE_DISCON_DATA

KSV3_pcurve_type KSV3_application_frustum::parametric_curve_planar(void* ag, KSV3_vec_3d* plane_point,
                                                                   KSV3_dir_3d* plane_normal)
{
    double p[3] = {0.0, 0.0, 0.0};
    double n[3] = {0.0, 0.0, 1.0};
    const KSV3_pcurve_type type = KSV3_MAIN(KSV3_pcurve_type, parametric_curve_planar, out3{p}, out3{n}, ag);
    if (type == KSV3_PCURVE_PLANAR && plane_point != nullptr && plane_normal != nullptr) {
        copy_out(p, plane_point);
        copy_direction(n, plane_normal);
    }
    return type;
}

void KSV3_application_frustum::para_surface_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                                   KSV3_parametric_type* v_type, double* v_lower, double* v_upper,
                                                   void* ag)
{
    KSV3_MAIN(void, parametric_surface_limits, target<KSV3_parametric_type>{u_type}, target<double>{u_lower},
              target<double>{u_upper}, target<KSV3_parametric_type>{v_type}, target<double>{v_lower},
              target<double>{v_upper}, ag);
}

void KSV3_application_frustum::para_surface_evaluator(KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                                      KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv, void* ag,
                                                      double u, double v)
{
    KSV3_vec_3d* const derivatives[5] = {du, dv, duu, duv, dvv};
    double b[6][3] = {};
    KSV3_MAIN(void, parametric_surface_evaluator, out3{wanted(point, b[0])}, out3{wanted(derivatives[0], b[1])},
              out3{wanted(derivatives[1], b[2])}, out3{wanted(derivatives[2], b[3])},
              out3{wanted(derivatives[3], b[4])}, out3{wanted(derivatives[4], b[5])}, ag, u, v);
    copy_out(b[0], point);
    for (int i = 0; i < 5; ++i)
        copy_out(b[i + 1], derivatives[i]);
}

void KSV3_application_frustum::para_surface_n_discons(void* ag, int* u_count, int* v_count)
{
    KSV3_MAIN(void, psurf_n_discons, ag, target<int>{u_count}, target<int>{v_count});
}

void KSV3_application_frustum::para_surface_discon_values(double* u_values, double* v_values, void* ag,
                                                          int u_count, int v_count)
{
    KSV3_MAIN(void, psurf_discon_values, ag, array{u_values, u_count}, array{v_values, v_count});
}

void KSV3_application_frustum::para_surface_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                                        KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                                        void* ag, int u_discontinuity, int v_discontinuity, double u,
                                                        double v, KSV3_discontinuity_side u_side,
                                                        KSV3_discontinuity_side v_side)
{
    KSV3_vec_3d* const derivatives[5] = {du, dv, duu, duv, dvv};
    double b[6][3] = {};
    KSV3_MAIN(void, psurf_discon_data, out3{wanted(point, b[0])}, out3{wanted(derivatives[0], b[1])},
              out3{wanted(derivatives[1], b[2])}, out3{wanted(derivatives[2], b[3])},
              out3{wanted(derivatives[3], b[4])}, out3{wanted(derivatives[4], b[5])}, ag, u_discontinuity,
              v_discontinuity, u, v, u_side, v_side);
    copy_out(b[0], point);
    for (int i = 0; i < 5; ++i)
        copy_out(b[i + 1], derivatives[i]);
}

// ---- changes reported to the host ------------------------------------------

// A report the host must not hear while the partition rolls back.
#define KSV3_FILTERED_MAIN(e, ...) KSV3_FILTERED_AS(filter::rollback, e, __VA_ARGS__)
#define KSV3_FILTERED_AS(kind, e, ...)                                                                                \
    do {                                                                                                              \
        if (!filtered(kind))                                                                                          \
            KSV3_MAIN(void, e, __VA_ARGS__);                                                                          \
    } while (false)

void KSV3_application_frustum::transform(const KSV3_transform_3d& transform, void* ag)
{
    double rows[4][4];
    transform.get_transform(rows);
    KSV3_FILTERED_MAIN(transform, in16{&rows[0][0]}, ag);
}

void KSV3_application_frustum::parametric_regenerate(void* ag)
{
    KSV3_MAIN(void, parametric_regenerate, ag);
}

void KSV3_application_frustum::set_radius(double value, void* ag)
{
    KSV3_FILTERED_MAIN(set_radius, value, ag);
}

void KSV3_application_frustum::set_minor_radius(double value, void* ag)
{
    KSV3_FILTERED_MAIN(set_minor_radius, value, ag);
}

void KSV3_application_frustum::set_half_angle(double value, void* ag)
{
    KSV3_FILTERED_MAIN(set_half_angle, value, ag);
}

void KSV3_application_frustum::spline_changed(void* ag)
{
    KSV3_FILTERED_MAIN(spline_changed, ag);
}

void KSV3_application_frustum::spline_status(void* ag)
{
    KSV3_FILTERED_MAIN(spline_status, ag);
}

void KSV3_application_frustum::spline_update(void* ag, unsigned mask)
{
    KSV3_FILTERED_MAIN(spline_update, ag, spline_mask{mask});
}

// ---- dimensions ----------------------------------------------------------

KSV3_d_type KSV3_application_frustum::dimension_type(void* ad)
{
    return KSV3_MAIN(KSV3_d_type, dimension_type, ad);
}

double KSV3_application_frustum::dimension_value(void* ad)
{
    return KSV3_MAIN(double, dimension_value, ad);
}

void KSV3_application_frustum::dimension_bounds(void* ad, bool* lower_set, double* lower, bool* upper_set,
                                                double* upper, bool)
{
    int lower_flag = lower_set != nullptr && *lower_set;
    int upper_flag = upper_set != nullptr && *upper_set;
    KSV3_MAIN(void, dimension_bounds, ad, target<int>{lower_set != nullptr ? &lower_flag : nullptr}, target<double>{lower},
              target<int>{upper_set != nullptr ? &upper_flag : nullptr}, target<double>{upper});
    if (lower_set != nullptr)
        *lower_set = lower_flag != 0;
    if (upper_set != nullptr)
        *upper_set = upper_flag != 0;
}

KSV3_g_node* KSV3_application_frustum::angle_axis(void* ad)
{
    return KSV3_MAIN(KSV3_g_node*, angle_axis, ad);
}

KSV3_alignment KSV3_application_frustum::dimension_align(void* ad)
{
    return KSV3_MAIN(KSV3_alignment, dimension_align, ad);
}

KSV3_alignment KSV3_application_frustum::dimension_align_ellipse_major_axes(void* ad)
{
    return KSV3_MAIN(KSV3_alignment, dimension_align_ellipse_major_axes, ad);
}

KSV3_tan_alignment KSV3_application_frustum::tangent_alignment(void* ad)
{
    return KSV3_MAIN(KSV3_tan_alignment, tangent_alignment, ad);
}

KSV3_half_space KSV3_application_frustum::dimension_half_space(void* ad, void* ag)
{
    return KSV3_MAIN(KSV3_half_space, dimension_half_space, ad, ag);
}

KSV3_surface_orientation KSV3_application_frustum::dimension_surface_orientation(void* ad)
{
    return KSV3_MAIN(KSV3_surface_orientation, dimension_surface_orientation, ad);
}

KSV3_dimension_to KSV3_application_frustum::dimension_to_component(void* ad, void* ag)
{
    // Its default answers silently.
    return wrap<KSV3_dimension_to>("KSV3_dimension_to_component", m_functions.dimension_to_component, false, ad,
                                   ag);
}

KSV3_d_rigidity KSV3_application_frustum::dimension_rigid(void* ad)
{
    return KSV3_MAIN(KSV3_d_rigidity, dimension_rigid, ad);
}

KSV3_directed_type KSV3_application_frustum::directed_distance(void* ad, KSV3_dir_3d* direction, KSV3_g_node** node)
{
    double d[3] = {0.0, 0.0, 0.0};
    KSV3_g_node* answered = nullptr;
    const KSV3_directed_type type = KSV3_MAIN(KSV3_directed_type, directed_distance, ad, out3{d}, target<KSV3_g_node*>{&answered});
    if (type == KSV3_FIXED_DIRECTION) {
        copy_direction(d, direction);
        *node = nullptr;
    } else if (type == KSV3_PARALLEL_TO_GEOM) {
        *node = answered;
    }
    return type;
}

KSV3_d_type KSV3_application_frustum::equal_radius_type(void* ad, void* ag)
{
    return KSV3_MAIN(KSV3_d_type, equal_radius_type, ad, ag);
}

KSV3_ellipse_parameter KSV3_application_frustum::ellipse_dimension_parameter(void* ad, void* ag, double* parameter)
{
    return KSV3_MAIN(KSV3_ellipse_parameter, ellipse_dimension_parameter, ad, ag,
                     when_answered{parameter, KSV3_ELLIPSE_PARAMETER_PARAMETER});
}

void KSV3_application_frustum::pattern_multipliers(void* ad, int count, double* multipliers)
{
    KSV3_MAIN(void, pattern_multipliers, ad, unwritten<int>{count}, array{multipliers, count});
}

KSV3_help_points KSV3_application_frustum::dimension_point(KSV3_vec_3d* point, void* ad, void* ag)
{
    double p[3] = {0.0, 0.0, 0.0};
    const KSV3_help_points answer = KSV3_MAIN(KSV3_help_points, dimension_point, help_point_buffer{p}, ad, ag);
    if (answer == KSV3_DIM_TO_HELP_POINT)
        copy_out(p, point);
    return answer;
}

void KSV3_application_frustum::dimension_point_update(const KSV3_vec_3d& point, void* ad, void* ag)
{
    double p[3] = {point.x, point.y, point.z};
    KSV3_FILTERED_MAIN(dimension_point_update, in3{p}, ad, ag);
}

double KSV3_application_frustum::dimension_parameter(void* ad, void* ag)
{
    return KSV3_MAIN(double, dimension_parameter, ad, ag);
}

void KSV3_application_frustum::dimension_parameter_update(double parameter, void* ad, void* ag)
{
    KSV3_FILTERED_MAIN(dimension_parameter_update, parameter, ad, ag);
}

void KSV3_application_frustum::dimension_parameters(double* u, double* v, void* ad, void* ag)
{
    KSV3_MAIN(void, dimension_parameters, target<double>{u}, target<double>{v}, ad, ag);
}

void KSV3_application_frustum::dimension_parameters_update(double u, double v, void* ad, void* ag)
{
    KSV3_FILTERED_MAIN(dimension_parameters_update, u, v, ad, ag);
}

void KSV3_application_frustum::pattern_new_value(double value, void* ag)
{
    KSV3_MAIN(void, pattern_new_value, value, ag);
}

// ---- equations and variables -----------------------------------------------

equation_type KSV3_application_frustum::equation_type(void* ae)
{
    // Its default answers silently.
    return wrap<::equation_type>("KSV3_equation_type", m_functions.equation_type, false, ae);
}

double KSV3_application_frustum::equation_constant_value(void* ae)
{
    return KSV3_MAIN(double, equation_constant_value, ae);
}

double KSV3_application_frustum::equation_coefficient_value(void* ae, void* av, void* term)
{
    return KSV3_MAIN(double, equation_coefficient_value, ae, av, term);
}

KSV3_equation_status KSV3_application_frustum::equation_derivative_value(void* ae, void* av, void* term,
                                                                         double* derivative)
{
    return KSV3_MAIN(KSV3_equation_status, equation_derivative_value, ae, av, term,
                     when_answered{derivative, KSV3_EQUATION_OK});
}

KSV3_equation_status KSV3_application_frustum::equation_residual(void* ae, double* residual)
{
    return KSV3_MAIN(KSV3_equation_status, equation_residual, ae, when_answered{residual, KSV3_EQUATION_OK});
}

double KSV3_application_frustum::variable_start_value(void* av)
{
    return KSV3_MAIN(double, variable_start_value, av);
}

void KSV3_application_frustum::variable_new_value(double value, void* av)
{
    KSV3_FILTERED_MAIN(variable_new_value, value, av);
}

KSV3_variable_angle_return KSV3_application_frustum::variable_angle_value(void* av, double* value)
{
    return KSV3_MAIN(KSV3_variable_angle_return, variable_angle_value, av, value_of{value});
}

// ---- statuses --------------------------------------------------------------

void KSV3_application_frustum::g_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status, void* ag)
{
    KSV3_FILTERED_AS(filter::node_status, g_status, old_status, new_status, ag);
}

void KSV3_application_frustum::d_status(KSV3_d_node_status old_status, KSV3_d_node_status new_status, void* ad)
{
    KSV3_FILTERED_AS(filter::node_status, d_status, old_status, new_status, ad);
}

void KSV3_application_frustum::e_status(KSV3_d_node_status old_status, KSV3_d_node_status new_status, void* ae)
{
    KSV3_FILTERED_AS(filter::status, e_status, old_status, new_status, ae);
}

void KSV3_application_frustum::v_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status, void* av)
{
    KSV3_FILTERED_AS(filter::node_status, v_status, old_status, new_status, av);
}

void KSV3_application_frustum::p_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status, void* ap)
{
    KSV3_FILTERED_AS(filter::node_status, p_status, old_status, new_status, ap);
}

void KSV3_application_frustum::d_satisfied_status(KSV3_satisfied_status status, void* ad)
{
    KSV3_FILTERED_AS(filter::status, d_satisfied_status, status, ad);
}

void KSV3_application_frustum::e_satisfied_status(KSV3_satisfied_status status, void* ae)
{
    KSV3_FILTERED_AS(filter::status, e_satisfied_status, status, ae);
}

void KSV3_application_frustum::r_satisfied_status(KSV3_satisfied_status status, void* ad)
{
    KSV3_FILTERED_AS(filter::status, r_satisfied_status, status, ad);
}

void KSV3_application_frustum::new_underdefined_status(int old_status, int new_status, void* ag)
{
    KSV3_FILTERED_AS(filter::node_status, new_underdefined_status, old_status, new_status, ag);
}

void KSV3_application_frustum::erased_node(KSV3_node_type type, void* node, void* application)
{
    KSV3_MAIN(void, erased_node, type, node, application);
}

#undef KSV3_FILTERED_MAIN
#undef KSV3_FILTERED_AS

// ---- the extended table ----------------------------------------------------

#define KSV3_ZRK_DEFAULTED(e) (m_zrk_functions.e != nullptr && m_zrk_functions.e == zrk_default.e)
#define KSV3_ZRK(R, e, ...) wrap<R>("ZRK_" #e, m_zrk_functions.e, KSV3_ZRK_DEFAULTED(e), __VA_ARGS__)

void KSV3_application_frustum::relative_transform_transform(KSV3_transform_3d* transform, void* ag)
{
    double rows[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    KSV3_ZRK(void, relative_transform_transform, out16{&rows[0][0]}, ag);
    transform->set_transform(rows);
}

int KSV3_application_frustum::pattern_multiplier(void* ad, void* first_ag, void* second_ag)
{
    return KSV3_ZRK(int, pattern_multiplier, ad, first_ag, second_ag);
}

int KSV3_application_frustum::relative_transform_defining(void* ad)
{
    return KSV3_ZRK(int, relative_transform_defining, ad);
}

int KSV3_application_frustum::pattern_start_value(double* value, void* ag)
{
    return KSV3_ZRK(int, pattern_start_value, target<double>{value}, ag);
}

void KSV3_application_frustum::zrk_pattern_new_value(double value, void* ag)
{
    KSV3_ZRK(void, pattern_new_value, value, ag);
}

KSV3_half_space KSV3_application_frustum::dimension_planar_half_space(void* ad, void* first_ag, void* second_ag,
                                                                      void* third_ag)
{
    return KSV3_ZRK(KSV3_half_space, dimension_planar_half_space, ad, first_ag, second_ag, third_ag);
}

#undef KSV3_ZRK
#undef KSV3_ZRK_DEFAULTED

double KSV3_application_frustum::equal_distance_start_value(void* ag)
{
    return KSV3_MAIN(double, equal_distance_start_value, ag);
}

void KSV3_application_frustum::equal_distance_new_value(double value, void* ag)
{
    // Its default belongs to the extended table, which shares the entry.
    wrap<void>("KSV3_equal_distance_new_value", m_functions.equal_distance_new_value,
               m_functions.equal_distance_new_value == zrk_default.equal_distance_new_value, value, ag);
}

// ---- the backdoor table ----------------------------------------------------

const char* KSV3_application_frustum::dynamic_debug_file_name()
{
    // No call number, no journal lines and no default note.
    return call<const char*>("KSV3_dynamic_debug_file_name", m_backdoor.dynamic_debug_file_name, false);
}

int KSV3_application_frustum::make_dormant_during_add(KSV3_node_type type, void* application)
{
    if (m_backdoor.make_dormant_during_add == nullptr)
        return 0;
    return wrap<int>("KSV3_make_dormant_during_add", m_backdoor.make_dormant_during_add, false, type, application);
}

int KSV3_application_frustum::make_dormant_in_set(void* application)
{
    if (m_backdoor.make_dormant_in_set == nullptr)
        return 0;
    return wrap<int>("KSV3_make_dormant_in_set", m_backdoor.make_dormant_in_set, false, application);
}

#undef KSV3_MAIN
#undef KSV3_DEFAULTED

void frustum_journal::write_argument(KSV3_journalling& j, line, spline_mask a)
{
    std::string names = "[";
    for (unsigned bit = 1; bit != 0 && bit <= a.bits; bit <<= 1) {
        if ((a.bits & bit) == 0)
            continue;
        if (names.size() > 1)
            names += '|';
        const char* name = KSV3_bs_mask_bit_name(static_cast<std::int32_t>(bit));
        names += name != nullptr ? name : "?";
    }
    names += ']';
    j << names.c_str();
}
