#pragma once
// Parameter interval lists: along a curve segment, where a condition holds.
// QV_enter_leave keeps the value at the start and the ascending parameters at
// which it flips; crossings closer than the parameter resolution cancel.
// QV_enter_leave_signed keeps a count and its changes instead, and turns into
// a logical list by a rule on the count. Arrays are counted arrays from
// TPX_core_memory, rebuilt at their new length on every insertion.

#include <cstdint>

class QV_resolution;
struct QV_enter_leave_ppair;

class QV_enter_leave {
public:
    explicit QV_enter_leave(const QV_resolution* resolution);
    ~QV_enter_leave();
    QV_enter_leave(const QV_enter_leave&) = delete;
    // Copies the other's parameter resolution, start value and crossings;
    // keeps this list's resolution.
    QV_enter_leave& operator=(const QV_enter_leave& other);

    const QV_resolution* get_res() const { return m_resolution; }
    double get_parameter_resolution() const { return m_parameter_resolution; }
    void set_parameter_resolution(double r) { m_parameter_resolution = r; }
    bool start_logical() const { return m_start; }
    std::int32_t n_crossings() const { return m_count; }
    double crossing_point(std::int32_t index) const { return m_crossings[index]; }
    bool is_true() const { return m_start && m_count == 0; }
    bool is_false() const { return !m_start && m_count == 0; }
    bool end_logical() const { return m_count % 2 == 0 ? m_start : !m_start; }
    // The value at t; at a crossing, the value before it.
    bool get_logical(double t) const;
    // The leading crossings c with t > c - resabs.
    std::int32_t get_index(double t) const;
    // Makes the value after the first n crossings equal value.
    void set_start_logical(bool value, std::int32_t n) { m_start = n % 2 == 0 ? value : !value; }
    void empty();
    void add_crossing_point(double t);
    void account_for_intersection(std::int32_t* count, double length, double t);
    void merge(const QV_enter_leave& other, bool and_mode);
    void merge(const QV_enter_leave_ppair& other, bool and_mode);
    void force_false(double a, double b);
    bool concatenate(double x, const QV_enter_leave& other);
    bool split(double a, double b, QV_enter_leave& out) const;
    void convert_relative_parameters_to_absolute(double x);
    void scale(double f);

private:
    friend class QV_enter_leave_signed;

    QV_enter_leave();
    // Takes a counted array holding count ascending crossings.
    void adopt(bool start, double* crossings, std::int32_t count);
    void initialise_resolutions(const QV_resolution* resolution);
    // The walk of merge, over the other list's crossings and the values after them.
    template <class ValueAfter>
    void merge_walk(bool other_start, std::int32_t other_count, const double* other_crossings, ValueAfter value_after,
                    bool and_mode);

    const QV_resolution* m_resolution;
    double m_parameter_resolution;
    bool m_start;
    std::int32_t m_count;
    double* m_crossings; // counted array, or null
};

class QV_enter_leave_signed {
public:
    QV_enter_leave_signed();
    explicit QV_enter_leave_signed(const QV_resolution* resolution);
    ~QV_enter_leave_signed();
    QV_enter_leave_signed(const QV_enter_leave_signed&) = delete;
    QV_enter_leave_signed& operator=(const QV_enter_leave_signed&) = delete;

    void empty();
    void add_crossing(double t, std::int32_t change);
    // Makes the count after the first n crossings equal c.
    void set_start_count(std::int32_t c, std::int32_t n);
    std::int32_t start_count() const { return m_start; }
    std::int32_t n_crossings() const { return m_count; }
    double crossing_point(std::int32_t index) const { return m_crossings[index]; }
    std::int32_t change(std::int32_t index) const { return m_changes[index]; }
    std::int32_t count_at_index(std::int32_t n) const;
    std::int32_t end_count() const { return count_at_index(m_count); }
    std::int32_t count_at(double t) const;
    std::int32_t max_count(std::int32_t* index = nullptr) const;
    std::int32_t min_count(std::int32_t* index = nullptr) const;
    bool concatenate(double x, const QV_enter_leave_signed& other);
    bool split(double a, double b, QV_enter_leave_signed& out) const;
    void merge(const QV_enter_leave_signed& other);

    bool logical_where_not_positive(QV_enter_leave& out) const;
    bool logical_where_positive(QV_enter_leave& out) const;
    bool logical_where_level(std::int32_t k, QV_enter_leave& out) const;
    bool logical_where_alternating(QV_enter_leave& out) const;

private:
    template <class Better> std::int32_t extreme_count(std::int32_t* index, Better better) const;
    double resabs() const;
    void replace_arrays(double* crossings, std::int32_t* changes, std::int32_t count);

    const QV_resolution* m_resolution;
    double m_parameter_resolution;
    std::int32_t m_start;
    std::int32_t m_count;
    double* m_crossings;     // counted array, or null
    std::int32_t* m_changes; // counted array, or null; never 0
};
