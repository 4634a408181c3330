#pragma once
// The whole configuration of one dimension system: resolutions, options,
// data checking and a few further switches.

#include "solid/foundation/application_data_checking.h"
#include "solid/foundation/resolutions.h"
#include "solid/foundation/user_options.h"

#include <cstdint>

class KSV3_user_settings {
public:
    double resabs() const noexcept { return m_resolutions.resabs; }
    double resnor() const noexcept { return m_resolutions.resnor; }
    const KSV3_resolutions& resolutions() const noexcept { return m_resolutions; }
    // Installs the record as it is.
    void set_resolutions(const KSV3_resolutions& resolutions) noexcept { m_resolutions = resolutions; }
    // Installs the pair, or the defaults when it is not valid.
    void set_resolutions(double linear, double size) noexcept { m_resolutions = KSV3_resolutions(linear, size); }

    const KSV3_user_options& options() const noexcept { return m_options; }
    KSV3_status_version version_number() const noexcept { return m_options.version_number(); }
    std::int32_t opval_version_number() const noexcept { return m_options.opval_version_number(); }
    bool version_number_is_default() const noexcept { return m_options.version_number_is_default(); }
    bool drag_resolve_not_consistent() const noexcept { return m_options.last_chance_drag(); }
    bool eval_resolve_not_consistent() const noexcept { return m_options.last_chance_eval(); }
    bool STACK_USE_85490() const noexcept { return m_options.STACK_USE_85490(); }
    bool compute_rigid_to_fixed() const noexcept { return m_options.compute_rigid_to_fixed(); }
    bool propagate_overdef_status_onto_set() const noexcept { return m_options.propagate_overdef_status_onto_set(); }
    bool analyse_overdefined() const noexcept { return m_options.analyse_overdefined(); }
    bool model_checking() const noexcept { return m_options.model_checking(); }
    bool find_resolutions() const noexcept { return m_options.find_resolutions(); }
    bool stop_planar_axis() const noexcept { return m_options.stop_planar_axis(); }
    bool multithread_partitions() const noexcept { return m_options.multithread_partitions(); }
    bool multithread_curvelength() const noexcept { return m_options.multithread_curvelength(); }
    bool local_solve() const noexcept { return m_options.local_solve(); }
    bool fast_inequality() const noexcept { return m_options.fast_inequality(); }
    bool solve_between_rigid_statuses() const noexcept { return m_options.solve_between_rigid_statuses(); }
    bool calc_within_bounds_status() const noexcept { return m_options.calc_within_bounds_status(); }
    bool freeze_bounded_d_on_jiggle() const noexcept { return m_options.freeze_bounded_d_on_jiggle(); }
    bool calc_statuses_on_full_re_evaluate() const noexcept { return m_options.calc_statuses_on_full_re_evaluate(); }
    bool point_order_on_curve() const noexcept { return m_options.point_order_on_curve(); }
    bool use_local_jiggle() const noexcept { return m_options.use_local_jiggle(); }
    bool help_points_v46() const noexcept { return m_options.help_points_v46(); }
    bool new_bounded_dimensions() const noexcept { return m_options.new_bounded_dimensions(); }
    bool minimum_move_strict() const noexcept { return m_options.minimum_move_strict(); }
    std::int32_t smart_drag_general() const noexcept { return m_options.smart_drag_general(); }
    bool underdefined_dof_always_enquire_geometry_data() const noexcept
    {
        return m_options.underdefined_dof_always_enquire_geometry_data();
    }
    bool partitioning_active() const noexcept { return m_options.partitioning_active(); }
    bool set_transform_optimisations_off() const noexcept { return m_options.set_transform_optimisations_off(); }

    void set_option(KSV3_option option) { m_options.set(option); }
    KSV3_set_option_return set_option2(std::int32_t key, std::int32_t value) { return m_options.set2(key, value); }
    KSV3_set_option_return option_state(std::int32_t key, std::int32_t* value) const
    {
        return m_options.state(key, value);
    }
    KSV3_set_option_return option_default(std::int32_t key, std::int32_t* value) const
    {
        return KSV3_user_options::default_state(key, value);
    }

    bool p3_mode_active() const noexcept { return m_p3_mode; }
    void set_p3_mode(bool on) noexcept { m_p3_mode = on; }
    bool application_data_checking_is_checking(std::int32_t mode) const noexcept
    {
        return m_data_checking.is_checking(mode);
    }
    bool application_data_checking_is_on() const noexcept { return m_data_checking.on(); }
    KSV3_outcome set_application_data_checking(std::int32_t mode) noexcept { return m_data_checking.set(mode); }
    std::uint64_t minimum_partition_chunk_size() const noexcept { return m_minimum_partition_chunk_size; }
    void set_minimum_partition_chunk_size(std::uint64_t size) noexcept { m_minimum_partition_chunk_size = size; }
    bool correct_splines() const noexcept { return m_correct_splines; }
    void set_correct_splines(bool on) noexcept { m_correct_splines = on; }

    // Whether two systems would solve alike (correct_splines aside).
    bool equivalent_solving(const KSV3_user_settings& other) const noexcept;

private:
    KSV3_resolutions m_resolutions;                    // 1e-8, 1e-11
    KSV3_user_options m_options;                       // option values
    bool m_p3_mode = false;                            // p3 mode
    KSV3_application_data_checking m_data_checking;    // DEFAULT
    std::uint64_t m_minimum_partition_chunk_size = 64; // smallest partition chunk
    bool m_correct_splines = false;                    // spline correction
};
