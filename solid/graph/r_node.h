#pragma once
// KSV3_r_node: a host dimension on one geometry alone (a radius, a pattern
// value, an equal-dimension value), measuring the node it links to. This is
// the least form the debug transmit writer needs: the type, the value, the
// measured node and the flags.

#include "solid/graph/dimension_type.h"
#include "solid/graph/v_node.h"

class KSV3_basic_g_node;

class KSV3_r_node : public KSV3_v_node {
public:
    // The host's dimension of type on list, measuring measured.
    KSV3_r_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, void* application, KSV3_basic_g_node* measured,
                dimension_type type, double value, bool rigid);

    KSV3_r_node* rnode() override { return this; }
    bool rigid() const override { return m_rigid; }
    bool dormant() const override { return m_dormant; }
    void set_dormant(bool on) noexcept { m_dormant = on; }

    dimension_type type() const noexcept { return m_type; }
    double value() const noexcept { return m_value; }
    // The node measured; null when none.
    KSV3_basic_g_node* measured_node() const noexcept { return m_measured; }

    // A distance unless it is a half angle or the value of a circular pattern.
    bool an_angle() const;
    // The value of the measured geometry that the node's type names; false
    // for types the node cannot measure.
    bool measure(double* value) const;
    // Whether the measure is within resnor (an angle) or resabs of the value.
    bool satisfied(bool use_value, KSV3_residual* residual) override;
    void apply_satisfied_status(KSV3_satisfied_status status) override;
    // The test at the resolutions the host gives (linear, linear / size),
    // on the measured geometry as the host placed it;
    // KSV3_SS_INVALID_RESOLUTION for a pair that is no resolution.
    KSV3_satisfied_status external_satisfied(double linear_resolution, double size);

private:
    KSV3_basic_g_node* m_measured; // not owned
    dimension_type m_type;
    double m_value;
    bool m_rigid;
    bool m_dormant = false;
};
