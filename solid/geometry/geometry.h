#pragma once
// KSV3_geometry: the solver's own object for one geometry of the model. It
// wraps a host geometry (read and written through the frustum), keeps the
// rigid transforms the solve computes for it (its base), owns the per-kind
// cache through which every kind-specific question is answered, and carries
// the class numbers and type classes with which preprocessing groups
// geometries. A geometry that moves rigidly with its set reads its transform
// from the set's geometry instead of its own.

#include "solid/geometry/geometry_type.h"
#include "solid/geometry/geometry_type_tables.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/resolve/undoable_transform.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class KSV3_application_geometry;
class KSV3_curve_length_info;
class KSV3_parameters;
class KSV3_base_frustum;
class KSV3_dir_3d;
class KSV3_geometry_box;
class KSV3_geo_3d;
class KSV3_help_point;
class KSV3_nr_info;
class KSV3_pla_3d;
class KSV3_ray_3d;
class KSV3_parameters;
class KSV3_current_accuracy;
class KSV3_perpendicular_table;
class KSV3_residual;
class KSV3_vec_3d;
enum dimension_type : std::int32_t;
enum KSV3_g_comp : std::uint32_t;
class KSV3_g_node;
class KSV3_gtype_classes;
class KSV3_i_geom_data;
class KSV3_internal_line;
class KSV3_internal_plane;
class KSV3_set_g_node;
class KSV3_vec_3d;
enum KSV3_discontinuity_side : int;
enum KSV3_spline_plane_status : int;

// One type-class object per kind of types table.
inline constexpr int KSV3_TYPE_CLASS_KINDS = 7;

// The components that keep an equivalence-class number: most can be set,
// the radius class is only read.
#define KSV3_GEOMETRY_CLASS_KINDS(ACCESSORS, GETTERS)                                                                  \
    ACCESSORS(circle)                                                                                                  \
    ACCESSORS(direction)                                                                                               \
    ACCESSORS(major_axis_direction)                                                                                    \
    ACCESSORS(point)                                                                                                   \
    ACCESSORS(line)                                                                                                    \
    ACCESSORS(ellipse)                                                                                                 \
    ACCESSORS(plane)                                                                                                   \
    ACCESSORS(sphere)                                                                                                  \
    ACCESSORS(cylinder)                                                                                                \
    ACCESSORS(cone)                                                                                                    \
    ACCESSORS(torus)                                                                                                   \
    ACCESSORS(parametric_curve)                                                                                        \
    GETTERS(radius)                                                                                                    \
    ACCESSORS(minor_radius)                                                                                            \
    ACCESSORS(half_angle)                                                                                              \
    ACCESSORS(relative_transform)                                                                                      \
    ACCESSORS(linear_pattern)                                                                                          \
    ACCESSORS(circular_pattern)

class KSV3_geometry : public KSV3_undoable_transform {
public:
    // A geometry on a host geometry (null for none) or an internal geometry
    // (empty for none); type KSV3_GT_TO_IDENTIFY asks the host, or the
    // internal geometry, for the type. The cache is chosen from the type
    // given.
    KSV3_geometry(KSV3_g3_globals* globals, KSV3_application_geometry* host, KSV3_internal_handle internal,
                  std::int32_t type, KSV3_base_frustum* frustum);
    KSV3_geometry(KSV3_g3_globals* globals, KSV3_application_geometry* host, std::int32_t type,
                  KSV3_base_frustum* frustum);
    // An empty geometry with no cache and no type classes, to be filled later.
    explicit KSV3_geometry(KSV3_g3_globals* globals) noexcept;
    // A copy reading the same host or internal geometry as other, with its
    // transform state, type, class numbers and type classes.
    explicit KSV3_geometry(const KSV3_geometry* other);
    KSV3_geometry(const KSV3_geometry&) = delete;
    KSV3_geometry& operator=(const KSV3_geometry&) = delete;
    ~KSV3_geometry() override;

    // Whether this is the geometry of a super set.
    virtual bool a_superset() const { return false; }

    // Frees the type classes, the coplanar classes and the cache.
    void clean_up() noexcept;

    // Transform state. Reads go to current_transformp (the set's geometry
    // while the geometry moves rigidly with its set); operations that change
    // the state do nothing while it does.
    KSV3_transform_3d transform() const override;
    // The transform followed by the set's instance transform while sets are
    // seen in their instance position.
    KSV3_transform_3d full_transform() const override;
    const KSV3_transform_3d* current_before_rigid() const override;
    const double* intf_offset(int index) const override;
    void set_transform(const KSV3_transform_3d& t) override;
    void set_intf_offset(double value, int index) override;
    void concatenate_transform(const KSV3_transform_3d& t, KSV3_transform_reason reason) override;
    void concatenate_offset(double value, int index) override;
    void invert_transform() override;
    void set_at_identity() override;
    void reset_all_transforms() override;
    void reset_for_compute() override;
    // The base reset, then where the transform is read is decided again.
    void reset_for_resolve() override;
    // The own reset unless moving with the set, and the set's reset when
    // the transform is read there.
    void independent_reset_for_compute();
    void set_at_first() override;
    void apply_computation_undo() override;
    void toggle_with_start() override;
    void toggle_with_inter() override;
    void set_inter_from_current() override;
    void set_for_propagation_calc(KSV3_undoable_transform* other) override;
    // A relative transform passes on the change t makes to its transform.
    void concatenate_rigid(const KSV3_transform_3d& t) override;
    // Also nothing for a geometry solved for snaps while snaps are solved in
    // mode 2.
    void set_drag_transform(const KSV3_transform_3d& t, KSV3_transform_reason reason) override;
    // A working copy bound to the same original stands while the
    // intermediate transform changes.
    void update_inter(const KSV3_transform_3d& t) override;
    KSV3_transform_3d transform_from_start() const override;
    void get_transform_for_dynamic_undo(const KSV3_transform_3d& t, KSV3_transform_3d* out) const override;
    void transform_for_propagation_onto_set(const KSV3_undoable_transform* other,
                                            KSV3_transform_3d* out) const override;
    void no_set_transform_for_propagation_onto(const KSV3_undoable_transform* other,
                                               KSV3_transform_3d* out) const override;
    // After a snapping solve in mode 2, a geometry solved for snaps takes
    // back the position and sizes of its normal solve; any other takes its
    // stored pre-snap position.
    void impose_snapping_pre_solve_position();

    // Carry values into the current position by full_transform (directions
    // by its rotation only).
    void apply_transform_to(KSV3_vec_3d& v) const;
    void apply_transform_to(std::vector<KSV3_vec_3d>& points) const;
    void apply_transform_rotation_to(KSV3_dir_3d& d) const;
    void apply_transform_rotation_to(KSV3_vec_3d& v) const;
    // Adds the interface offset of index, when one applies.
    void apply_intf_offset_to(double& value, int index) const;
    // The cache's relative transform, preceded by this geometry's transform
    // while transforms apply.
    KSV3_transform_3d relative_transform() const;
    // Whether other's position differs from this one's by a translation only.
    bool is_translation_only(const KSV3_geometry& other) const;
    // Tells the host that the shape of a freeform geometry changed.
    void apply_shape_change();
    // Writes the solved position and sizes out: to the host for host
    // geometry, to the internal geometry otherwise. transformed is set when
    // the host was told of a transform; size_changes counts sizes told.
    void apply_transform(bool* transformed, int* size_changes);

