#include "kernel/foundation/enter_leave.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/hidden_line/enter_leave_ppair.h"

#include <cmath>
#include <cstdlib>

namespace {

double* new_parameters(std::int32_t count)
{
    return static_cast<double*>(TPX_allocate_counted(static_cast<std::uint64_t>(count), sizeof(double)));
}

std::int32_t* new_changes(std::int32_t count)
{
    return static_cast<std::int32_t*>(TPX_allocate_counted(static_cast<std::uint64_t>(count), sizeof(std::int32_t)));
}

} // namespace

QV_enter_leave::QV_enter_leave()
    : m_resolution(nullptr), m_parameter_resolution(0.0), m_start(true), m_count(0), m_crossings(nullptr)
{
}

QV_enter_leave::QV_enter_leave(const QV_resolution* resolution) : QV_enter_leave()
{
    initialise_resolutions(resolution);
}

QV_enter_leave::~QV_enter_leave()
{
    TPX_free_counted(m_crossings);
}

void QV_enter_leave::initialise_resolutions(const QV_resolution* resolution)
{
    m_resolution = resolution;
    m_parameter_resolution = resolution->resabs();
}

QV_enter_leave& QV_enter_leave::operator=(const QV_enter_leave& other)
{
    if (this == &other)
        return *this;
    empty();
    m_parameter_resolution = other.m_parameter_resolution;
    m_start = other.m_start;
    for (std::int32_t i = 0; i < other.m_count; ++i)
        add_crossing_point(other.m_crossings[i]);
    return *this;
}

void QV_enter_leave::adopt(bool start, double* crossings, std::int32_t count)
{
    TPX_free_counted(m_crossings);
    m_start = start;
    m_crossings = count > 0 ? crossings : nullptr;
    m_count = count;
    if (count == 0)
        TPX_free_counted(crossings);
}

bool QV_enter_leave::get_logical(double t) const
{
    bool value = m_start;
    for (std::int32_t i = 0; i < m_count && t > m_crossings[i]; ++i)
        value = !value;
    return value;
}

std::int32_t QV_enter_leave::get_index(double t) const
{
    const double resabs = m_resolution->resabs();
    std::int32_t n = 0;
    while (n < m_count && t > m_crossings[n] - resabs)
        ++n;
    return n;
}

void QV_enter_leave::empty()
{
    m_start = true;
    m_count = 0;
    TPX_free_counted(m_crossings);
    m_crossings = nullptr;
}

void QV_enter_leave::add_crossing_point(double t)
{
    double* rebuilt = new_parameters(m_count + 1);
    std::int32_t out = 0;
    std::int32_t i = 0;
    bool placed = false;
    for (; i < m_count; ++i) {
        const double c = m_crossings[i];
        if (std::fabs(t - c) < m_parameter_resolution) {
            ++i; // t and c cancel
            placed = true;
            break;
        }
        if (t > c) {
            rebuilt[out++] = c;
            continue;
        }
        rebuilt[out++] = t;
        placed = true;
        break;
    }
    for (; i < m_count; ++i)
        rebuilt[out++] = m_crossings[i];
    if (!placed)
        rebuilt[out++] = t;
    TPX_free_counted(m_crossings);
    m_crossings = rebuilt;
    m_count = out;
}

void QV_enter_leave::account_for_intersection(std::int32_t* count, double length, double t)
{
    if (t < m_parameter_resolution) {
        ++*count;
        return;
    }
    if (t > length - m_parameter_resolution)
        return;
    add_crossing_point(t);
}

template <class ValueAfter>
void QV_enter_leave::merge_walk(bool other_start, std::int32_t other_count, const double* other_crossings,
                                ValueAfter value_after, bool and_mode)
{
    if (other_count == 0 && other_start == and_mode)
        return;
    if (m_count == 0 && !m_start && and_mode)
        return;
    auto combine = [and_mode](bool a, bool b) { return and_mode ? a && b : a || b; };
    const bool start = combine(m_start, other_start);
    if (m_count + other_count == 0) {
        m_start = start;
        return;
    }
    double* emitted = new_parameters(m_count + other_count);
    std::int32_t n = 0;
    bool mine = m_start, theirs = other_start, output = start;
    std::int32_t i = 0, j = 0;
    while (i < m_count || j < other_count) {
        double t;
        if (j >= other_count || (i < m_count && m_crossings[i] < other_crossings[j])) {
            t = m_crossings[i++];
            mine = !mine;
        } else {
            t = other_crossings[j];
            theirs = value_after(j++, theirs);
        }
        if (combine(mine, theirs) == output)
            continue;
        output = !output;
        if (n > 0 && std::fabs(t - emitted[n - 1]) < m_parameter_resolution)
            --n;
        else
            emitted[n++] = t;
    }
    adopt(start, emitted, n);
}

void QV_enter_leave::merge(const QV_enter_leave& other, bool and_mode)
{
    merge_walk(
        other.m_start, other.m_count, other.m_crossings, [](std::int32_t, bool before) { return !before; }, and_mode);
}

