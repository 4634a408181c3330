#pragma once
// KSV3_variable_g_node: a host variable, a number (geometry type 24) that
// equations and dimensions refer to through coefficient nodes. A distance
// or angle variable stands for a dimension's value; a simple variable is
// the host's own. This is the least form the debug transmit writer needs:
// the kind, the value, the host's pointer and the coefficient links.

#include "solid/foundation/node_list.h"
#include "solid/graph/basic_g_node.h"

#include <cstdint>

class KSV3_base_frustum;
class KSV3_v_node;
enum KSV3_variable_angle_return : int;

class KSV3_variable_g_node : public KSV3_basic_g_node {
public:
    static constexpr std::int32_t distance_variable = 0;
    static constexpr std::int32_t angle_variable = 1;
    static constexpr std::int32_t simple_variable = 2;

    // The host's variable, read through frustum (null for none).
    KSV3_variable_g_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, void* application,
                         KSV3_base_frustum* frustum, std::int32_t variable_type, double value);
    ~KSV3_variable_g_node() override;

    KSV3_variable_g_node* variable_gnode() override { return this; }
    // One more node, and what the node's geometry or value adds.
    void add_to_checksum(KSV3_checksum_data* checksum) const override;
    void* application_pointer() const override { return m_application; }
    void* frustum_pointer() const noexcept { return m_application; }

    std::int32_t variable_type() const noexcept { return m_variable_type; }
    double enquire_value() const noexcept { return m_value; }
    void set_value(double value) noexcept { m_value = value; }
    // A distance or angle variable starts from its defining dimension's
    // value as the host's geometry measures it (no transform applied); the
    // dimension's variable copies take that value, and an angle is taken
    // within half a turn of the present value. A simple variable, and one
    // whose dimension cannot be measured, keeps its value.
    void initialise_value();
    // Asks the host for the angle an angle variable starts from; value is
    // set only when the answer is KSV3_VARIABLE_ANGLE_VALUE. Without a host
    // the answer is KSV3_VARIABLE_ANGLE_KEEP.
    KSV3_variable_angle_return angle_start_value(double* value) const;

    // The coefficient nodes that name this variable in equations; the list owns them.
    KSV3_node_list* cf_list() noexcept { return &m_cf_list; }
    // The node whose value the variable stands for; null when none.
    KSV3_v_node* variable_v() const noexcept { return m_variable_v; }
    void set_variable_v(KSV3_v_node* node) noexcept { m_variable_v = node; }

private:
    // For an angle variable, x moved by whole turns to within half a turn of the value.
    void map_angular_variable_into_range(double* x) const;

    void* m_application;          // the host's variable; not owned
    KSV3_base_frustum* m_frustum; // not owned
    std::int32_t m_variable_type;
    double m_value;
    KSV3_node_list m_cf_list{"cf_list", -1};
    KSV3_v_node* m_variable_v = nullptr; // not owned
};