    // Values in the current position: cached values carried by the current
    // transform; directions tagged with the geometry's parallel class and
    // direction class; scalars with the interface offsets added.
    KSV3_vec_3d point_value() const;
    KSV3_vec_3d line_base_point() const;
    KSV3_vec_3d pattern_base_point() const;
    KSV3_vec_3d circle_centre() const;
    KSV3_vec_3d plane_base_point() const;
    KSV3_vec_3d cylinder_centre() const;
    KSV3_vec_3d sphere_centre() const;
    KSV3_vec_3d spin_centre() const;
    KSV3_vec_3d pcurve_plane_point() const;
    KSV3_vec_3d cone_centre() const;
    KSV3_vec_3d torus_centre() const;
    KSV3_vec_3d ellipse_centre() const;
    KSV3_vec_3d my_control_point(int index, bool transformed) const;
    KSV3_vec_3d my_surface_control_point(int u_index, int v_index, bool transformed) const;
    KSV3_vec_3d cone_apex() const;
    KSV3_dir_3d line_direction() const;
    KSV3_dir_3d circle_axis() const;
    KSV3_dir_3d plane_normal() const;
    KSV3_dir_3d cylinder_axis_dir() const;
    KSV3_dir_3d sweep_direction() const;
    KSV3_dir_3d spin_direction() const;
    KSV3_dir_3d pcurve_direction() const;
    KSV3_dir_3d para_surface_direction() const;
    KSV3_dir_3d torus_axis_dir() const;
    KSV3_dir_3d cone_axis_dir() const;
    KSV3_dir_3d ellipse_axis() const;
    KSV3_dir_3d pattern_direction() const;
    // Untagged.
    KSV3_dir_3d major_axis_dir() const;
    KSV3_dir_3d minor_axis_dir() const;
    KSV3_dir_3d x_axis() const;
    KSV3_dir_3d y_axis() const;
    double circle_radius() const;
    double cylinder_radius() const;
    double sphere_radius() const;
    double spin_radius() const;
    double ellipse_major_radius() const;
    double ellipse_minor_radius() const;
    double torus_major_radius() const;
    double torus_minor_radius() const;
    double cone_half_angle() const;
    double cone_radius() const;
    double pattern_value() const;
    // By type: the geometry's characteristic point, direction and radius.
    KSV3_vec_3d value() const;
    KSV3_dir_3d direction() const;
    // Alias 4 means the major axis.
    KSV3_dir_3d direction(KSV3_alias_type alias) const;
    double radius() const;
    double major_radius() const;
    double minor_radius() const;
    bool help_vector() const noexcept { return radial(); }

    // Internal freedoms change as interface offsets, never in the cache.
    void set_radius(double r);
    void set_cone_radius(double r);
    void set_major_radius(double r);
    void set_minor_radius(double r);
    void set_half_angle(double a);
    // Replaces the offset: the value counts from the initial pattern value.
    void set_pattern_value(double v);
    // Moves a geometry on an internal point to v; others are left alone.
    void set_value(const KSV3_vec_3d& v);

    // Internal freedoms read and set uniformly by index: 0 is the radius,
    // major radius, half angle or pattern value; 1 the radius, minor radius,
    // cone radius or pattern value. Other kinds have none (0, no change).
    double internal_freedom(int index) const;
    void set_internal_freedom(int index, double value);
    // The dimension type that sets the freedom of the index.
    dimension_type internal_freedom_type(int index) const noexcept;
    // 1 for the minor radius of an ellipse or torus, else 0.
    int internal_freedom_number(dimension_type type) const noexcept;
    int internal_freedom_class_number(dimension_type type) const noexcept;
    void set_internal_freedom_class_number(dimension_type type, int number) noexcept;

    // Freedoms of the geometry: rigid ones (position and orientation) and
    // internal ones (sizes); under an alias, those of the kind presented.
    int degrees_of_freedom() const noexcept;
    int n_internal_dof() const noexcept;
    // A cone's radius is a second internal freedom when moving and evaluating.
    int n_internal_dof_move_eval() const noexcept;
    int n_positional_dofs(KSV3_alias_type alias) const noexcept;
    int n_angular_dofs(KSV3_alias_type alias) const noexcept;
    int n_parameters(KSV3_alias_type alias) const noexcept;
    // The size a dimension of the type measures.
    double measured_internal_freedom(dimension_type type) const;
    // Whether other, of the same type, has the same sizes.
    bool equal_internal_freedoms(const KSV3_geometry& other) const;
    // Tells the host of a changed under-defined component set.
    void apply_changed_underdefined_status(int old_status, int new_status);
    // An ellipse whose major axis is not normal to its axis.
    bool impossible_user_geometry() const;
    // The component bits in which other, another solution of this geometry,
    // differs from it.
    int underdefined_components(const KSV3_geometry& other, double linear, double angular) const;

    // Grows the box by a few representative points of the geometry: its
    // value point, the corners of its radius, or samples of its curve or
    // surface.
    void add_to_box(KSV3_geometry_box& box) const;

    // Coincidence under the two aliases: alias 0 on both sides compares the
    // directions only; otherwise the values of the kinds the aliases present
    // are built and the value's own test is asked. Pairs without a test,
    // and geometries of no type yet, answer false.
    bool coincident(KSV3_alias_type alias, const KSV3_geometry& other, KSV3_alias_type other_alias,
                    KSV3_current_accuracy accuracy, KSV3_residual* residual) const;
    // The same under the resolutions given.
    bool coincident(KSV3_alias_type alias, const KSV3_geometry& other, KSV3_alias_type other_alias, double linear,
                    double angular, KSV3_current_accuracy accuracy) const;
    // Same kind (with allow_alias a cylinder counts as a line and a sphere as
    // a point) and the same point, axis and plane; with allow_alias radii
    // that agree within resabs make them not equivalent.
    bool equivalent(const KSV3_geometry& other, bool allow_alias) const;
    // Same type, coincident as a whole and, when directed, aligned.
    bool identical_and_aligned(const KSV3_geometry& other) const;
    bool equal_radius(const KSV3_geometry& other, double tolerance) const;
    // Two axis-like geometries whose axis lines meet.
    bool centres_intersect(const KSV3_geometry& other) const;
    // Every control point coincident with the other's of the same index; with
    // a residual every pair is measured.
    bool cps_are_coi(const KSV3_geometry& other, KSV3_residual* residual) const;
    bool control_points_differ_res(KSV3_at_status a, KSV3_at_status b, double tolerance) const;
    // The point, line or plane the transformed control points span, with its
    // dimension (0, 1 or 2); each output may be null.
    KSV3_spline_plane_status create_plane_from_cps(KSV3_pla_3d* plane, int* dimension, KSV3_vec_3d* point,
                                                   KSV3_ray_3d* line) const;
    // The control points span a point or a line, or a plane in which the
    // curve's tangents also lie; the point, line or plane is written.
    bool cps_are_coplanar(int* dimension, KSV3_vec_3d* point, KSV3_ray_3d* line, KSV3_pla_3d* plane) const;

