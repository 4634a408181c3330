#pragma once
// QV_sarc_splits: where the silhouettes of a face split one of its arcs:
// the curve points of the splits and, once classified, the silhouette
// segment type of each piece between them (one more than the splits).

#include "kernel/foundation/typed_stack.h"

#include <cstdint>

class QV_cvec;

class QV_sarc_splits {
public:
    QV_sarc_splits() = default;
    ~QV_sarc_splits();
    QV_sarc_splits(const QV_sarc_splits&) = delete;
    QV_sarc_splits& operator=(const QV_sarc_splits&) = delete;

    // Keeps a copy of the point after the splits already held; false when
    // no memory was given.
    bool add_split(const QV_cvec& point);
    std::int32_t num_splits() const { return m_splits.size(); }
    // The curve point of split i, counted from the first added.
    bool split(QV_cvec* out, std::int32_t i) const;
    // Keeps a copy of the segment types (num_splits() + 1 of them); false
    // when no memory was given.
    bool set_segment_types(const std::int32_t* types);
    const std::int32_t* segment_types() const { return m_types; }
    bool segment_types_set() const { return m_types != nullptr; }

private:
    QV_typed_stack<QV_cvec> m_splits; // owned points, the last added on top
    std::int32_t* m_types = nullptr;  // counted array, owned
};
