#pragma once
// Root finders: every parameter in a range where a function along a curve is
// zero, with the side on which it is positive, negative or zero. The search
// builds a span list over the range, refines the doubtful spans and walks the
// list, solving inside single spans.

#include "kernel/foundation/fspan.h"
#include "kernel/foundation/stack.h"

#include <cstdint>

class QV_fval;

// Which way the function goes on one side of a root.
enum QV_root_side : std::int32_t {
    QV_SIDE_POSITIVE = 0,
    QV_SIDE_NEGATIVE = 1, // also when the sign there is zero
    QV_SIDE_ZERO_RUN = 2,
    QV_SIDE_OUTSIDE = 3, // the root is at a range end
    QV_SIDE_UNKNOWN = 4,
};

struct QV_root_record {
    QV_fval* root; // owned
    std::int32_t side_before;
    std::int32_t side_after;
};

class QV_rootfinder {
public:
    virtual ~QV_rootfinder() = default;
};

class QV_basic_rootfinder : public QV_rootfinder {
public:
    QV_basic_rootfinder() = default;
    ~QV_basic_rootfinder() override;
    QV_basic_rootfinder(const QV_basic_rootfinder&) = delete;
    QV_basic_rootfinder& operator=(const QV_basic_rootfinder&) = delete;

    virtual void push_root(QV_root_record* record) { roots.push(record); }
    virtual QV_fspan* range_span() = 0;
    virtual QV_fspan_list& span_list() = 0;

    // The search over range_span into span_list; false when the spans cannot
    // be built or classified, or a zero run does not end at the last span.
    bool find_roots();

    QV_stack roots; // root records in the order found, owned
    bool stop_at_nonzero = false;
    std::int32_t end_test = -1;
    bool first_root_only = false;
    bool zero_runs = false;
    bool touching_roots = true;
    bool check_near_zero = false;
    std::int32_t near_zero_result = 2;
    bool evaluation_failed = false;

protected:
    static void delete_records(QV_stack& stack);
    static void delete_spans(QV_fspan_list& list);

private:
    void record(QV_fval* root, std::int32_t before, std::int32_t after);
    bool root_in_span(QV_fspan* span);
    bool zero_run_root(QV_fspan* span);
    bool touching_root(QV_fspan* span);
    void repair_unevaluable_tail(QV_fspan* span, double tau);
    void extrapolate_into_tail(QV_fspan* span, double tau);
    // Evaluates every active span's ends, dropping spans that fail; true
    // when stop_at_nonzero met a nonzero value.
    bool stopped_in_evaluation(double tau);
    bool walk();
};

class QV_global_rootfinder : public QV_basic_rootfinder {
public:
    // Takes ownership of both samples.
    QV_global_rootfinder(QV_fval* lower, QV_fval* upper);
    ~QV_global_rootfinder() override;

    QV_fspan* range_span() override { return m_initial.first(); }
    QV_fspan_list& span_list() override { return m_working; }

private:
    QV_fspan_list m_initial;
    QV_fspan_list m_working;
};

// Searches a chain of stretches one after another and joins the roots found at
// the junctions, where a root is reported once.
class QV_piecewise_rootfinder : public QV_basic_rootfinder {
public:
    // One stretch from lower to upper, split at each of the n samples, which
    // must increase; the stretches own every sample.
    QV_piecewise_rootfinder(QV_fval* lower, QV_fval* upper, std::int32_t n, QV_fval** samples);
    ~QV_piecewise_rootfinder() override;

    void push_root(QV_root_record* record) override;
    QV_fspan* range_span() override { return m_current; }
    QV_fspan_list& span_list() override { return m_working; }

    // find_roots on each stretch in order, merging the roots after each.
    bool find_piecewise_roots();

private:
    void merge_stretch_roots();

    QV_fspan_list m_stretches;
    QV_fspan* m_current = nullptr; // the stretch being searched
    QV_fspan_list m_working;
    QV_stack m_stretch_roots; // roots of the current stretch, owned
};
