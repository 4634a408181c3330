#pragma once
// KSV3_interp_conditions_strategy: how a spline curve's data turns its
// interpolation conditions into a curve: how many control points and knots
// it has, its interpolating knot vector, its starting control points and
// the construction of the curve through the conditions. The spline data
// owns its strategy and tells it its owner.

#include "numeric/vector.h"
#include "solid/journal/interface_enums.h"

#include <cstdint>
#include <memory>

class KSV3_geometry_box;
class KSV3_spline_g_node_data;
class KSV3_vec_3d;

// Knot vectors and weights, and control points, as the strategies pass them.
using KSV3_bs_values = Tarvo::ksv3::utility::v1::vector<double, 16>;
using KSV3_bs_points = Tarvo::ksv3::utility::v1::vector<KSV3_vec_3d, 16>;

class KSV3_interp_conditions_strategy {
public:
    KSV3_interp_conditions_strategy() noexcept = default;
    KSV3_interp_conditions_strategy(const KSV3_interp_conditions_strategy&) noexcept = default;
    KSV3_interp_conditions_strategy& operator=(const KSV3_interp_conditions_strategy&) noexcept = default;
    virtual ~KSV3_interp_conditions_strategy() = default;

    // The number of control points the owner's conditions determine.
    virtual std::int32_t determine_n_cp(std::int32_t order, bool periodic) const = 0;
    virtual std::int32_t determine_n_knots(std::int32_t order, std::int32_t n_cp) const = 0;
    virtual void compute_interpolating_knot_vector(KSV3_bs_knot_generation generation, std::int32_t order,
                                                   KSV3_bs_values& knots) const = 0;
    // Starting control points; box is the partition's geometry box, or null.
    virtual void find_initial_control_points(const KSV3_geometry_box* box, std::int32_t n_cp, std::int32_t order,
                                             bool periodic, const KSV3_bs_values& knots,
                                             KSV3_bs_points& points) const = 0;
    // Constructs the control points through the conditions; bad_bits, when
    // given, receives the bits of the data the strategy rejected.
    virtual KSV3_bs_status construct_interpolated_nurbs(bool periodic, std::int32_t order, std::int32_t n_cp,
                                                        std::int32_t n_conditions, const KSV3_bs_values& knots,
                                                        const KSV3_bs_values& weights, KSV3_bs_points& points,
                                                        bool flag, std::uint32_t* bad_bits) = 0;
    // Whether the curve is an extended curve-shape spline.
    virtual bool csc_spline() const { return false; }
    // A new strategy of the same kind, with no owner.
    virtual std::unique_ptr<KSV3_interp_conditions_strategy> create_copy() const = 0;
    virtual bool is_coincident_condition(std::int32_t /*condition*/) const { return true; }
    virtual bool is_fixed_length(double* /*length*/) const { return false; }
    virtual bool is_slacked() const { return false; }

    KSV3_spline_g_node_data* owner() const noexcept { return m_owner; }
    void set_owner(KSV3_spline_g_node_data* owner) noexcept { m_owner = owner; }

private:
    KSV3_spline_g_node_data* m_owner = nullptr; // not owned: the owner owns the strategy
};
