#pragma once
// KSV3_interp_spline_solver: the strategy every spline curve made through
// the dimension system receives: the solver of plain interpolation
// conditions. It keeps nothing but its owner; it reads the owner's
// conditions and control points and hands knot vectors, the removal of
// over-defining conditions and the solve to the spline routines.

#include "solid/resolve/interp_conditions_strategy.h"

class KSV3_interp_spline_solver : public KSV3_interp_conditions_strategy {
public:
    std::int32_t determine_n_cp(std::int32_t order, bool periodic) const override;
    std::int32_t determine_n_knots(std::int32_t order, std::int32_t n_cp) const override;
    void compute_interpolating_knot_vector(KSV3_bs_knot_generation generation, std::int32_t order,
                                           KSV3_bs_values& knots) const override;
    void find_initial_control_points(const KSV3_geometry_box* box, std::int32_t n_cp, std::int32_t order, bool periodic,
                                     const KSV3_bs_values& knots, KSV3_bs_points& points) const override;
    // Never rejects data: bad_bits becomes 0; the rest is solve_interp_con.
    KSV3_bs_status construct_interpolated_nurbs(bool periodic, std::int32_t order, std::int32_t n_cp,
                                                std::int32_t n_conditions, const KSV3_bs_values& knots,
                                                const KSV3_bs_values& weights, KSV3_bs_points& points, bool flag,
                                                std::uint32_t* bad_bits) override;
    std::unique_ptr<KSV3_interp_conditions_strategy> create_copy() const override;

    // Constructs the control points through the owner's conditions and
    // writes the conditions' statuses back to the owner.
    virtual KSV3_bs_status solve_interp_con(bool periodic, std::int32_t order, std::int32_t n_cp,
                                            std::int32_t n_conditions, const KSV3_bs_values& knots,
                                            const KSV3_bs_values& weights, KSV3_bs_points& points, bool flag);
};
