// Regional pair lists: building, reading and their union.

#include "kernel/hidden_line/regional_pairs.h"

#include <algorithm>
#include <cmath>

namespace {

// Stands for the face of a list that starts inside: no crossing named it.
const char inside_from_start = 0;

// The face entered at or before t, or null when outside there.
const void* face_at(const QV_regional_pairs& list, double t)
{
    const void* face = list.start() ? &inside_from_start : nullptr;
    for (int i = 0; i < list.crossing_count() && list.crossing(i) <= t; ++i)
        face = list.entered(i);
    return face;
}

} // namespace

void QV_regional_pairs::add_crossing(double t, const void* face)
{
    if (!m_crossings.empty() && std::fabs(t - m_crossings.back()) <= m_resabs) {
        m_records.back().after = face;
        return;
    }
    m_crossings.push_back(t);
    m_records.push_back({face, nullptr, nullptr});
}

bool QV_regional_pairs::value_at(double t) const
{
    bool inside = m_start;
    for (std::size_t i = 0; i < m_crossings.size() && m_crossings[i] <= t; ++i)
        inside = m_records[i].after != nullptr;
    return inside;
}

void QV_regional_pairs::merge_or(const QV_regional_pairs& other)
{
    std::vector<double> cuts = m_crossings;
    cuts.insert(cuts.end(), other.m_crossings.begin(), other.m_crossings.end());
    std::sort(cuts.begin(), cuts.end());
    QV_regional_pairs merged(m_resabs);
    merged.m_start = m_start || other.m_start;
    bool inside = merged.m_start;
    for (double t : cuts) {
        const void* face = face_at(*this, t);
        if (!face)
            face = face_at(other, t);
        if ((face != nullptr) != inside) {
            merged.add_crossing(t, face);
            inside = face != nullptr;
        }
    }
    *this = std::move(merged);
}

QV_enter_leave_ppair QV_regional_pairs::view() const
{
    QV_enter_leave_ppair pairs;
    pairs.start = m_start;
    pairs.n_crossings = static_cast<std::int32_t>(m_crossings.size());
    pairs.crossings = m_crossings.data();
    pairs.records = m_records.data();
    return pairs;
}
