#pragma once
// KSV3_g_node_data: the kind data of a geometry node. The plain object knows
// only its node and gives the answer of a geometry without kind state; the
// spline, spline-surface and generated-surface data derive from it and
// answer for their kinds.

#include "solid/foundation/zq_stl_stack.h"
#include "solid/graph/regen_state.h"

#include <cstdint>
#include <memory>
#include <vector>

class KSV3_g_node;
class KSV3_spline_g_node_data;
class KSV3_spline_surface_g_node_data;
class KSV3_gen_surf_data;
class KSV3_pattern_node_data;
class KSV3_rigid_star_node;
class KSV3_equal_dimension_value;
class KSV3_transform_3d;
enum KSV3_g_node_status : int;

using KSV3_rigid_star_stack = Tarvo::ksv3::zq_stl::stack<KSV3_rigid_star_node*, 4>;

class KSV3_g_node_data {
public:
    explicit KSV3_g_node_data(KSV3_g_node* gnode) noexcept : m_gnode(gnode) {}
    KSV3_g_node_data(const KSV3_g_node_data&) = delete;
    KSV3_g_node_data& operator=(const KSV3_g_node_data&) = delete;
    virtual ~KSV3_g_node_data() = default;

    KSV3_g_node* gnode() const noexcept { return m_gnode; }

    // The kind's own data; null for a kind that is not that one.
    virtual KSV3_spline_g_node_data* spline_g_node() { return nullptr; }
    virtual KSV3_spline_surface_g_node_data* spline_surface_g_node() { return nullptr; }
    virtual KSV3_gen_surf_data* generated_surface_data() { return nullptr; }
    virtual KSV3_pattern_node_data* pattern_node_data() { return nullptr; }

    // Patterns: the reference node, and the values and constraints a pattern
    // keeps; nothing without a pattern.
    virtual KSV3_g_node* pattern_ref_node() const { return nullptr; }
    virtual bool patterned_across_equivalence(bool /*flag*/) const { return false; }
    virtual void set_fixed_pattern_value(double /*value*/) {}
    virtual void set_starting_pattern_value() {}
    virtual void imply_patterns(KSV3_rigid_star_stack& /*stars*/) {}
    // Whether two multipliers stand for the same step.
    virtual bool multipliers_match(std::int32_t a, std::int32_t b) const;
    virtual void add_equal_dimension_value(KSV3_equal_dimension_value* /*value*/) {}
    virtual void reset_spline_data() {}
    virtual bool effectively_rigid() const { return false; }
    // Whether the node's geometry reports its shape rigid; false without one.
    virtual bool rigid() const;

    // Start, intermediate and current solutions: only kinds that keep
    // copies of their own take part; the plain data has none.
    virtual void toggle_with_start() {}
    virtual void toggle_with_inter() {}
    virtual void set_inter_from_current() {}
    // The node's geometry takes its new shape (the host is told), its cache
    // is refreshed and, for regeneration states 0 and 2, the family's
    // transforms go back to zero motion; always true.
    virtual bool apply_shape_change(KSV3_regen_state state, KSV3_undo_state undo);
    // A pattern's positioning transforms: the identity without a pattern,
    // which takes no transform to set (false).
    virtual KSV3_transform_3d pattern_positioning_transform(const std::vector<double>& values) const;
    virtual KSV3_transform_3d positioning_transform() const;
    virtual bool set_positioning_transform(const std::vector<std::int32_t>& indices,
                                           const KSV3_transform_3d& transform);

    // Whether the geometry can be matched by type with another: spline
    // curves and surfaces and the patterns cannot.
    virtual bool matches_type() const;
    // The node's freedoms, none while they are negative (fixed).
    virtual std::int32_t degrees_of_freedom() const;
    // A plane answers itself; another node the plane at the far end of its
    // first coincidence (not a minimum distance) to a plane, else null.
    virtual KSV3_g_node* coincident_plane() const;
    // Whether the node lies in a plane it is coincident with.
    virtual bool planar() const;
    // The node's own output status.
    virtual void set_output_status(KSV3_g_node_status status);

private:
    KSV3_g_node* m_gnode; // not owned: the node owns its data
};

// The kind data a node of geometry type gets when it is made: spline curves,
// spline surfaces and the generated spline surfaces get their own kinds,
// every other type the plain object.
std::unique_ptr<KSV3_g_node_data> KSV3_make_g_node_data(KSV3_g_node* gnode, std::int32_t type);