void QV_enter_leave::merge(const QV_enter_leave_ppair& other, bool and_mode)
{
    merge_walk(
        other.start, other.n_crossings, other.crossings,
        [&other](std::int32_t index, bool) { return other.records[index].after != nullptr; }, and_mode);
}

void QV_enter_leave::force_false(double a, double b)
{
    QV_enter_leave outside;
    outside.m_resolution = m_resolution;
    outside.m_parameter_resolution = m_parameter_resolution;
    if (a < m_parameter_resolution) {
        outside.m_start = false;
        outside.add_crossing_point(b);
    } else {
        outside.add_crossing_point(a);
        outside.add_crossing_point(b);
    }
    merge(outside, true);
}

bool QV_enter_leave::concatenate(double x, const QV_enter_leave& other)
{
    if (end_logical() != other.m_start) {
        if (x < m_resolution->resabs())
            m_start = other.m_start;
        else
            add_crossing_point(x);
    }
    for (std::int32_t i = 0; i < other.m_count; ++i)
        add_crossing_point(x + other.m_crossings[i]);
    return true;
}

bool QV_enter_leave::split(double a, double b, QV_enter_leave& out) const
{
    out.empty();
    const double resabs = m_resolution->resabs();
    bool start = m_start;
    std::int32_t i = 0;
    for (; i < m_count && m_crossings[i] < a + resabs; ++i)
        start = !start;
    double* kept = new_parameters(m_count);
    std::int32_t n = 0;
    for (; i < m_count && m_crossings[i] < b - resabs; ++i)
        kept[n++] = m_crossings[i] - a;
    out.adopt(start, kept, n);
    return true;
}

void QV_enter_leave::convert_relative_parameters_to_absolute(double x)
{
    for (std::int32_t i = 0; i < m_count; ++i)
        m_crossings[i] += x;
}

void QV_enter_leave::scale(double f)
{
    for (std::int32_t i = 0; i < m_count; ++i)
        m_crossings[i] *= f;
}

QV_enter_leave_signed::QV_enter_leave_signed()
    : m_resolution(nullptr), m_parameter_resolution(0.0), m_start(0), m_count(0), m_crossings(nullptr),
      m_changes(nullptr)
{
}

QV_enter_leave_signed::QV_enter_leave_signed(const QV_resolution* resolution) : QV_enter_leave_signed()
{
    m_resolution = resolution;
    m_parameter_resolution = resolution->resabs();
}

QV_enter_leave_signed::~QV_enter_leave_signed()
{
    replace_arrays(nullptr, nullptr, 0);
}

double QV_enter_leave_signed::resabs() const
{
    return m_resolution->resabs();
}

void QV_enter_leave_signed::replace_arrays(double* crossings, std::int32_t* changes, std::int32_t count)
{
    TPX_free_counted(m_crossings);
    TPX_free_counted(m_changes);
    if (count == 0) {
        TPX_free_counted(crossings);
        TPX_free_counted(changes);
        crossings = nullptr;
        changes = nullptr;
    }
    m_crossings = crossings;
    m_changes = changes;
    m_count = count;
}

void QV_enter_leave_signed::empty()
{
    m_start = 0;
    replace_arrays(nullptr, nullptr, 0);
}

void QV_enter_leave_signed::add_crossing(double t, std::int32_t change)
{
    if (change == 0)
        return;
    double* crossings = new_parameters(m_count + 1);
    std::int32_t* changes = new_changes(m_count + 1);
    std::int32_t n = 0;
    bool placed = false;
    for (std::int32_t i = 0; i < m_count; ++i) {
        const double c = m_crossings[i];
        if (!placed && std::fabs(t - c) < m_parameter_resolution) {
            placed = true;
            const std::int32_t sum = m_changes[i] + change;
            if (sum != 0)
                crossings[n] = c, changes[n++] = sum;
            continue;
        }
        if (!placed && t < c) {
            placed = true;
            crossings[n] = t, changes[n++] = change;
        }
        crossings[n] = c, changes[n++] = m_changes[i];
    }
    if (!placed)
        crossings[n] = t, changes[n++] = change;
    replace_arrays(crossings, changes, n);
}

void QV_enter_leave_signed::set_start_count(std::int32_t c, std::int32_t n)
{
    m_start = c;
    for (std::int32_t i = 0; i < n; ++i)
        m_start -= m_changes[i];
}

std::int32_t QV_enter_leave_signed::count_at_index(std::int32_t n) const
{
    std::int32_t count = m_start;
    for (std::int32_t i = 0; i < n && i < m_count; ++i)
        count += m_changes[i];
    return count;
}

std::int32_t QV_enter_leave_signed::count_at(double t) const
{
    std::int32_t count = m_start;
    for (std::int32_t i = 0; i < m_count && t > m_crossings[i]; ++i)
        count += m_changes[i];
    return count;
}

