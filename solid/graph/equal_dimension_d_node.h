#pragma once
// KSV3_equal_dimension_d_node: a dimension whose value is the shared value
// of a group of equal dimensions (an equal-dimension value node).
// KSV3_offset_d_node: an equal dimension between offset geometries, which
// may name a common plane in which the host gives their half spaces.

#include "solid/graph/d_node.h"

class KSV3_equal_dimension_value;

class KSV3_equal_dimension_d_node : public KSV3_d_node {
public:
    using KSV3_d_node::KSV3_d_node;

    KSV3_equal_dimension_d_node* equal_dimension_d_node() override { return this; }

    // The shared value; not owned, null until given.
    KSV3_equal_dimension_value* equal_dimension_value() const noexcept { return m_value; }
    void set_equal_dimension_value(KSV3_equal_dimension_value* value) noexcept { m_value = value; }

private:
    KSV3_equal_dimension_value* m_value = nullptr;
};

class KSV3_offset_d_node : public KSV3_equal_dimension_d_node {
public:
    using KSV3_equal_dimension_d_node::KSV3_equal_dimension_d_node;

    KSV3_offset_d_node* offset_d_node() override { return this; }

    // The plane the half spaces are given in; not owned, null when none.
    KSV3_g_node* common_plane() const noexcept { return m_common_plane; }
    void set_common_plane(KSV3_g_node* plane) noexcept { m_common_plane = plane; }
    // The host's half space of the two ends within the common plane; not
    // specified without a host dimension or a plane.
    std::int32_t planar_half_spaces_for_xmit() const;

private:
    KSV3_g_node* m_common_plane = nullptr;
};
