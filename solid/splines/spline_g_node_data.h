#pragma once
// KSV3_spline_g_node_data: the spline data of a curve node: its control
// points with their freedoms and point nodes, its interpolation conditions,
// the stored data mask and dependence, and the strategy that turns the
// conditions into a curve. It owns the strategy and tells it its owner.

#include "solid/foundation/vec_3d.h"
#include "solid/graph/g_node_data.h"
#include "solid/journal/interface_enums.h"
#include "solid/resolve/interp_conditions_strategy.h"
#include "solid/splines/spline_check.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class KSV3_g_node;
class KSV3_gen_surf_data;
struct KSV3_bs_data;
struct KSV_csc_bs_data;

// One interpolation condition of a curve.
struct KSV3_interp_condition {
    KSV3_bs_itype type = KSV3_BS_ITYPE_COI;
    double parameter = 0.0;
    double weight = 1.0;
    KSV3_bs_istatus status = KSV3_BS_ISTATUS_SOLVED;
    KSV3_bs_iduration duration = KSV3_BS_IDURATION_ALWAYS;
    KSV3_vec_3d vector;                // position, derivative or direction; a length or curvature first
    KSV3_g_node* point_node = nullptr; // the point of a geometric coincidence; not owned
};

// One control point of a curve.
struct KSV3_spline_control_point {
    KSV3_vec_3d position;
    KSV3_bs_cp_freedom freedom = KSV3_BS_CP_FREEDOM_FREE;
    KSV3_g_node* point_node = nullptr; // the point node that is this control point; not owned
    bool node_made_by_solver = false;  // the point node's geometry is the solver's own
    bool node_fixed = false;           // the point node is fixed outright (fixed type 7)
};

class KSV3_spline_g_node_data : public KSV3_g_node_data {
public:
    // The data of the curve node, with its strategy; linear_resolution is the
    // node's linear resolution.
    KSV3_spline_g_node_data(KSV3_g_node* gnode, double linear_resolution,
                            std::unique_ptr<KSV3_interp_conditions_strategy> strategy);
    // A copy of from for the curve node gnode, with a strategy of its own.
    KSV3_spline_g_node_data(KSV3_g_node* gnode, const KSV3_spline_g_node_data& from);
    // The surfaces generated from this curve lose their generator; the
    // nodes it uses forget it.
    ~KSV3_spline_g_node_data() override;
    KSV3_spline_g_node_data(const KSV3_spline_g_node_data&) = delete;
    KSV3_spline_g_node_data& operator=(const KSV3_spline_g_node_data&) = delete;

    // The sweep and spin surfaces this curve generates; a copy generates none.
    const std::vector<KSV3_gen_surf_data*>& generated_surfaces() const noexcept { return m_generated_surfaces; }
    void add_generated_surface(KSV3_gen_surf_data* surface);
    void remove_generated_surface(KSV3_gen_surf_data* surface);

    KSV3_spline_g_node_data* spline_g_node() override { return this; }
    double linear_resolution() const noexcept { return m_linear_resolution; }
    KSV3_interp_conditions_strategy* strategy() const noexcept { return m_strategy.get(); }
    // The data owns the strategy from now on and tells it so.
    void set_strategy(std::unique_ptr<KSV3_interp_conditions_strategy> strategy);