    // Direction relations of this geometry's direction d1 and the other's d2.
    // Parallel needs both geometries directed.
    bool parallel(const KSV3_geometry& other, KSV3_current_accuracy accuracy, KSV3_residual* residual) const;
    bool parallel(const KSV3_geometry& other, double linear, double angular) const;
    bool perpendicular(const KSV3_geometry& other, KSV3_current_accuracy accuracy) const;
    bool perpendicular(const KSV3_geometry& other, double linear, double angular) const;
    bool aligned(const KSV3_geometry& other) const;
    bool is_aligned(const KSV3_geometry& other, bool same_sense) const;
    // 1 when the directions oppose beyond resnor, else 0.
    int alignment(const KSV3_geometry& other) const;
    double cos_angle(const KSV3_geometry& other) const;
    double sin_angle(const KSV3_geometry& other) const;
    // From class numbers only.
    bool logically_parallel(const KSV3_geometry& other) const;
    bool logically_perpendicular(const KSV3_perpendicular_table* table, const KSV3_geometry& other) const;
    bool logically_aligned(const KSV3_geometry& other, KSV3_alias_type alias, KSV3_alias_type other_alias) const;
    // -1 when the two alignment signs are set and differ, else 1.
    int relative_alignment(const KSV3_geometry& other, KSV3_alias_type alias, KSV3_alias_type other_alias) const;
    // The value points of this geometry, g1 and g2 lie on one line.
    bool colinear(const KSV3_geometry& g1, const KSV3_geometry& g2) const;
    bool coplanar_directions(const KSV3_geometry& g1, const KSV3_geometry& g2) const;
    bool coplanar(KSV3_alias_type alias, const KSV3_geometry& other, KSV3_alias_type other_alias) const;
    bool common_plane(KSV3_alias_type alias, const KSV3_geometry& g1, KSV3_alias_type alias1, const KSV3_geometry& g2,
                      KSV3_alias_type alias2) const;
    // Which side of g2 g1 lies along this geometry's direction: -1 ahead,
    // 1 behind, 2 level, 0 when the separation cannot be measured along it.
    int parallel(const KSV3_geometry& g1, const KSV3_geometry& g2) const;

    // The nearest points of this geometry and other under the aliases, the
    // value searches told whether both lie in one known plane.
    bool near_point(KSV3_vec_3d* near_this, KSV3_vec_3d* near_other, const KSV3_geometry& other, KSV3_alias_type alias,
                    KSV3_alias_type other_alias) const;
    bool near_point(KSV3_help_point* help_this, KSV3_help_point* help_other, const KSV3_geometry& other,
                    KSV3_alias_type alias, KSV3_alias_type other_alias) const;
    // The same for the geometries themselves.
    bool near_point(KSV3_vec_3d* near_this, KSV3_vec_3d* near_other, const KSV3_geometry& other) const;
    // The point of the geometry, under the alias, nearest to position; the
    // origin for kinds that do not project.
    KSV3_vec_3d projected_point(const KSV3_vec_3d& position, KSV3_alias_type alias) const;
    // The signed distance along the reference's direction from a point of
    // this geometry to a point of other; -99 for pairs it does not measure.
    double projected_value(const KSV3_geometry& other, KSV3_alias_type alias, KSV3_alias_type other_alias,
                           const KSV3_geometry& reference) const;
    // The surface normal at the help point; vector, when given, receives the
    // normal before it is made unit.
    bool surface_normal(KSV3_help_point* help, KSV3_dir_3d* normal, KSV3_alias_type alias, KSV3_vec_3d* vector) const;
    // Torus and cone; false for other kinds.
    bool surface_normal_uv(double u, double v, KSV3_dir_3d* normal) const;
    bool surface_normal_uv_vector(double u, double v, KSV3_vec_3d* vector) const;
    bool surface_normal_par(const KSV3_parameters& parameters, KSV3_dir_3d* normal) const;
    // The value search from help_in against a point value at position,
    // written into help_out.
    bool project_point(const KSV3_vec_3d& position, KSV3_help_point* help_in, KSV3_help_point* help_out) const;
    // A point of each geometry where their distance is stationary, searched
    // from the starts given (either may be null); with a start missing under
    // alias 0 the mirror image through the centre geometry is taken when it
    // is nearer the other point. record, when given, passes the search's
    // status in and out.
    bool turning_point(KSV3_help_point* start1, const KSV3_geometry& other, KSV3_help_point* start2,
                       KSV3_help_point* out1, KSV3_help_point* out2, KSV3_alias_type alias1, KSV3_alias_type alias2,
                       KSV3_nr_info* record) const;
    // The curve tangent at the help point of the value under the alias.
    bool curve_tangent_dir(KSV3_dir_3d* direction, KSV3_help_point* help, KSV3_alias_type alias) const;

    // The angle between the directions (the major axis under alias 4): in
    // [0, pi] without a third geometry; with one, signed about its direction
    // into [0, 2 pi), true only when that direction is normal to both.
    bool measured_angle(const KSV3_geometry& other, double* angle, const KSV3_geometry* third, KSV3_alias_type alias,
                        KSV3_alias_type other_alias, KSV3_alias_type third_alias) const;
    // The near-point distance; false (distance 0) for curves and freeform
    // surfaces other than a planar curve against a plane, and where a
    // distance does not keep (a line across a plane, planes at an angle).
    bool measured_distance(const KSV3_geometry& other, double* distance, KSV3_alias_type alias,
                           KSV3_alias_type other_alias, KSV3_vec_3d* vector) const;
    bool can_measure_distance(const KSV3_geometry& other, KSV3_alias_type alias, KSV3_alias_type other_alias) const;
    // The distance between the points, axes and planes that a distance
    // dimension between the two would act on.
    bool measured_effective_distance(const KSV3_perpendicular_table* table, const KSV3_geometry& other,
                                     double* distance) const;
    bool measured_effective_value(const KSV3_perpendicular_table* table, dimension_type type,
                                  const KSV3_geometry& other, double* value) const;
    bool measured_value(dimension_type type, const KSV3_geometry& other, KSV3_alias_type alias,
                        KSV3_alias_type other_alias, double* value) const;
    double measured_radius_diff(const KSV3_geometry& other) const;
    // From this geometry to other, between points and axis lines.
    KSV3_vec_3d measured_vector(const KSV3_geometry& other) const;
    // A point or sphere and g1 (also a point or sphere) are equally far from
    // g2's value point.
    bool midpoint(const KSV3_geometry& g1, const KSV3_geometry& g2, KSV3_residual* residual) const;
    // This value point lies behind other's plane by more than resabs.
    bool below(const KSV3_geometry& other) const;
    // 1 when other's value point lies behind this geometry's plane.
    int half_space(const KSV3_geometry& other) const;
    // Lines and circles that meet; point, when given, receives where.
    bool intersect(const KSV3_geometry& other) const;
    bool intersect(const KSV3_geometry& other, KSV3_alias_type alias, KSV3_alias_type other_alias,
                   KSV3_vec_3d* point) const;
    // A stable order for sorting: 1 when this geometry sorts first, -1 when
    // other does, 0 when neither.
    int relative_rank(const KSV3_geometry& other) const;

