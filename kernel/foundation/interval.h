#pragma once
// QV_interval: a one-dimensional range with a valid flag. Its predicates take
// the tolerance from the caller and compare strictly: a distance exactly
// equal to the tolerance counts as separated.

// How two ranges meet.
enum TPX_BOX_TEST : int {
    TPX_BOX_TEST_SEPARATE = 0, // apart by more than the tolerance
    TPX_BOX_TEST_OVERLAP = 1,
    TPX_BOX_TEST_TOUCH = 2, // within the tolerance of each other
};

class QV_interval {
public:
    // [-r, r], not valid.
    explicit QV_interval(double r) { unset(r); }
    // [a, b], valid.
    QV_interval(double a, double b) { set(a, b); }

    void unset(double r) { m_min = -r, m_max = r, m_valid = false; }
    void set(double a, double b) { m_min = a, m_max = b, m_valid = true; }
    void set(const QV_interval& other) { *this = other; }

    double get_min() const { return m_min; }
    double get_max() const { return m_max; }
    bool is_valid() const { return m_valid; }
    double length() const { return m_max - m_min; }

    // Takes x in and marks the interval valid.
    void extend(double x);
    // Takes o's ends in; neither valid flag is consulted or changed.
    void extend(const QV_interval& o);

    bool contains(double a, double tol) const { return (a - m_min) > -tol && (m_max - a) > -tol; }
    bool overlaps(const QV_interval& o, double tol) const
    {
        return (o.m_max - m_min) > -tol && (m_max - o.m_min) > -tol;
    }
    bool max_does_not_exceed_min_of(const QV_interval& o, double tol) const { return (o.m_min - m_max) > -tol; }
    bool min_exceeds_max_of(const QV_interval& o, double tol) const { return (m_min - o.m_max) > tol; }
    // With d = minimum - o's maximum: separate when d > tol, touching when
    // d lies in (-tol, tol], else overlapping.
    TPX_BOX_TEST touching_box_test(const QV_interval& o, double tol) const;

private:
    double m_min;
    double m_max;
    bool m_valid;
};