    // Rebuilds the curve from the fields the record gives (the stored mask
    // gains them), solving its interpolation conditions through the strategy
    // when the curve is interpolation defined; the curve's geometry takes the
    // result. OK, or what the solve of the conditions answered.
    KSV3_bs_status apply_record(const KSV3_bs_data& record, const KSV_csc_bs_data* extended);
    // Writes every field the record asks for from the curve as it is now.
    void fill_record(KSV3_bs_data& record) const;
    // An update the host makes from inside the curve's spline-update
    // call-back, applied straight to the curve without the update checks:
    // weights, condition vectors, parameters, knots and lengths. BAD_DATA,
    // with the bit in bad_data_mask, for a given field whose array is null.
    KSV3_bs_status apply_in_update_callback(KSV3_bs_data& record);
    // With dependence on the conditions: their parameters anew from their
    // points by chord length, then the knot vector anew; false when the
    // curve does not depend on its conditions.
    bool refresh_chord_length_parameters();
    // The constraint balance the last solve of the conditions left.
    std::int32_t constraint_balance() const noexcept { return m_constraint_balance; }
    void set_constraint_balance(std::int32_t balance) noexcept { m_constraint_balance = balance; }
    // Raised while the curve's spline-update call-back to the host runs.
    bool in_update_callback() const noexcept { return m_in_update_callback; }
    void set_in_update_callback(bool on) noexcept { m_in_update_callback = on; }
    // The plane node the curve lies in when it is held coincident with one;
    // null otherwise.
    KSV3_g_node* coincident_plane() const noexcept { return m_coincident_plane; }
    void set_coincident_plane(KSV3_g_node* plane) noexcept { m_coincident_plane = plane; }

    std::uint32_t data_mask() const noexcept { return m_data_mask; }
    void set_data_mask(std::uint32_t mask) noexcept { m_data_mask = mask; }
    KSV3_bs_dependence dependence() const noexcept { return m_dependence; }
    void set_dependence(KSV3_bs_dependence dependence) noexcept { m_dependence = dependence; }

    // The curve's settings: rigidity (0 rigid, else flexible), planarity,
    // solving mode, parameterisation, knot generation and interpolation magnitude.
    std::int32_t rigidity() const noexcept { return m_rigidity; }
    void set_rigidity(std::int32_t rigidity) noexcept { m_rigidity = rigidity; }
    KSV3_bs_planarity planarity() const noexcept { return m_planarity; }
    void set_planarity(KSV3_bs_planarity planarity) noexcept { m_planarity = planarity; }
    KSV3_bs_solving_mode solving_mode() const noexcept { return m_solving_mode; }
    void set_solving_mode(KSV3_bs_solving_mode mode) noexcept { m_solving_mode = mode; }
    KSV3_bs_parameterisation parameterisation() const noexcept { return m_parameterisation; }
    void set_parameterisation(KSV3_bs_parameterisation parameterisation) noexcept
    {
        m_parameterisation = parameterisation;
    }
    KSV3_bs_knot_generation knot_generation() const noexcept { return m_knot_generation; }
    void set_knot_generation(KSV3_bs_knot_generation generation) noexcept { m_knot_generation = generation; }
    KSV3_bs_interp_magnitude interp_magnitude() const noexcept { return m_interp_magnitude; }
    void set_interp_magnitude(KSV3_bs_interp_magnitude magnitude) noexcept { m_interp_magnitude = magnitude; }

    std::vector<KSV3_spline_control_point>& control_points() noexcept { return m_control_points; }
    const std::vector<KSV3_spline_control_point>& control_points() const noexcept { return m_control_points; }
    // Whether node is one of the control points.
    bool is_control_point(const KSV3_g_node* node) const noexcept;
    // Whether node stands among the control points no more than once, or
    // twice only as the first and last point closing a periodic curve.
    bool wrap_round_control_point(const KSV3_g_node* node) const noexcept;
    // A node that is erased is no longer a control point or the point of a
    // condition, nor a node listing this spline.
    void drop_node(const KSV3_g_node* node) noexcept;
    // node lists this spline among its associated splines (told by the node
    // itself); such nodes forget the spline when it goes.
    void add_associated_node(KSV3_g_node* node);
    // node no longer lists this spline.
    void remove_associated_node(const KSV3_g_node* node) noexcept;
    std::vector<KSV3_interp_condition>& conditions() noexcept { return m_conditions; }
    const std::vector<KSV3_interp_condition>& conditions() const noexcept { return m_conditions; }
    bool periodic() const noexcept { return m_periodic; }
    void set_periodic(bool periodic) noexcept { m_periodic = periodic; }
    // The parameter that closes the period of a periodic curve.
    double closing_parameter() const noexcept { return m_closing_parameter; }
    void set_closing_parameter(double parameter) noexcept { m_closing_parameter = parameter; }