    // Whether the pair may be tangent at all: curves or surfaces, and a line
    // or plane that can touch a cylinder.
    bool can_be_tangent(const KSV3_geometry& other, KSV3_alias_type alias, KSV3_alias_type other_alias) const;
    // Tangent at the near points: normals parallel (two surfaces), tangents
    // parallel (two curves) or the normal across the tangent.
    bool tangent(const KSV3_geometry& other, KSV3_alias_type alias, KSV3_alias_type other_alias) const;
    // Tangent at the turning point found from the two help points.
    bool tangent(const KSV3_geometry& other, KSV3_help_point* start1, KSV3_help_point* start2, KSV3_alias_type alias,
                 KSV3_alias_type other_alias) const;
    // Both as themselves, from their near points; flag is not read.
    bool tangent(const KSV3_geometry& other, bool flag) const;
    bool tangent(const KSV3_geometry& other, double linear, double angular) const;
    // Lines, planes, cylinders and spheres only.
    bool tangent(const KSV3_geometry& other) const;
    // The tangent plane at the help point (or the plane itself).
    bool tangent_plane(KSV3_help_point* help, KSV3_pla_3d* plane, KSV3_alias_type alias) const;

    // Two analytic surfaces already tangent along a curve. When equal_case
    // is given (side must be then), it receives which radii the touch makes
    // equal (KSV3_equal_radius_case) and side the side the touch is on.
    bool surfaces_tangent_at_curve(KSV3_alias_type alias, const KSV3_geometry& other, KSV3_alias_type other_alias,
                                   int* equal_case, int* side) const;
    // Configuration grades (-3 singular, 2 best): whether the geometry alone
    // can hold a set (freeform kinds only when not strict), and how well it
    // and other fix a position together.
    bool single_s_index(double* value, bool strict) const;
    double pair_s_index_value(const KSV3_geometry& other) const;
    // Internal geometries implied by this geometry with others: the line and
    // the plane through a pair, the plane of a pair's directions and the
    // plane of three. Null when the construction is degenerate (quality
    // below resnor); otherwise owned by the caller.
    std::unique_ptr<KSV3_internal_line> implied_line_of_pair(KSV3_geometry* other);
    std::unique_ptr<KSV3_internal_plane> implied_plane_of_pair(KSV3_geometry* other);
    std::unique_ptr<KSV3_internal_plane> implied_direction_plane_of_pair(KSV3_geometry* other);
    std::unique_ptr<KSV3_internal_plane> implied_plane_of_three(KSV3_geometry* g1, KSV3_geometry* g2);
    // Whether other is this geometry's mirror image in the plane of
    // plane_geometry. Without exact, circles, tori, cylinders and spheres
    // compare their axes, centres and planes only, and cones rigidly.
    bool symmetric(const KSV3_geometry& other, const KSV3_geometry& plane_geometry, KSV3_alias_type alias, bool exact,
                   KSV3_residual* residual) const;
    // Whether the geometry is its own mirror image in the plane.
    bool self_symmetric(const KSV3_geometry& plane_geometry) const;
    // The mirror image of the value under the alias; null for kinds without
    // a value mirror.
    std::unique_ptr<KSV3_geo_3d> geo_mirror(const KSV3_geometry& plane_geometry, KSV3_alias_type alias) const;
    // A new geometry on a new internal geometry, the mirror image under the
    // alias; an empty geometry for kinds without a value mirror.
    virtual std::unique_ptr<KSV3_geometry> mirror(const KSV3_geometry& plane_geometry, KSV3_alias_type alias) const;

    // The angle of point about a circle, torus or ellipse; t is left alone
    // for other kinds.
    void parameter_of_point(const KSV3_vec_3d& point, double* t) const;
    // Cone surface parameters; false (and zeros) for other kinds.
    bool parameters_of_point(const KSV3_vec_3d& point, double* u, double* v) const;
    // Parameter tolerances of a surface from its parameter ranges.
    void parametric_accuracies(double* u_accuracy, double* v_accuracy) const;
    // Whether t is at a bound of a bounded curve: in space, or in parameter
    // space where the curve hardly moves.
    bool parameter_at_bound(KSV3_g3_globals* globals, double t) const;
    // An angle measured in the frame (x, y) converted into this geometry's
    // frame of x_axis and y_axis, and back; into [0, 2 pi).
    double convert_axis_parameter(double t, const KSV3_dir_3d& x, const KSV3_dir_3d& y) const;
    double inverse_convert_axis_parameter(double t, const KSV3_dir_3d& x, const KSV3_dir_3d& y) const;
    // The same with the frame of other carried onto this geometry's circle.
    double convert_axis_parameter(double t, const KSV3_geometry& other) const;
    double inverse_convert_axis_parameter(double t, const KSV3_geometry& other) const;

    // Builds the cache: on the internal geometry when there is one (bound to
    // source when given), else a copy of source's data, else the cache of
    // the current type on host.
    void initialise_cache(KSV3_application_geometry* host, KSV3_internal_handle internal, const KSV3_geometry* source);
    // Settles the type (the internal geometry's, or the host's when identify
    // is set) and its bit.
    void cache_type(bool identify);

    // Whether make_new_copy can build an internal geometry of the type.
    static bool can_make_new_copy(KSV3_geometry_type type) noexcept;
    // A new geometry on a new internal geometry equal to the value seen under
    // the alias, moved by transform when given; null for kinds it cannot
    // copy.
    std::unique_ptr<KSV3_geometry> make_new_copy(const KSV3_transform_3d* transform, KSV3_alias_type alias) const;
    // A copy reading the same host geometry, or a new geometry on a new
    // internal geometry at the current value; null for internal kinds other
    // than point, line, circle, plane, cylinder, sphere and set.
    std::unique_ptr<KSV3_geometry> deep_copy() const;

    // Moves, turns and resizes this geometry onto the value: its position
    // and direction, its reference axis and its sizes.
    void make_identical_to(const KSV3_geo_3d& value);
    // Relocates an internal geometry by transform; when it moved, the
    // movement of its value point (and direction) goes into the
    // intermediate transform of this geometry and of each of others.
    void relocate_internal(const std::vector<KSV3_geometry*>& others, const KSV3_transform_3d& transform);

    // Copies everything but the cache from other.
    KSV3_geometry& copy_most(const KSV3_geometry* other);
    // Makes this geometry a copy of other.
    void set_original(KSV3_geometry* other);
    // Rebinds this geometry to an internal geometry, whose type it takes.
    void setup_internal(KSV3_internal_handle internal);
    // The internal geometry, empty for host geometry.
    KSV3_internal_handle internal() const;

