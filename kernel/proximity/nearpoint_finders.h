#pragma once
// The settings of the near-point finder between a facetted net and an
// analytic geometry that other parts of the kernel read.

namespace TPX_nearpoint_finders {

class net_analytic {
public:
    // Whether new finders gather facet information; false at load.
    static bool DEFAULT_FIND_FACET_INFO_SETTING;
    static void set_default_find_facet_info_setting() { DEFAULT_FIND_FACET_INFO_SETTING = true; }

    bool find_facet_info() const { return m_find_facet_info; }

private:
    double region_radius() const { return m_region_radius; }

    bool m_find_facet_info = DEFAULT_FIND_FACET_INFO_SETTING;
    double m_region_radius = 0.0;
};

} // namespace TPX_nearpoint_finders
