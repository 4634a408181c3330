#pragma once
// KSV3_s_index_data: the singularity index of a configuration, a case and
// a value, that tells the configuration index how well-posed a placement is.

class KSV3_g3_globals;

enum KSV3_s_index_case : int {
    KSV3_S_INDEX_CASE_0 = 0,
    KSV3_S_INDEX_CASE_1 = 1,
    KSV3_S_INDEX_CASE_2 = 2,
    KSV3_S_INDEX_CASE_3 = 3,
    KSV3_S_INDEX_CASE_4 = 4,
    KSV3_S_INDEX_CASE_5 = 5,
    KSV3_S_INDEX_CASE_6 = 6 // singular but computable
};

class KSV3_s_index_data {
public:
    KSV3_s_index_data() noexcept = default;
    // Case and value derived from the one value.
    explicit KSV3_s_index_data(double x) noexcept { define_from_single_double(x); }
    KSV3_s_index_data(KSV3_s_index_case c, double value) noexcept : m_value(value), m_case(c) {}

    // The value x and the case it implies: 0 below -2.5, 3 within
    // (-1.75, -1.25), 2 within [-2.5, -0.5), 5 above 1.5, 4 otherwise.
    void define_from_single_double(double x) noexcept;
    void set_case(KSV3_s_index_case c) noexcept { m_case = c; }
    void set_value(double value) noexcept { m_value = value; }
    KSV3_s_index_case index_case() const noexcept { return m_case; }
    double value() const noexcept { return m_value; }
    bool not_resolvable() const noexcept { return m_case == KSV3_S_INDEX_CASE_0; }
    // Joins the index of a second part of the same placement: a case 5 side
    // yields the other, two valued sides multiply, a case 0 side and then a
    // case 2 side dominate, otherwise the lower case.
    void combine(KSV3_g3_globals* g, const KSV3_s_index_data& other) noexcept;
    bool not_analytic_solvable() const noexcept { return m_case == KSV3_S_INDEX_CASE_3; }
    // A resolvable configuration conditioned below the angular resolution.
    bool singular(double angular_resolution) const noexcept
    {
        return m_case != KSV3_S_INDEX_CASE_0 && m_value < angular_resolution;
    }
    bool singular_but_computable() const noexcept { return m_case == KSV3_S_INDEX_CASE_6; }

private:
    double m_value = 0.0; // conditioning value
    KSV3_s_index_case m_case = KSV3_S_INDEX_CASE_0;
};