    // Decides where the transform is read: the set's geometry while the set
    // moves as one rigid body (and sets are not solved apart), else here.
    void set_current_transformp_and_rigidity(bool no_set);
    // False only while the geometry moves rigidly with its set.
    bool independent_transform() const;
    // The set still holding the node, null when none.
    KSV3_set_g_node* my_set() const;
    // The node's original set, null when none.
    KSV3_set_g_node* set() const;
    // Set here, or on the geometry of a set it lies in.
    bool solved_for_snaps() const;
    void set_solved_for_snaps(bool on) noexcept { m_solved_for_snaps = on; }
    void set_globals_from_partition(KSV3_g3_globals* globals);

    KSV3_g3_globals* globals() const noexcept { return m_globals; }
    KSV3_base_frustum* frustum() const noexcept { return m_frustum; }
    void set_frustum(KSV3_base_frustum* frustum) noexcept { m_frustum = frustum; }
    KSV3_i_geom_data* cache() const noexcept { return m_cache.get(); }
    // Replaces the cache, for geometry whose kind supplies its own.
    void set_cache(std::unique_ptr<KSV3_i_geom_data> cache) noexcept;
    std::int32_t type() const noexcept { return m_type; }
    KSV3_geometry_type_bp type_bp() const noexcept { return m_type_bp; }
    // A spline or parametric curve declared planar takes its planar bit.
    void set_type_planar(bool planar) noexcept;
    KSV3_g_node* my_gnode() const noexcept { return m_gnode; }
    void set_my_gnode(KSV3_g_node* node) noexcept { m_gnode = node; }
    KSV3_undoable_transform* current_transformp() const noexcept { return m_current_transformp; }
    bool rigidity() const noexcept { return m_rigidity; }

    // The type-class object for the partition's kind of types table.
    KSV3_gtype_classes* gtype_classes() const;
    KSV3_gtype_classes* type_classes(int kind) const noexcept { return m_type_classes[kind].get(); }

    // classes holds count numbers; a trailing 0 is added.
    void set_coplanar_data(int count, const std::int32_t* classes, int plane_class);
    int coplanar_class_count() const noexcept { return m_coplanar_class_count; }
    const std::int32_t* coplanar_classes() const noexcept { return m_coplanar_classes.get(); }
    int plane_coplanar_class() const noexcept { return m_plane_coplanar_class; }

    int identity_class() const noexcept { return m_identity_class; }
    void set_identity_class(int c) noexcept { m_identity_class = c; }
    int centre_class() const noexcept { return m_centre_class; }
    void set_centre_class(int c) noexcept { m_centre_class = c; }
    int parallel_class() const noexcept { return m_parallel_class; }
    void set_parallel_class(int c) noexcept { m_parallel_class = c; }
    int internal_freedom_1_class() const noexcept { return m_internal_freedom_1_class; }
    void set_internal_freedom_1_class(int c) noexcept { m_internal_freedom_1_class = c; }
    int internal_freedom_2_class() const noexcept { return m_internal_freedom_2_class; }
    void set_internal_freedom_2_class(int c) noexcept { m_internal_freedom_2_class = c; }
    // The curve point and derivatives at t from the geometry data (each
    // output may be null; flag is passed on); with apply set the position is
    // transformed and the derivatives rotated by the current transform.
    void parametric_curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side, bool flag, bool apply) const;
    // The surface point and derivatives at (u, v) from the geometry data, in
    // the same way.
    void uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv, KSV3_vec_3d* puu,
                      KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side, bool flag, bool apply) const;
    // Only parametric and spline curves, sweeps, spins and parametric and
    // spline surfaces have discontinuities.
    bool can_have_discontinuity() const noexcept;

    // Evaluation as a curve or surface, chosen by type (circles and tori
    // through their circle value; curves, sweeps and spins through the
    // geometry data), in the current position. Outputs may be null.
    void curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d* third,
                         const KSV3_dir_3d* x_axis, const KSV3_dir_3d* y_axis, KSV3_discontinuity_side side) const;
    void sweep_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d* third,
                         KSV3_discontinuity_side side, bool flag, bool apply) const;
    void spin_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d* third,
                        KSV3_discontinuity_side side, bool apply) const;
    // The parameter range by type: 0 to 2 pi for circles and tori; the curve,
    // sweep or spin limits of the data; 0 and 0, periodic, for other kinds.
    KSV3_parametric_type parametric_limits(double* lower, double* upper) const;
    // The floating-point limit times the largest of the range and its ends;
    // 0 for kinds without a range.
    double parametric_accuracy() const;
    // The same as parametric_accuracies, under the name the evaluators use.
    void uv_accuracies(double* u_accuracy, double* v_accuracy) const;
    // Wrapped into a periodic range, clamped into a bounded one.
    double parameter_map_into_range(double t) const;
    void uv_map_into_range(double* u, double* v) const;
    bool straddles_join(double t1, double t2) const;
    // The fraction of the step after which a curve or sweep parameter meets
    // a discontinuity (index written); 2.0 when it meets none.
    double parametric_step_factor(double t, double step, KSV3_discontinuity_side side, int* index) const;
    double parasurface_step_factor(double u, double v, double du, double dv, KSV3_discontinuity_side u_side,
                                   KSV3_discontinuity_side v_side) const;
    // Curvature measures at t; 0 where a denominator vanishes.
    double curvature(double t, KSV3_discontinuity_side side) const;
    double radius_of_curvature(double t, KSV3_discontinuity_side side) const;
    // The derivative of curvature along the arc; always true.
    bool curvature_derivative(double* derivative, double t, KSV3_discontinuity_side side) const;
    // The third derivative by a difference of second derivatives; NaNs for
    // kinds that cannot be evaluated as curves.
    KSV3_vec_3d numerical_3rd_derivative(double t, KSV3_discontinuity_side side) const;
    // Signed arc length from t1 to t2; whole periods of a periodic curve are
    // counted once and multiplied. False when the integration fails.
    bool curve_length(double t1, double t2, double* length, KSV3_curve_length_info* info = nullptr) const;

    // The surface point and derivatives at the set's parameters and sides.
    void uv_evaluator(const KSV3_parameters& parameters, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv,
                      KSV3_vec_3d* puu, KSV3_vec_3d* puv, KSV3_vec_3d* pvv) const;
    // Position, derivatives, unit tangent and its derivatives from the value
    // of the kind (circles and tori in the given axes, or their own); false
    // for kinds that are no curves.
    bool parametric_derivatives(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_dir_3d* tangent,
                                KSV3_vec_3d* tangent_first, KSV3_vec_3d* tangent_second, const KSV3_dir_3d* x_axis,
                                const KSV3_dir_3d* y_axis, KSV3_discontinuity_side side) const;
    bool parametric_derivatives(const KSV3_parameters& parameters, KSV3_vec_3d* p, KSV3_vec_3d* first,
                                KSV3_vec_3d* second, KSV3_dir_3d* tangent, KSV3_vec_3d* tangent_first,
                                KSV3_vec_3d* tangent_second, const KSV3_dir_3d* x_axis,
                                const KSV3_dir_3d* y_axis) const;
    // The unit u and v directions and the normal, each with its u and v
    // derivatives, from the surface value of the kind; false for others.
    bool parasurf_derivatives(const KSV3_parameters& parameters, KSV3_dir_3d* tu, KSV3_vec_3d* tu_u, KSV3_vec_3d* tu_v,
                              KSV3_dir_3d* tv, KSV3_vec_3d* tv_u, KSV3_vec_3d* tv_v, KSV3_dir_3d* n, KSV3_vec_3d* n_u,
                              KSV3_vec_3d* n_v) const;
    // The data's values at a discontinuity, in the current position.
    void parametric_discon_data(KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, int index, double t,
                                KSV3_discontinuity_side side) const;
    void parasurface_discon_data(KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv, KSV3_vec_3d* puu, KSV3_vec_3d* puv,
                                 KSV3_vec_3d* pvv, int u_index, int v_index, double u, double v,
                                 KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side) const;
    // The spin's special point, in the current position when flag is set.
    KSV3_vec_3d spin_special_point(bool flag) const;
    void set_spin_special_point(const KSV3_vec_3d& point);
    // The geometry seen as a profile turned about its axis: tori and cones by
    // their values, spins by their data in the current position; the
    // profile point and its first and second derivatives at t (outputs may
    // be null). Other kinds write nothing.
    void spin_surface_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                KSV3_discontinuity_side side) const;
    // The axis about which the profile turns.
    KSV3_ray_3d spin_surface_axis() const;
    // The special point of the sweep value built from this geometry.
    KSV3_vec_3d sweep_special_point(bool away) const;

    // Spline comparisons. Knot vectors are equal when of one length and
    // their difference is within the floating-point limit of the larger.
    bool identical_knot_vector(const KSV3_geometry& other) const;
    // Equal after mapping each onto [0, 1].
    bool equivalent_knot_vector(const KSV3_geometry& other) const;
    // Weights within resnor; always for two non-rational splines.
    bool same_weights(const KSV3_geometry& other) const;
    // Every control point within resabs of the line through the first and
    // last; false when those coincide.
    bool control_points_linear() const;
    // The same control-point count and order, identical knots and weights.
    bool spline_can_be_equivalent(const KSV3_geometry& other) const;
    // A sweep parameter near t that lies on no discontinuity; false (t_out
    // the last tried) when none of 14 tries does.
    bool get_non_discon_parameter(double t, double* t_out) const;
    // The end parameter of this curve at which a point lies, for a
    // coincidence; false for other types.
    bool find_pcurve_parameter(dimension_type type, const KSV3_geometry& other, double* t) const;
    // Seeds the help point of the parametric one of the two geometries (the
    // roles are swapped when other is the parametric one) against a point,
    // line, plane, cylinder or sphere; false for two parametric geometries
    // and for pairs it cannot seed.
    bool find_parametric_help_point(KSV3_alias_type alias, const KSV3_geometry& other, KSV3_alias_type other_alias,
                                    KSV3_help_point* help, KSV3_help_point* other_help) const;
    // A curve end on the point.
    bool find_pcurve_point_help_point(const KSV3_geometry& other, KSV3_help_point* help) const;
    // Turning points against the line or plane from eight curve samples.
    bool find_pcurve_line_help_point(const KSV3_geometry& other, KSV3_help_point* help) const;
    bool find_pcurve_plane_help_point(const KSV3_geometry& other, KSV3_help_point* help) const;
    // The same over eight sweep samples; a line is searched like a point.
    bool find_sweep_point_help_point(const KSV3_geometry& other, KSV3_help_point* help) const;
    bool find_sweep_line_help_point(const KSV3_geometry& other, KSV3_help_point* help) const
    {
        return find_sweep_point_help_point(other, help);
    }
    bool find_sweep_plane_help_point(const KSV3_geometry& other, KSV3_help_point* help) const;
    // The same over an 8 by 8 grid of surface samples.
    bool find_psurf_point_help_point(const KSV3_geometry& other, KSV3_help_point* help) const;
    bool find_psurf_line_help_point(const KSV3_geometry& other, KSV3_help_point* help) const
    {
        return find_psurf_point_help_point(other, help);
    }
    bool find_psurf_plane_help_point(const KSV3_geometry& other, KSV3_help_point* help) const;
    // Two spline curves coincide for the component: 129 their planes, 2048
    // and 2177 their control points when the splines can be equivalent;
    // otherwise false with the linear residual misaligned.
    bool coincident_spline(const KSV3_geometry& other, KSV3_g_comp component, KSV3_residual* residual) const;

