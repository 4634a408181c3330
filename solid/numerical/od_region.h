#pragma once
// KSV3_od_region: one over-defined region found in a partition, its type and
// its pieces in the order found; KSV3_od_region_list: a partition's regions in
// the order found. Only the records and their read-out exist so far: the
// analysis that finds regions does not record any yet, so a partition's list
// stays empty until it is built.

#include "solid/journal/journal_records.h"

#include <cstdint>
#include <memory>
#include <vector>

class KSV3_od_region {
public:
    explicit KSV3_od_region(KSV3_overdefined_region_type type) noexcept : m_type(type) {}

    KSV3_overdefined_region_type type() const noexcept { return m_type; }
    std::int32_t n_pieces() const noexcept { return static_cast<std::int32_t>(m_pieces.size()); }
    void add_piece(const KSV3_piece_data& piece) { m_pieces.push_back(piece); }
    // Copies the first pieces, at most max of them, into the array (when
    // given); answers the full number of pieces.
    std::int32_t copy_pieces(std::int32_t max, KSV3_piece_data* pieces) const;

private:
    KSV3_overdefined_region_type m_type;
    std::vector<KSV3_piece_data> m_pieces;
};

class KSV3_od_region_list {
public:
    std::int32_t size() const noexcept { return static_cast<std::int32_t>(m_regions.size()); }
    bool empty() const noexcept { return m_regions.empty(); }
    // The region at the index, or null outside the list.
    const KSV3_od_region* at(std::int32_t index) const noexcept;
    // Whether the region is one of this list's.
    bool holds(const void* region) const noexcept;
    KSV3_od_region& add(KSV3_overdefined_region_type type);
    void clear() noexcept { m_regions.clear(); }

private:
    std::vector<std::unique_ptr<KSV3_od_region>> m_regions;
};
