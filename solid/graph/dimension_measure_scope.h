#pragma once
// A jiggled-compute bracket opened by the dimension data's own measures:
// set up on construction, tidied on every way out.

#include "solid/graph/dimension_data.h"

class KSV3_dimension_measure_scope {
public:
    KSV3_dimension_measure_scope(const KSV3_dimension_data& data, const KSV3_geometry* g1,
                                 const KSV3_geometry* g2) noexcept
        : m_data(data)
    {
        m_data.setup_for_jiggled_dimensions_compute(g1, g2);
    }
    ~KSV3_dimension_measure_scope() { m_data.tidy_jiggled_dimensions_compute(); }
    KSV3_dimension_measure_scope(const KSV3_dimension_measure_scope&) = delete;
    KSV3_dimension_measure_scope& operator=(const KSV3_dimension_measure_scope&) = delete;

private:
    const KSV3_dimension_data& m_data;
};
