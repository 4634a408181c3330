#pragma once
// KSV3_copy_dimension: an internal dimension that views another dimension's
// data, placed on two geometries of its own. A dimension node copied onto
// other geometry nodes measures through it while the original's data (and
// the host's dimension behind it) stays with the original.

#include "solid/graph/internal_dimension.h"
#include "solid/graph/v_node.h"

class KSV3_copy_dimension : public KSV3_internal_dimension {
public:
    // Holds one count of data.
    KSV3_copy_dimension(const KSV3_dimension_data_ptr& data, KSV3_geometry* first, KSV3_geometry* second);
    KSV3_copy_dimension(const KSV3_copy_dimension&) = default;
    KSV3_copy_dimension& operator=(const KSV3_copy_dimension&) = default;
    ~KSV3_copy_dimension() override;

    KSV3_internal_dimension* copy() const override { return new KSV3_copy_dimension(*this); }
    bool a_copy_dimension() const override { return true; }
    KSV3_copy_dimension* copy_dimension() override { return this; }
    const KSV3_dimension_data_ptr& data() const noexcept { return m_data; }

    // Type and value are those of the viewed dimension.
    bool has_type() const override { return true; }
    bool has_value() const override { return true; }
    dimension_type type() const override;
    double value() const override;
    bool dimension_rigid() const override;
    KSV3_geometry* geom1() const override { return m_first; }
    KSV3_geometry* geom2() const override { return m_second; }
    void set_geometry_data(bool first, KSV3_geometry* geometry) override
    {
        (first ? m_first : m_second) = geometry;
    }

private:
    KSV3_dimension_data_ptr m_data;
    KSV3_geometry* m_first;  // not owned
    KSV3_geometry* m_second; // not owned
};
