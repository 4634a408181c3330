#pragma once
// QV_regional_pairs: where along an edge it lies inside regional faces, as
// the pair list the hidden-line driver keeps: a start value, ascending
// crossings and, per crossing, the regional face entered (null when the
// edge leaves the regions there). It hands out the plain pair-list view
// that the interval lists merge and the segment cache reads.

#include "kernel/hidden_line/enter_leave_ppair.h"

#include <vector>

class QV_regional_pairs {
public:
    explicit QV_regional_pairs(double resabs = 0.0) : m_resabs(resabs) {}

    bool start() const { return m_start; }
    void set_start(bool inside) { m_start = inside; }
    // Adds a crossing after which the edge is inside the region of face, or
    // outside with null; crossings within resabs of the last one replace it.
    void add_crossing(double t, const void* face);
    int crossing_count() const { return static_cast<int>(m_crossings.size()); }
    double crossing(int i) const { return m_crossings[static_cast<std::size_t>(i)]; }
    const void* entered(int i) const { return m_records[static_cast<std::size_t>(i)].after; }
    bool end() const { return m_records.empty() ? m_start : m_records.back().after != nullptr; }
    // Inside at t (the value after a crossing at t).
    bool value_at(double t) const;
    // Inside wherever either list is; the face entered is this list's where
    // both are inside.
    void merge_or(const QV_regional_pairs& other);

    // Valid while the list is not changed.
    QV_enter_leave_ppair view() const;

private:
    double m_resabs;
    bool m_start = false;
    std::vector<double> m_crossings;
    std::vector<QV_enter_leave_ppair_record> m_records;
};
