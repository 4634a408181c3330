#pragma once
// Spans of a one-dimensional function: the stretch between two samples, kept
// in a list that covers a parameter range. Consecutive spans share the
// sample at their common parameter; a span owns its lower sample and the
// last span of its list also its upper one.

#include "kernel/foundation/list.h"

class QV_fspan;
class QV_fval;

class QV_fspan_list : public QV_list {
public:
    QV_fspan* first() const;
    QV_fspan* last() const;
};

class QV_fspan : public QV_listnode {
public:
    // Appended at the end of list, or linked in before `before`; active.
    QV_fspan(QV_fspan_list* list, QV_listnode* before, QV_fval* lower, QV_fval* upper);

    // Deletes the lower sample, and the upper one for the list's last span.
    void erase() override;

    // Inserts [M, U] after this span, which becomes [L, M]; answers the new span.
    QV_fspan* split(QV_fval* middle);
    // Joins the next span into this one; false for the last span.
    bool merge_next();
    // split, then: the second part inactive; this part active when the ends
    // pair and have opposite signs, or (same signs) when L may hold a root.
    QV_fspan* split_and_mark(QV_fval* middle, double tolerance);
    // Halves the span while its lower sample may hold a root within the
    // chordal error and the span is not resolved, to depth 3.
    void subdivide(int depth);
    // Near a singular end: the first non-singular probe at 0.001, 0.01 and 0.1
    // of the way in (out stays null when none). Always true.
    bool step_off_singular_end(QV_fval** out);
    // For ends of one sign: an interior sample of the opposite sign found
    // from the cubic model's stationary points. Always true; out may be null.
    bool find_opposite_point(QV_fval** out);
    // A root of f (or of f') inside the span into out, or null; a second try
    // when the first finds none. False only on a second try the samples
    // cannot make.
    bool solve_root(QV_fval** out, bool on_derivative, bool second_try);
    // Where the zero run at one end of the span ends, into out or null. True.
    bool zero_boundary(QV_fval** out, bool on_derivative);

    QV_fspan* next_span() const;
    bool is_last() const;
    QV_fval* lower = nullptr;
    QV_fval* upper = nullptr;
    bool active = true;
    bool merged = false;
    bool depth_exhausted = false;
};

// Deletes a sample made by the kernel's function classes.
void QV_delete_fval(QV_fval* sample);