    // The vector of a condition as the construction reads it.
    KSV3_vec_3d condition_vector(std::int32_t condition, bool flag) const;
    // The indices of the position conditions (coincidences), in parameter order.
    std::vector<std::int32_t> position_conditions() const;
    // The control points the conditions determine, before a periodic curve's wrap.
    std::int32_t n_control_points_of_conditions() const;
    // The interpolating knot vector of the conditions for a curve of the order.
    void interpolating_knot_vector(KSV3_bs_knot_generation generation, std::int32_t order, KSV3_bs_values& knots) const;

    // --- checks after a solve (spline_check.cpp)
    KSV3_spline_check& check() noexcept { return m_check; }
    const KSV3_spline_check& check() const noexcept { return m_check; }
    // Whether the interpolation conditions take part in the solve: the
    // curve is defined by them and has a strategy.
    bool conditions_active() const noexcept;
    // The check state and flags, set together; the data counts as updated.
    void update_check(std::uint32_t state, std::uint32_t flags) noexcept;
    // Readies the check of the conditions against the solved curve.
    void prepare_check();
    // Whether the solved curve meets its conditions; error, when given,
    // receives the largest distance of a condition's point from the curve.
    bool own_check(double* error) const;
    // Back to the state before any solve's checks.
    void reset_spline_data() override;
    // Keeps a copy of the control points for the kind of copy (0 before a
    // drag or re-evaluation, 1 intermediate, 2 normal, 3 jiggled, 4 jiggled
    // dimension), and takes one back; taking back a kind never kept
    // changes nothing.
    void cache(std::int32_t kind);
    void restore_cached(std::int32_t kind);
    // Swaps the control points with the copy kept for the kind (an undo
    // toggle); nothing when that kind was never kept.
    void swap_cached(std::int32_t kind);

private:
    // The knot vector anew through the strategy, set into the geometry.
    void recompute_knot_vector();
    // The parameter of each control point the conditions determine.
    std::vector<double> control_point_parameters() const;

    double m_linear_resolution;
    std::unique_ptr<KSV3_interp_conditions_strategy> m_strategy;
    std::uint32_t m_data_mask = 0;
    KSV3_bs_dependence m_dependence = KSV3_BS_DEPENDENCE_CP;
    std::int32_t m_rigidity = 0;
    KSV3_bs_planarity m_planarity = KSV3_BS_PLANARITY_NON_PLA;
    KSV3_bs_solving_mode m_solving_mode = KSV3_BS_SOLVING_MODE_STANDARD;
    KSV3_bs_parameterisation m_parameterisation = KSV3_BS_PARAMETERISATION_FIXED;
    KSV3_bs_knot_generation m_knot_generation = KSV3_BS_KNOT_GENERATION_MODE1;
    KSV3_bs_interp_magnitude m_interp_magnitude = KSV3_BS_INTERP_MAGNITUDE_FIXED;
    std::vector<KSV3_spline_control_point> m_control_points;
    std::vector<KSV3_interp_condition> m_conditions;
    std::vector<KSV3_g_node*> m_associated_nodes; // not owned; never copied
    bool m_periodic = false;
    double m_closing_parameter = 1.0;
    std::int32_t m_constraint_balance = 0;
    bool m_in_update_callback = false;
    KSV3_g_node* m_coincident_plane = nullptr; // not owned
    std::vector<KSV3_gen_surf_data*> m_generated_surfaces; // not owned
    KSV3_spline_check m_check;
    static constexpr std::size_t n_cached_kinds = 5;
    std::array<std::vector<KSV3_spline_control_point>, n_cached_kinds> m_cached_control_points;
    std::array<bool, n_cached_kinds> m_cached{};
};
