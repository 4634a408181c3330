#pragma once
// KSV3_internal_dimension: base of the dimensions the solver makes for
// itself rather than reading from the host. A kind is assembled from small
// parts (type and value, geometries, help points, multipliers...) that all
// derive virtually from this base, so an object holds one globals pointer
// and one persistent flag however many parts it combines. Each operation
// answers neutrally here; the parts override what they hold. A persistent
// dimension survives a solve and counts as the user's.

#include "numeric/vector.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/graph/dimension_type.h"

#include <cstdint>

class KSV3_copy_dimension;
class KSV3_d_node;
class KSV3_dimension_data;
class KSV3_dir_3d;
class KSV3_g_node;
class KSV3_geometry;
class KSV3_help_point;
class KSV3_dd_help_point;
class KSV3_vec_3d;
enum KSV3_alias_type : std::int32_t;
enum KSV3_alignment : int;
enum KSV3_d_rigidity : int;
enum KSV3_directed_type : int;
enum KSV3_half_space : int;
enum KSV3_help_points : int;
enum KSV3_surface_orientation : int;
enum KSV3_tan_alignment : int;

// One half space for one of the two ends.
enum KSV3_ihalf_space : std::int32_t {
    KSV3_IHALF_SPACE_NONE = 0,
    KSV3_IHALF_SPACE_FIRST_POSITIVE = 1,
    KSV3_IHALF_SPACE_FIRST_NEGATIVE = 2,
    KSV3_IHALF_SPACE_SECOND_POSITIVE = 3,
    KSV3_IHALF_SPACE_SECOND_NEGATIVE = 4
};

class KSV3_internal_dimension : public KSV3_G3_GLOBALS_ACCESSOR {
public:
    explicit KSV3_internal_dimension(KSV3_g3_globals* globals) noexcept : KSV3_G3_GLOBALS_ACCESSOR(globals) {}
    KSV3_internal_dimension(const KSV3_internal_dimension&) noexcept = default;
    KSV3_internal_dimension& operator=(const KSV3_internal_dimension&) noexcept = default;
    virtual ~KSV3_internal_dimension() = default;

    // A new object of the same kind made by copy construction; the caller
    // owns it and deletes it through this base.
    virtual KSV3_internal_dimension* copy() const = 0;

    // The dimension stands for a contact between parts of an assembly.
    virtual bool contact_constraint() const { return false; }
    virtual bool has_type() const { return false; }
    virtual bool has_value() const { return false; }
    // DISTANCE (code 0) for a kind without a type.
    virtual dimension_type type() const { return DISTANCE; }
    // 0 for a kind without a value.
    virtual double value() const { return 0.0; }
    // Takes a solved value; false for a kind without a value.
    virtual bool set_value(double /*value*/) { return false; }
    virtual bool dimension_rigid() const { return true; }
    // The two geometries; null for a kind without them.
    virtual KSV3_geometry* geom1() const { return nullptr; }
    virtual KSV3_geometry* geom2() const { return nullptr; }
    // Sets point to the help point of an end (first: the first end); false,
    // leaving point alone, when the end holds none.
    virtual bool enquire_help_point(bool /*first*/, KSV3_help_point& /*point*/) const { return false; }
    // The help-point record of an end; null when the end holds none.
    virtual const KSV3_dd_help_point* enquire_help_point(bool /*first*/) const { return nullptr; }

    // Replaces the geometry of an end (first: the first end).
    virtual void set_geometry_data(bool /*first*/, KSV3_geometry* /*geometry*/) {}
    virtual bool a_copy_dimension() const { return false; }
    virtual KSV3_copy_dimension* copy_dimension() { return nullptr; }
    // Passes a solved value on to the dimension node the value is copied from.
    virtual void set_variable_value(double /*value*/) {}
    // The dimension data whose help points this one uses.
    virtual KSV3_dimension_data* help_data() const { return nullptr; }
    virtual int what_help_points(KSV3_geometry* /*first*/, KSV3_geometry* /*second*/) const { return 0; }

