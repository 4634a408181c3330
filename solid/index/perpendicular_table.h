#pragma once
// KSV3_perpendicular_table: which parallel classes (and, when the table
// records them, which direction classes) preprocessing knows to be
// perpendicular. The configuration index fills it; geometry values ask it.

#include <cstdint>
#include <utility>
#include <vector>

class KSV3_dir_3d;
class KSV3_geometry;

class KSV3_perpendicular_table {
public:
    // Records classes a and b as perpendicular (in either order).
    void add_perpendicular(std::int32_t a, std::int32_t b);
    // False when either class is not positive; else whether a and b are recorded.
    bool perpendicular(std::int32_t a, std::int32_t b) const;
    // Records classes a and b as held at a fixed angle other than a right one.
    void add_angled(std::int32_t a, std::int32_t b);
    // False when either class is not positive; else whether a and b are recorded angled.
    bool angled(std::int32_t a, std::int32_t b) const;
    // The direction common to two geometries whose parallel classes are
    // recorded perpendicular: the unit normal of both their directions.
    // False, writing nothing, when the table knows none.
    bool common_direction(const KSV3_geometry& g1, const KSV3_geometry& g2, KSV3_dir_3d* direction) const;
    // Whether the recorded pairs are direction classes too.
    bool direction_classes() const noexcept { return m_direction_classes; }
    void set_direction_classes(bool on) noexcept { m_direction_classes = on; }

private:
    using pairs = std::vector<std::pair<std::int32_t, std::int32_t>>; // smaller class first
    static void add(pairs& to, std::int32_t a, std::int32_t b);
    static bool holds(const pairs& in, std::int32_t a, std::int32_t b);

    pairs m_pairs;
    pairs m_angled_pairs;
    bool m_direction_classes = false;
};