protected:
    // Moves the position and turns the vectors by the current transform;
    // null ones are skipped.
    void apply_transforms(KSV3_vec_3d* p, KSV3_vec_3d* v1, KSV3_vec_3d* v2, KSV3_vec_3d* v3, KSV3_vec_3d* v4,
                          KSV3_vec_3d* v5) const;
    // The data's integration at this geometry's parametric accuracy.
    bool curve_length_calc(double t1, double t2, double* length, KSV3_curve_length_info* info) const;

private:
    // Turning points from the samples of the curve (or sweep) range, and
    // from the sample grid of the surface.
    bool seed_curve(const KSV3_geometry& other, KSV3_alias_type other_alias, KSV3_help_point* help, bool sweep) const;
    bool seed_surface(const KSV3_geometry& other, KSV3_alias_type other_alias, KSV3_help_point* help) const;
    // Whole periods once, then the remainder, crossing the seam when it must.
    bool periodic_curve_length(double t1, double t2, double* length) const;
    // The first derivative of curvature; the second, when asked, is 0. False
    // only when neither is asked for.
    bool curvature_derivatives(double* first, double* second, double t, KSV3_discontinuity_side side) const;
    // The second derivative by type, for the difference of the third.
    void second_derivative(double t, KSV3_discontinuity_side side, KSV3_vec_3d* second) const;

public:
    // Every class number 0, the coplanar data cleared, the type classes reset.
    void reset_class_numbers();
    // Resets the type classes of kinds 0, 1 and 2.
    void reset_type_classes();

    // The kind the geometry presents under an alias.
    KSV3_geometry_type alias() const noexcept;
    KSV3_geometry_type true_alias() const noexcept;
    KSV3_geometry_type centre_alias() const noexcept;
    KSV3_geometry_type rigid_alias() const noexcept;
    KSV3_geometry_type alias_type(KSV3_alias_type alias) const noexcept;
    // Pushes the aliases a freedom enquiry may dimension the geometry under;
    // false, pushing nothing, for kinds that take no dimension.
    bool get_dimensionable_aliases_for_dof(std::vector<KSV3_alias_type>& stack) const;
    // The radius circle roots add under the alias; 0 for the plane alias and
    // for kinds that present no circle, cylinder or sphere.
    double circle_root_radius(KSV3_alias_type alias) const;
    // A new internal line located from this geometry alone (its axis or the
    // line itself); null when its construction is of poorer quality than
    // resnor.
    std::unique_ptr<KSV3_internal_line> alias_internal_line();

    // The nearest point to point of the geometry seen under alias; false for
    // a kind that does not project.
    bool projected_point(const KSV3_vec_3d& point, KSV3_alias_type alias, KSV3_vec_3d* projection) const;

    bool point_like() const noexcept { return (m_type_bp & KSV3_BP_POINT_LIKE) != 0; }
    bool axis_like() const noexcept { return (m_type_bp & KSV3_BP_AXIS_LIKE) != 0; }
    bool planar() const noexcept { return (m_type_bp & KSV3_BP_PLANAR) != 0; }
    bool directed() const noexcept { return (m_type_bp & KSV3_BP_DIRECTED) != 0; }
    bool radial() const noexcept { return (m_type_bp & KSV3_BP_RADIAL) != 0; }

    // Kind questions: each tests the type bit against the set of kinds named.
