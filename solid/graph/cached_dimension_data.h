#pragma once
// KSV3_cached_dimension_data: a dimension the host added. The host owns its
// facts (value, alignment, orientation, rigidity, direction, multipliers,
// bounds); this data reads them through the frustum, keeps them between
// reads, tells whether a refresh changed what the solver relies on, and
// freezes the facts that may not change during a solve.
//
// This form stands for a dimension without geometry ends of its own (the
// form relative-transform nodes build); the per-end records and the
// owner-dependent questions come with the dimension ends.

#include "solid/graph/dimension_data.h"
#include "solid/journal/call_back_enums.h"

#include <memory>
#include <vector>

class KSV3_g_node;

class KSV3_cached_dimension_data : public KSV3_dimension_data {
public:
    KSV3_cached_dimension_data(KSV3_ksv3_globals* globals, void* host_dimension, dimension_type type,
                               KSV3_base_frustum* frustum);
    ~KSV3_cached_dimension_data() override;

    // Clears the jiggle offset and gives a value cache to every type whose
    // value is read from the host.
    void initialise() override;
    // Re-reads the host's facts with the applied-transform state 0; the
    // static facts only while unlocked. Locks them afterwards. True when
    // report is set and the value moved by more than the accuracy.
    bool update_cache(bool report);
    // Reads the host's value into the cache; that plus the jiggle offset.
    double non_variable_value() const override;
    // A cached value exists or the dimension is variable.
    bool has_value() const noexcept { return m_value_cache != nullptr || variable(); }
    // Stores a value in the cache (allocating it).
    void set_value(double value);

    // A value imposed in place of the host's while present.
    void set_use_value(double value);
    void reset_use_value() noexcept { m_use_value.reset(); }
    bool already_set_use_value() const noexcept { return m_use_value != nullptr; }

    KSV3_alignment alignment() const override { return m_alignment; }
    void set_alignment(KSV3_alignment alignment) noexcept { m_alignment = alignment; }
    KSV3_alignment major_axes_alignment() const override { return m_major_axes_alignment; }
    KSV3_surface_orientation cached_surface_orientation() const override { return m_surface_orientation; }

    // Whether the host's rigidity is asked, and the rigidity in force.
    bool can_be_rigid() const;
    KSV3_d_rigidity dimension_rigid() const override;

    // Whether the host's orientation applies: a distance, coincidence or
    // tangency whose owner can carry a surface orientation.
    bool has_orientation() const override;
    // Whether the host's direction applies; it needs the owning node's
    // geometry, so data without ends answers false.
    bool can_be_directed_distance() const noexcept { return false; }

    // Pattern multipliers: n read from the host, rounded half away from zero,
    // or as read.
    void cache_multiplier(int n);
    std::vector<int> multiplier_vec() const override;
    int pattern_multiplier(int i) const;
    std::vector<double> double_multiplier_vec() const override { return m_multipliers; }

    // The host's bounds; asked every time, never cached. False when the
    // dimension has neither bound.
    bool bounds(bool* lower_set, double* lower, bool* upper_set, double* upper) const;
    // Flag bit 2 of a relative-transform dimension: it defines the transform.
    bool defines_relative_transform() const noexcept { return m_defines_relative_transform; }
    // An ANGLE's axis, else null.
    KSV3_g_node* angle_axis() const noexcept override { return type() == ANGLE ? m_angle_axis_node : nullptr; }
    // The axis node becomes new_node when it was old_node.
    void move_third_end(const KSV3_g_node* old_node, KSV3_g_node* new_node) noexcept
    {
        if (m_angle_axis_node == old_node)
            m_angle_axis_node = new_node;
    }

    bool immutable_cached_data_locked() const noexcept { return m_immutable_locked; }
    void lock_immutable_cache() noexcept { m_immutable_locked = true; }
    void unlock_immutable_cache() noexcept { m_immutable_locked = false; }

private:
    double raw_value() const override;
    void static_refresh();
    // The end's geometry is seen as a curve (line, circle, ellipse,
    // parametric or spline curve).
    bool curve_end(bool first) const;
    bool value_refresh(bool report);
    bool bounded() const;

    KSV3_g_node* m_angle_axis_node = nullptr; // not owned
    KSV3_alignment m_alignment = KSV3_ALIGNMENT_NOT_SPECIFIED;
    KSV3_alignment m_major_axes_alignment = KSV3_ALIGNMENT_NOT_SPECIFIED;
    KSV3_surface_orientation m_surface_orientation = KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
    std::unique_ptr<double> m_value_cache; // the host's last value; null until initialised
    std::unique_ptr<double> m_use_value;   // imposed value; null unless set
    KSV3_d_rigidity m_rigidity = KSV3_DIMENSION_NON_RIGID;
    std::vector<double> m_multipliers;
    bool m_defines_relative_transform = false;
    bool m_immutable_locked = false;
};