template <class Better> std::int32_t QV_enter_leave_signed::extreme_count(std::int32_t* index, Better better) const
{
    std::int32_t extreme = m_start, at = 0, count = m_start;
    for (std::int32_t i = 0; i < m_count; ++i) {
        count += m_changes[i];
        if (better(count, extreme))
            extreme = count, at = i + 1;
    }
    if (index)
        *index = at;
    return extreme;
}

std::int32_t QV_enter_leave_signed::max_count(std::int32_t* index) const
{
    return extreme_count(index, [](std::int32_t a, std::int32_t b) { return a > b; });
}

std::int32_t QV_enter_leave_signed::min_count(std::int32_t* index) const
{
    return extreme_count(index, [](std::int32_t a, std::int32_t b) { return a < b; });
}

bool QV_enter_leave_signed::concatenate(double x, const QV_enter_leave_signed& other)
{
    const std::int32_t end = end_count();
    if (end != other.m_start) {
        if (x < resabs())
            m_start = other.m_start;
        else
            add_crossing(x, other.m_start - end);
    }
    for (std::int32_t i = 0; i < other.m_count; ++i)
        add_crossing(x + other.m_crossings[i], other.m_changes[i]);
    return true;
}

bool QV_enter_leave_signed::split(double a, double b, QV_enter_leave_signed& out) const
{
    out.empty();
    std::int32_t start = m_start;
    std::int32_t i = 0;
    for (; i < m_count && m_crossings[i] < a + resabs(); ++i)
        start += m_changes[i];
    out.m_start = start;
    for (; i < m_count && m_crossings[i] < b - resabs(); ++i)
        out.add_crossing(m_crossings[i] - a, m_changes[i]);
    return true;
}

void QV_enter_leave_signed::merge(const QV_enter_leave_signed& other)
{
    m_start += other.m_start;
    const std::int32_t capacity = m_count + other.m_count;
    double* crossings = new_parameters(capacity);
    std::int32_t* changes = new_changes(capacity);
    std::int32_t n = 0, i = 0, j = 0;
    while (i < m_count || j < other.m_count) {
        double t;
        std::int32_t change;
        if (i < m_count && j < other.m_count && std::fabs(m_crossings[i] - other.m_crossings[j]) < resabs()) {
            t = 0.5 * (m_crossings[i] + other.m_crossings[j]);
            change = m_changes[i++] + other.m_changes[j++];
        } else if (j >= other.m_count || (i < m_count && m_crossings[i] < other.m_crossings[j])) {
            t = m_crossings[i], change = m_changes[i++];
        } else {
            t = other.m_crossings[j], change = other.m_changes[j++];
        }
        if (change != 0)
            crossings[n] = t, changes[n++] = change;
    }
    replace_arrays(crossings, changes, n);
}

bool QV_enter_leave_signed::logical_where_not_positive(QV_enter_leave& out) const
{
    out.empty();
    double* kept = new_parameters(m_count);
    std::int32_t n = 0, count = m_start;
    for (std::int32_t i = 0; i < m_count; ++i) {
        const std::int32_t after = count + m_changes[i];
        if ((count <= 0) != (after <= 0))
            kept[n++] = m_crossings[i];
        count = after;
    }
    out.adopt(m_start <= 0, kept, n);
    return true;
}

bool QV_enter_leave_signed::logical_where_positive(QV_enter_leave& out) const
{
    out.empty();
    double* kept = new_parameters(m_count);
    std::int32_t n = 0, count = m_start;
    bool representable = count >= 0;
    for (std::int32_t i = 0; i < m_count && representable; ++i) {
        const std::int32_t after = count + m_changes[i];
        if (after < 0) {
            representable = false;
            break;
        }
        if (count == 0 || after == 0)
            kept[n++] = m_crossings[i];
        count = after;
    }
    out.adopt(m_start > 0, kept, n);
    return representable;
}

bool QV_enter_leave_signed::logical_where_level(std::int32_t k, QV_enter_leave& out) const
{
    out.empty();
    double* kept = new_parameters(m_count);
    std::int32_t n = 0, count = m_start;
    for (std::int32_t i = 0; i < m_count; ++i) {
        const std::int32_t after = count + m_changes[i];
        if ((std::abs(count) == k || std::abs(after) == k) && count != -after)
            kept[n++] = m_crossings[i];
        count = after;
    }
    out.adopt(std::abs(m_start) == k, kept, n);
    return true;
}

bool QV_enter_leave_signed::logical_where_alternating(QV_enter_leave& out) const
{
    out.empty();
    double* kept = new_parameters(m_count);
    for (std::int32_t i = 0; i < m_count; ++i) {
        if (i > 0 && (m_changes[i] > 0) == (m_changes[i - 1] > 0)) {
            TPX_free_counted(kept);
            out.empty();
            return false;
        }
        kept[i] = m_crossings[i];
    }
    out.adopt(m_count == 0 || m_changes[0] < 0, kept, m_count);
    return true;
}