private:
    bool is_any_of(std::uint32_t mask) const noexcept { return (static_cast<std::uint32_t>(m_type_bp) & mask) != 0; }

public:
    // Line, circle, ellipse, parametric and spline curves, planar or not.
    bool a_curve() const noexcept { return is_any_of(0x30386u); }
    // Parametric and spline curves, planar or not.
    bool a_pcurve() const noexcept { return is_any_of(0x30280u); }
    bool a_pcurve_or_ellipse() const noexcept { return is_any_of(0x30380u); }
    bool a_line_or_cylinder() const noexcept { return is_any_of(0x12u); }
    bool a_point_or_sphere() const noexcept { return is_any_of(0x21u); }
    bool centre_a_point() const noexcept { return a_point_or_sphere(); }
    // Plane, cylinder, sphere, sweeps, parametric surface, torus, cone, spins, spline surface.
    bool a_surface() const noexcept { return is_any_of(0x4f078u); }
    // Parametric surface, torus, cone.
    bool a_parametric_surface() const noexcept { return is_any_of(0x7000u); }
    bool parametric_surface() const noexcept { return a_parametric_surface(); }
    // Surfaces the host evaluates in u and v: parametric and spline surfaces.
    bool an_external_uv_surface() const noexcept { return is_any_of(0x41000u); }
    // Point, line, circle, plane, cylinder, sphere, torus, cone, both patterns.
    bool analytic() const noexcept { return is_any_of(0x1800603fu); }
    // Point, line, circle, plane, ellipse, planar parametric and spline curves.
    bool can_be_coi_to_plane() const noexcept { return is_any_of(0x3010fu); }
    // Those of can_be_coi_to_plane with cylinder and sphere.
    bool can_be_in_coplanar_class() const noexcept { return is_any_of(0x3013fu); }
    // Line, circle, cylinder, ellipse, torus, cone, spins, circular pattern.
    bool centre_a_line() const noexcept { return is_any_of(0x1000e116u); }
    // Those of centre_a_line with point, plane and sphere.
    bool centred() const noexcept { return is_any_of(0x1000e13fu); }
    bool has_a_circle() const noexcept { return is_any_of(0x2004u); }
    // Circle, plane, ellipse, torus, planar parametric and spline curves.
    bool has_a_plane() const noexcept { return is_any_of(0x3210cu); }
    // Circle, cylinder, sphere, ellipse, torus, cone, both patterns.
    bool internal_freedoms() const noexcept { return is_any_of(0x18006134u); }
    // Line, cylinder, sweeps, circular pattern.
    bool line_like() const noexcept { return is_any_of(0x10000052u); }
    // Every kind evaluated through parameters: circle, ellipse, curves, sweeps, spins and surfaces.
    bool parametric() const noexcept { return is_any_of(0x7f3c4u); }
    // Circle, cylinder, sphere, ellipse, torus, cone, spins, both patterns.
    bool separate_centre_component() const noexcept { return is_any_of(0x1800e134u); }
    // Circle, torus, cone, spins.
    bool symmetries_of_circle() const noexcept { return is_any_of(0xe004u); }

    // Class numbers of each kind in the type classes of a types-table kind;
    // without one, for the partition's kind; local, for the local kind 5.
    // A kind the geometry's type does not carry answers -1 and is not set.
#define KSV3_GEOMETRY_CLASS_GETTERS(kind)                                                                              \
    std::int32_t kind##_class(KSV3_tt_type tt) const;                                                                  \
    std::int32_t kind##_class() const;                                                                                 \
    std::int32_t local_##kind##_class() const;
#define KSV3_GEOMETRY_CLASS_ACCESSORS(kind)                                                                            \
    KSV3_GEOMETRY_CLASS_GETTERS(kind)                                                                                  \
    void set_##kind##_class(KSV3_tt_type tt, std::int32_t number);
    KSV3_GEOMETRY_CLASS_KINDS(KSV3_GEOMETRY_CLASS_ACCESSORS, KSV3_GEOMETRY_CLASS_GETTERS)
