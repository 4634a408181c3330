#pragma once
// Dimension jigglers: the offsets a jiggled-dimension computation adds to
// dimension values, to learn which dimensions constrain rigid bodies. Each
// jiggler gives two sequences, one for angles and one for distances; a
// sequence's value is the kind's factor for its call count times the kind's
// magnitude, and a count past 1000 restarts at 100.

#include <cstdint>

class KSV3_ksv_globals;
class KSV3_partition;

class KSV3_dimension_jiggler {
public:
    KSV3_dimension_jiggler(const KSV3_dimension_jiggler&) = delete;
    KSV3_dimension_jiggler& operator=(const KSV3_dimension_jiggler&) = delete;
    virtual ~KSV3_dimension_jiggler() = default;

    // The factor of call n, negated unless positive.
    virtual double jiggle_factor(std::int32_t n) const = 0;
    virtual double angle_size() const = 0;
    virtual double distance_size() const = 0;

    double next_angle_jiggle() { return jiggle_factor(advance(m_angle_count)) * angle_size(); }
    double next_distance_jiggle() { return jiggle_factor(advance(m_distance_count)) * distance_size(); }

    bool positive() const noexcept { return m_positive; }
    std::int32_t angle_count() const noexcept { return m_angle_count; }
    std::int32_t distance_count() const noexcept { return m_distance_count; }

protected:
    KSV3_dimension_jiggler(const KSV3_ksv_globals* globals, bool positive, std::int32_t first_count) noexcept
        : m_globals(globals), m_positive(positive), m_angle_count(first_count), m_distance_count(first_count)
    {
    }
    const KSV3_ksv_globals* globals() const noexcept { return m_globals; }
    double signed_factor(double f) const noexcept { return m_positive ? f : -f; }

private:
    static std::int32_t advance(std::int32_t& count) noexcept
    {
        count = count + 1 > 1000 ? 100 : count + 1;
        return count;
    }

    const KSV3_ksv_globals* m_globals; // not owned; the resolutions
    bool m_positive;
    std::int32_t m_angle_count;
    std::int32_t m_distance_count;
};

// Small offsets, at most ten degrees and 4e-4 (or a hundred resolutions when
// coarse), and under three quarters of any radius node's own limit.
class KSV3_small_dimension_jiggler final : public KSV3_dimension_jiggler {
public:
    KSV3_small_dimension_jiggler(const KSV3_ksv_globals* globals, bool positive, KSV3_partition& partition,
                                 bool coarse);

    // n squared over 101.2, wrapped into [0.9, 1.0).
    double jiggle_factor(std::int32_t n) const override;
    double angle_size() const override { return m_max_angle; }
    double distance_size() const override { return m_max_distance; }

private:
    double m_max_angle;
    double m_max_distance;
};

// Offsets of a few resolutions, for the rigid-to-fixed pass.
class KSV3_rigid_to_fixed_dimension_jiggler final : public KSV3_dimension_jiggler {
public:
    KSV3_rigid_to_fixed_dimension_jiggler(const KSV3_ksv_globals* globals, bool positive) noexcept
        : KSV3_dimension_jiggler(globals, positive, 100)
    {
    }

    // n squared over 97.3.
    double jiggle_factor(std::int32_t n) const override;
    // The square root of resnor.
    double angle_size() const override;
    // resabs over the square root of resnor.
    double distance_size() const override;
};
