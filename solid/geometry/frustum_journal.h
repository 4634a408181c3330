#pragma once
// How the arguments and results of a call-back are journalled. The call line
// writes the arguments as they go to the host; the result line writes them
// again with what the host put into them: the wrapper's own buffers by their
// content, the caller's pointers by the value pointed to. Each argument is
// handed to the wrapper either as it goes to the host or wrapped in one of
// the markers below, which say how it is written and unwrap to the host's
// argument.

#include "solid/journal/enum_names.h"
#include "solid/journal/journalling.h"

#include <cstdint>
#include <type_traits>

class KSV3_g_node;

namespace frustum_journal {

enum class line { call, result };

// A buffer of three doubles the wrapper owns (null when the output is not
// wanted): its address, then its point or vector.
struct out3 {
    double* buffer;
};
// A point handed to the host: its content in both lines.
struct in3 {
    double* buffer;
};
// An argument the host receives but the journal leaves out.
template <class T> struct unwritten {
    T value;
};
// The caller's number the host writes, shown after the call only for the
// answer shown_for (its address otherwise).
struct when_answered {
    double* pointer;
    std::int32_t shown_for;
    std::int32_t answer = -1;
};
// The help point buffer: after the call its point for a help point answer,
// its address for the other known answers, nothing otherwise.
struct help_point_buffer {
    double* buffer;
    std::int32_t answer = -1;
};
// The caller's number the host reads and may change: its value in both lines.
struct value_of {
    double* pointer;
};
// A buffer of 16 doubles: its address, then the transform.
struct out16 {
    double* buffer;
};
// A transform of 16 doubles the host reads: the transform in both lines.
struct in16 {
    double* buffer;
};
// The caller's array of count doubles: its address, then count and values.
struct array {
    double* values;
    std::int32_t count;
};
// The caller's storage the host writes directly: its address, then the value.
template <class T> struct target {
    T* pointer;
};
// A spline data mask: the names of its set bits.
struct spline_mask {
    unsigned bits;
};

inline double* host_argument(out3 a) noexcept
{
    return a.buffer;
}
inline double* host_argument(in3 a) noexcept
{
    return a.buffer;
}
template <class T> T host_argument(unwritten<T> a) noexcept
{
    return a.value;
}
inline double* host_argument(when_answered a) noexcept
{
    return a.pointer;
}
inline double* host_argument(help_point_buffer a) noexcept
{
    return a.buffer;
}
inline double* host_argument(value_of a) noexcept
{
    return a.pointer;
}

// Arguments whose result form depends on the host's answer take it here.
template <class T> void note_answer(T&, std::int32_t) noexcept {}
inline void note_answer(when_answered& a, std::int32_t answer) noexcept
{
    a.answer = answer;
}
inline void note_answer(help_point_buffer& a, std::int32_t answer) noexcept
{
    a.answer = answer;
}
inline double* host_argument(out16 a) noexcept
{
    return a.buffer;
}
inline double* host_argument(in16 a) noexcept
{
    return a.buffer;
}
inline double* host_argument(array a) noexcept
{
    return a.values;
}
template <class T> T* host_argument(target<T> a) noexcept
{
    return a.pointer;
}
inline unsigned host_argument(spline_mask a) noexcept
{
    return a.bits;
}
template <class T> T host_argument(T a) noexcept
{
    return a;
}

// The journal name of an enumerated value.
inline const char* name_of(KSV3_g_type v) { return KSV3_g_type_name(v); }
inline const char* name_of(KSV3_torus_type v) { return KSV3_torus_type_name(v); }
inline const char* name_of(KSV3_g_rigidity v) { return KSV3_g_rigidity_name(v); }
inline const char* name_of(KSV3_dof v) { return KSV3_dof_name(v); }
inline const char* name_of(KSV3_parametric_type v) { return KSV3_parametric_type_name(v); }
inline const char* name_of(KSV3_discontinuity_side v) { return KSV3_discontinuity_side_name(v); }
inline const char* name_of(KSV3_pcurve_type v) { return KSV3_pcurve_type_name(v); }
inline const char* name_of(KSV3_d_type v) { return KSV3_d_type_name(v); }
inline const char* name_of(KSV3_alignment v) { return KSV3_alignment_name(v); }
inline const char* name_of(KSV3_tan_alignment v) { return KSV3_tan_alignment_name(v); }
inline const char* name_of(KSV3_half_space v) { return KSV3_half_space_name(v); }
inline const char* name_of(KSV3_surface_orientation v) { return KSV3_surface_orientation_name(v); }
inline const char* name_of(KSV3_dimension_to v) { return KSV3_dimension_to_name(v); }
inline const char* name_of(KSV3_d_rigidity v) { return KSV3_d_rigidity_name(v); }
inline const char* name_of(KSV3_directed_type v) { return KSV3_directed_type_name(v); }
inline const char* name_of(KSV3_ellipse_parameter v) { return KSV3_ellipse_parameter_name(v); }
inline const char* name_of(KSV3_help_points v) { return KSV3_help_points_name(v); }
inline const char* name_of(equation_type v) { return KSV3_equation_type_name(v); }
inline const char* name_of(KSV3_equation_status v) { return KSV3_equation_status_name(v); }
inline const char* name_of(KSV3_variable_angle_return v) { return KSV3_variable_angle_return_name(v); }
inline const char* name_of(KSV3_g_node_status v) { return KSV3_g_node_status_name(v); }
inline const char* name_of(KSV3_d_node_status v) { return KSV3_d_node_status_name(v); }
inline const char* name_of(KSV3_satisfied_status v) { return KSV3_satisfied_status_name(v); }
inline const char* name_of(KSV3_node_type v) { return KSV3_node_type_name(v); }
inline const char* name_of(KSV3_abort_code v) { return KSV3_abort_code_name(v); }
inline const char* name_of(KSV3_abort_response v) { return KSV3_abort_response_name(v); }
inline const char* name_of(KSV3_f_outcome v) { return KSV3_f_outcome_name(v); }

// A value as it stands: numbers, enumerators by name, pointers as addresses,
// texts quoted.
template <class T> void write_value(KSV3_journalling& j, T value)
{
    if constexpr (std::is_enum_v<T>) {
        const char* name = name_of(value);
        if (name != nullptr)
            j << name;
        else
            enum_error(j, static_cast<std::int32_t>(value));
    } else if constexpr (std::is_same_v<T, const char*>) {
        quote(j, value);
    } else if constexpr (std::is_pointer_v<T>) {
        j << static_cast<const void*>(value);
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>) {
        j << value;
    } else {
        static_assert(std::is_same_v<T, unsigned>, "no journal form for this argument");
        j << static_cast<std::uint32_t>(value);
    }
}

template <class T> void write_argument(KSV3_journalling& j, line, T value)
{
    write_value(j, value);
}
inline void write_argument(KSV3_journalling& j, line l, out3 a)
{
    if (l == line::call || a.buffer == nullptr)
        j << static_cast<const void*>(a.buffer);
    else
        vector3(j, a.buffer);
}
inline void write_argument(KSV3_journalling& j, line, in3 a)
{
    vector3(j, a.buffer);
}
template <class T> void write_argument(KSV3_journalling&, line, unwritten<T>) {}
inline void write_argument(KSV3_journalling& j, line l, when_answered a)
{
    if (l == line::result && a.pointer != nullptr && a.answer == a.shown_for)
        contents(j, a.pointer);
    else
        j << static_cast<const void*>(a.pointer);
}
inline void write_argument(KSV3_journalling& j, line l, help_point_buffer a)
{
    if (l == line::call || (a.answer >= 1 && a.answer <= 3))
        j << static_cast<const void*>(a.buffer);
    else if (a.answer == 0)
        vector3(j, a.buffer);
}
inline void write_argument(KSV3_journalling& j, line, value_of a)
{
    contents(j, a.pointer);
}
inline void write_argument(KSV3_journalling& j, line l, out16 a)
{
    if (l == line::call)
        j << static_cast<const void*>(a.buffer);
    else
        transform3(j, a.buffer);
}
inline void write_argument(KSV3_journalling& j, line, in16 a)
{
    transform3(j, a.buffer);
}
inline void write_argument(KSV3_journalling& j, line l, array a)
{
    if (l == line::call)
        j << static_cast<const void*>(a.values);
    else
        j << a.count << KSV3_jarray_double{a.values, a.count};
}
template <class T> void write_argument(KSV3_journalling& j, line l, target<T> a)
{
    if (l == line::call || a.pointer == nullptr) {
        j << static_cast<const void*>(a.pointer);
    } else if constexpr (std::is_enum_v<T>) {
        j << "&" << no_space;
        write_value(j, *a.pointer);
    } else if constexpr (std::is_same_v<T, KSV3_g_node*>) {
        void* const node = *a.pointer;
        contents(j, &node);
    } else {
        contents(j, a.pointer);
    }
}
void write_argument(KSV3_journalling& j, line l, spline_mask a);

} // namespace frustum_journal