#undef KSV3_GEOMETRY_CLASS_ACCESSORS
#undef KSV3_GEOMETRY_CLASS_GETTERS
    // The major-axis direction class under alias 4, else the direction class.
    std::int32_t direction_class(KSV3_alias_type alias) const;

    // Signed direction alignment classes: the sign says whether the direction
    // runs with or against its class. Alias 4 addresses the major axis.
    std::int32_t direction_alignment_class(KSV3_tt_type tt, KSV3_alias_type alias) const;
    void set_direction_alignment_class(KSV3_tt_type tt, KSV3_alias_type alias, std::int32_t number);
    // 0 for a geometry without a direction.
    std::int32_t direction_alignment_class(KSV3_alias_type alias) const;
    // -1, 0 or +1.
    int direction_alignment_sign(KSV3_alias_type alias) const;

    // The coplanar classes under an alias, null (count 0) when none.
    const std::int32_t* coplanar_classes(KSV3_alias_type alias, int* count) const;
    bool coplanar_class_assigned(KSV3_alias_type alias) const;
    bool in_coplanar_class(KSV3_alias_type alias, std::int32_t number) const;
    // The first shared number, in this geometry's order, goes to number.
    bool common_coplanar_class(KSV3_alias_type alias, const KSV3_geometry& other, KSV3_alias_type other_alias,
                               std::int32_t* number) const;
    bool same_coplanar_class(KSV3_alias_type alias, const KSV3_geometry& other, KSV3_alias_type other_alias) const;
    bool same_coplanar_class(KSV3_alias_type alias, const KSV3_geometry& g1, KSV3_alias_type alias1,
                             const KSV3_geometry& g2, KSV3_alias_type alias2) const;
    // Whether the geometry can lie in several planes at once.
    bool multiple_coplanar_classes() const noexcept;
    // Number 0 clears every coplanar class.
    void set_coplanar_class_number(KSV3_alias_type alias, std::int32_t number);
    void replace_coplanar_class_number(KSV3_alias_type alias, std::int32_t old_number, std::int32_t new_number);
    void reset_coplanar_data() noexcept
    {
        clear_coplanar_data();
    }

    // The type code under its other name; set_type leaves the type bit, and
    // so every kind question, as it was.
    std::int32_t identify() const noexcept
    {
        return m_type;
    }
    void set_type(std::int32_t type) noexcept
    {
        m_type = type;
    }
    // The value, for reading in a debugger.
    KSV3_vec_3d debug_value() const;

    // Forwarders to the geometry data: the arguments pass unchanged and the
    // answer comes back unchanged. The geometry must have its data.
    bool a_copy() const;
    bool an_internal() const;
    void apply_changed_status(KSV3_g_node_status old_status, KSV3_g_node_status new_status);
    void apply_transform_internal();
    void cache_data(const KSV3_cached_spline_data& data);
    void disable_cache();
    bool has_changed(bool flag) const;
    void reset_internal_cache();
    void unlock_immutable_cache();
    bool update_cache(bool report_change);
    bool update_rigid_cache(bool report_change);
    void update_spline_surface_cache();
    void set_initial_value_invalid();
    bool initial_frustum_value() const;
    bool set_full_dof();
    KSV3_g_rigidity rigid_status() const;
    bool gref() const;
    void set_gref(bool on);
    KSV3_geometry* original_geometry() const;
    KSV3_application_geometry* external() const;
    void set_external_pointer(KSV3_application_geometry* host);
    void set_generator(KSV3_geometry* generator);
    // The plane of the given geometry (its value and direction).
    void update_plane(const KSV3_geometry* plane);
    void set_direction(const KSV3_dir_3d& direction);
    void set_ray(const KSV3_ray_3d& ray);
    void set_spin_centre(const KSV3_vec_3d& centre);

    const KSV3_transform_3d* frustum_instance_transform() const;
    bool instance_transform(KSV3_transform_3d* transform) const;
    void set_instance_transform(const KSV3_transform_3d& transform);
    void reset_instance_transform();
    // The data's own relative transform, without this geometry's transform.
    KSV3_transform_3d initial_relative_transform() const;
    void transform_curve();
    void transform_curve(const KSV3_matrix_3x4& matrix);
    void transform_surface(const KSV3_matrix_3x4& matrix);

    double initial_pattern_value() const;
    void initialise_pattern_value(double value);
    int pattern_period() const;
    bool pattern_periodic() const;
    void set_pattern_period(int period);

    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) const;
    KSV3_parametric_type sweep_limits(double* lower, double* upper) const;
    KSV3_parametric_type spin_limits(double* lower, double* upper) const;
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) const;
    bool periodic() const;
    bool u_periodic() const;
    bool v_periodic() const;
    double u_parameter_map_into_range(double u) const;
    double v_parameter_map_into_range(double v) const;
    void set_para_type(KSV3_parametric_type type);
    KSV3_discontinuity_data* discons() const;
    KSV3_discontinuity_data* my_u_discons() const;
    KSV3_discontinuity_data* my_v_discons() const;
    void get_parametric_discontinuities();
    void spline_discontinuities(int continuity, int* count, std::vector<double>* parameters);
    void spline_surface_discontinuities(int u_continuity, int v_continuity, int* u_count, int* v_count,
                                        std::vector<double>* u_parameters, std::vector<double>* v_parameters);
    double parameter_scaling_factor() const;
    bool parameters_scaled() const;
    bool external_parametric_curve_evaluator(double t, int order, double* values, KSV3_discontinuity_side side);

    double basis_function_evaluator(int index, double t);
    int knot_multiplicity(double knot) const;
    std::vector<double> knot_vector() const;
    bool knots_differ(KSV3_at_status a, KSV3_at_status b) const;
    KSV3_bs3_curve* my_curve() const;
    double my_knot(int index) const;
    int my_order() const;
    KSV3_bs3_surface* my_surface() const;
    double my_u_knot(int index) const;
    int my_u_order() const;
    double my_v_knot(int index) const;
    int my_v_order() const;
    double my_weight(int index) const;
    double my_weight(int u_index, int v_index) const;
    int n_knots() const;
    int n_points() const;
    int n_ucp() const;
    int n_vcp() const;
    bool rational() const;
    bool surface_rational() const;
    const KSV3_spline_curve* spline_curve() const;
    void restore_control_points(const KSV3_record_transform& record);
    void save_control_points(const KSV3_record_transform& record);
    void undo_control_point(int index, bool flag);
    void undo_control_point_last_step(int index, bool flag);
    void undo_control_point_to_normal(int index);
    void undo_knot_vector(bool flag);
    void undo_knot_vector_last_step();
    void undo_knot_vector_to_normal();
    void update_control_point(int index, const KSV3_vec_3d& point);
    void update_knot_vector(const std::vector<double>& knots);
    void update_spline_geometry(bool periodic, bool rational, bool flag, int order, int count,
                                const std::vector<KSV3_vec_3d>& points, const std::vector<double>& weights,
                                const std::vector<double>& knots);
    void update_spline_surface_geometry(bool u_periodic, bool v_periodic, bool rational, int u_order, int v_order,
                                        int u_count, int v_count, const std::vector<KSV3_vec_3d>& points,
                                        const std::vector<double>& weights, const std::vector<double>& u_knots,
                                        const std::vector<double>& v_knots);
    void update_weight(int index, double weight);

protected:
    void set_type_bp(KSV3_geometry_type_bp bp) noexcept
    {
        m_type_bp = bp;
    }

private:
    void clear_coplanar_data() noexcept;
    // The record of a types-table kind, null for codes without records.
    KSV3_gtype_classes* classes_of(KSV3_tt_type tt) const noexcept;
    // The record holding direction alignment classes for kind tt.
    KSV3_gtype_classes* alignment_classes_of(KSV3_tt_type tt) const noexcept;
    // Curve or sweep points at thirds of the parameter range.
    void add_curve_samples(KSV3_geometry_box& box) const;
    // The sizes of the output stage, by type.
    void apply_size_changes(KSV3_application_geometry* host, int* size_changes);
    std::unique_ptr<KSV3_i_geom_data> new_analytic_cache(KSV3_application_geometry* host);
    // All seven type-class objects made anew for the type.
    void make_type_classes();

    std::int32_t m_type = KSV3_GT_TO_IDENTIFY;
    KSV3_geometry_type_bp m_type_bp = type_bp_of_type(KSV3_GT_TO_IDENTIFY);
    KSV3_base_frustum* m_frustum = nullptr; // not owned; null for internal geometry
    int m_coplanar_class_count = 0;
    std::unique_ptr<std::int32_t[]> m_coplanar_classes; // count numbers then 0, or null
    int m_plane_coplanar_class = 0;
    KSV3_g_node* m_gnode = nullptr;                       // the owning node; not owned
    KSV3_undoable_transform* m_current_transformp = this; // not owned
    bool m_rigidity = false;
    bool m_solved_for_snaps = false;
    std::unique_ptr<KSV3_i_geom_data> m_cache;
    int m_identity_class = 0;
    int m_centre_class = 0;
    int m_parallel_class = 0;
    int m_internal_freedom_1_class = 0;
    int m_internal_freedom_2_class = 0;
    std::array<std::unique_ptr<KSV3_gtype_classes>, KSV3_TYPE_CLASS_KINDS> m_type_classes;
};