    // --- help points of the ends (first: the first end) ----------------------
    virtual bool has_help_data() const { return false; }
    virtual int n_help_points() const { return 0; }
    virtual bool help_point_available(bool /*first*/) const { return false; }
    // The end's help parameter, and when asked its position and whether it
    // counts curve length; false when the end has no parameter.
    virtual bool help_parameter(bool first, double* parameter, KSV3_vec_3d* point, bool* counted) const;
    // The zero vector for an end without a help point.
    virtual KSV3_vec_3d help_vector(bool first) const;
    // The end takes point's value, on its own geometry unless without_geometry.
    virtual void set_help_point(bool /*first*/, const KSV3_help_point* /*point*/, bool /*without_geometry*/) {}
    virtual void set_help_vector(bool first, const KSV3_vec_3d& vector);
    virtual void set_help_parameter(bool /*first*/, double /*parameter*/) {}
    virtual void set_help_uv_parameters(bool /*first*/, double /*u*/, double /*v*/, KSV3_geometry* /*on*/) {}
    virtual void update_help_point(const KSV3_vec_3d& vector, KSV3_geometry* geometry, bool first);
    // The help parameter of the end geometry stands at; 0 when none.
    virtual double parameter_value(KSV3_geometry* /*geometry*/) const { return 0.0; }
    virtual bool help_uv_parameters(KSV3_geometry* /*geometry*/, double* /*u*/, double* /*v*/,
                                    KSV3_geometry* /*on*/) const
    {
        return false;
    }
    virtual void reset_help_for_resolve(KSV3_geometry* /*geometry*/) {}
    virtual void reset_help_points() {}
    virtual void re_init() {}
    virtual void init() {}
    virtual void toggle_with_start() {}
    virtual void toggle_with_inter() {}
    virtual void restore_to_pre_computed(bool /*normal*/) {}
    virtual void set_inter_from_current() {}
    virtual void reset_all_transforms() {}
    virtual void set_at_identity() {}
    virtual void reset_locked_help(KSV3_geometry* /*geometry*/, int /*lock*/) {}
    virtual void output() {}
    virtual void use_dynamic_undo() {}
    virtual void add_curve_length_ref(KSV3_geometry* /*geometry*/) {}
    virtual void remove_curve_length_ref(KSV3_geometry* /*geometry*/) {}

    // The alias under which an end sees geometry; by default chosen by the
    // dimension type (the end does not matter).
    virtual KSV3_alias_type alias_type_of(bool first, KSV3_geometry* geometry) const;

    // --- alignment, half spaces, orientation ---------------------------------
    virtual bool has_alignment() const { return false; }
    virtual bool has_major_axes_alignment() const { return false; }
    virtual KSV3_alignment alignment() const;
    virtual KSV3_alignment major_axes_alignment() const;
    virtual KSV3_tan_alignment tan_alignment() const;
    virtual bool tan_alignment_current() const { return false; }
    virtual KSV3_ihalf_space half_space() const { return KSV3_IHALF_SPACE_NONE; }
    virtual KSV3_half_space raw_half_space(bool first) const;
    virtual KSV3_half_space cached_raw_half_space(KSV3_geometry* geometry, bool first) const;
    virtual bool has_surface_orientation() const { return false; }
    virtual KSV3_surface_orientation surface_orientation() const;
    virtual bool has_angle_axis() const { return false; }
    virtual KSV3_g_node* angle_axis() const { return nullptr; }

    // --- patterns, relative transforms, splines, bounds ----------------------
    // No bounds test: i must be below n_multiplier.
    virtual int multiplier(int /*i*/) const { return 0; }
    virtual int n_multiplier() const { return 0; }
    virtual Tarvo::ksv3::utility::v1::vector<int, 16> multiplier_vec() const { return {}; }
    virtual bool defines_relative_transform() const { return false; }
    virtual int spline_cp_index() const { return -1; }
    // Writes each bound asked for (non-null arguments); nothing without bounds.
    virtual void bounds(bool* /*has_lower*/, double* /*lower*/, bool* /*has_upper*/, double* /*upper*/) const {}

    // --- host-only answers the copy dimension passes on ----------------------
    virtual KSV3_help_points application_dimension_point(bool first) const;
    virtual bool internal_help_point_allowed(bool /*first*/, bool* /*allowed*/) const { return false; }
    virtual KSV3_directed_type directed_distance(KSV3_dir_3d* direction, KSV3_g_node** parallel_to) const;
    virtual KSV3_directed_type directed_distance() const;
    virtual bool can_be_directed_distance() const { return false; }

    // --- kind questions ------------------------------------------------------
    // A type-value dimension with help points of its own (not an aligned one).
    virtual bool tvhp() const { return false; }
    virtual bool reftvhp() const { return false; }
    // The part whose help points follow another dimension's, or null.
    virtual const void* hprl() const { return nullptr; }
    // The dimension node the value comes from, or null.
    virtual KSV3_d_node* replaced() const { return nullptr; }

    bool persistent() const noexcept { return m_persistent; }
    // Nothing clears the flag again.
    void set_persistent() noexcept { m_persistent = true; }

private:
    bool m_persistent = false;
};
