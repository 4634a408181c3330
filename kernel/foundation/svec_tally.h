#pragma once
// QV_svec_tally: surface points with integer multiplicities, kept in
// insertion order; used to check that silhouette arcs close up. Points are
// borrowed: the caller keeps them alive.

#include <cstdint>

class QV_svec;

class QV_svec_tally {
public:
    QV_svec_tally() = default;
    ~QV_svec_tally();
    QV_svec_tally(const QV_svec_tally&) = delete;
    QV_svec_tally& operator=(const QV_svec_tally&) = delete;

    // Adds change to the first stored point that matches, removing it when
    // its multiplicity reaches 0, or appends the point. Nothing for a change
    // of 0 or a point that cannot be evaluated.
    void add(QV_svec* point, std::int32_t change, bool check_parameters);

    std::int32_t size() const { return m_count; }
    QV_svec* point(std::int32_t i) const { return m_points[i]; }
    std::int32_t multiplicity(std::int32_t i) const { return m_multiplicities[i]; }

private:
    static bool matches(QV_svec& point, QV_svec& stored, bool check_parameters);

    std::int32_t m_count = 0;
    QV_svec** m_points = nullptr;             // counted array
    std::int32_t* m_multiplicities = nullptr; // counted array, never 0
};
