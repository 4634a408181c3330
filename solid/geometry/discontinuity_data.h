#pragma once
// KSV3_discontinuity_data: the sorted discontinuity parameters of one
// parametric curve or surface (the joints of a spline, the corners of a
// composite curve) with its parameter range, and where the next one lies
// from a parameter in a given direction, so that no search steps or
// differences across one unknowingly.
//
// The searches run over the bounds: the parameters themselves, except that
// on a periodic range a discontinuity at the seam stands at both ends.

#include "solid/geometry/discontinuity_side.h"

#include <memory>
#include <vector>

class KSV3_geometry;

// Whether a parameter range wraps round (0) or is bounded (1).
enum KSV3_parametric_type : int;

class KSV3_discontinuity_data {
public:
    // Copies the count ascending parameters and builds the bounds.
    KSV3_discontinuity_data(KSV3_geometry* geometry, KSV3_parametric_type type, int count, const double* parameters,
                            double high, double low, double accuracy);
    KSV3_discontinuity_data(const KSV3_discontinuity_data& other);
    KSV3_discontinuity_data& operator=(const KSV3_discontinuity_data& other);
    ~KSV3_discontinuity_data();

    KSV3_geometry* geometry() const noexcept { return m_geometry; }
    int count() const noexcept { return m_count; }
    const double* parameters() const noexcept { return m_parameters.get(); }
    int number_of_bounds() const noexcept { return m_number_of_bounds; }
    const double* bounds() const noexcept { return m_bounds.get(); }
    KSV3_parametric_type type() const noexcept { return m_type; }
    double high() const noexcept { return m_high; }
    double low() const noexcept { return m_low; }
    double parametric_accuracy() const noexcept { return m_accuracy; }

    // True when a parameter lies strictly within the accuracy of t, t first
    // brought into [low, high) on a periodic range; index is the first such
    // parameter, or the count when none.
    bool discontinuity_at_parameter(double t, int* index) const;
    // The same without bringing t into the range.
    bool parameter_value_match_at_discontinuity(double t, int* index) const;
    // On a periodic range: whether the first discontinuity lies at the low
    // end and whether the last lies at the high end; both false when bounded.
    void check_missing_periodic_data(bool* at_low, bool* at_high) const;
    // Direction > 0: the last bound index i with value > tolerance + b[i]
    // (-1 when none); direction < 0: the first with value < tolerance + b[i]
    // (the number of bounds when none); 0 otherwise. On a periodic range the
    // region beyond the last bound is the one before the first, which is the
    // first interval when the bounds run from seam to seam.
    int find_interval(double value, double tolerance, int direction) const;
    // Whether the step from t crosses a discontinuity: KSV3_DS_UPPER going up
    // (index the discontinuity ahead), KSV3_DS_LOWER going down, else
    // KSV3_DS_NO_DISCONTINUITY with index -1 (left alone without parameters).
    // The side decides whether a discontinuity at t itself counts as passed.
    // A periodic step may pass the seam; a bounded one stops at the ends.
    KSV3_discontinuity_side find_discontinuity(double t, double step, int* index, KSV3_discontinuity_side side) const;

private:
    // The parameter's distance from the low and high ends within the accuracy.
    bool first_at_low() const noexcept;
    bool last_at_high() const noexcept;
    int first_match(double t) const noexcept;
    // How far a step from one parameter goes to reach the other, in the
    // positive sense: round the seam on a periodic range, signed otherwise.
    double distance_ahead(double from, double to) const noexcept;
    void copy_arrays(const KSV3_discontinuity_data& other);

    KSV3_geometry* m_geometry;              // not owned
    int m_count;                            // discontinuity parameters
    bool m_seam_in_bounds = false;          // periodic, with the bounds running from seam to seam
    std::unique_ptr<double[]> m_parameters; // ascending; null when the count is 0
    int m_number_of_bounds = 0;
    std::unique_ptr<double[]> m_bounds; // interval ends for the searches
    KSV3_parametric_type m_type;
    double m_high;
    double m_low;
    double m_accuracy; // the parametric tolerance
};

// The discontinuity data of a host-described curve or surface: its raw
// discontinuity parameters brought into the geometry's range, at the
// geometry's parametric accuracy.
std::unique_ptr<KSV3_discontinuity_data> mapped_discontinuity_data(KSV3_geometry* geometry, KSV3_parametric_type type,
                                                                   std::vector<double> values, double high, double low);

// The same for one direction of a surface: along_u says whether the values
// are u (mapped with v at other_low) or v (mapped with u at other_low).
std::unique_ptr<KSV3_discontinuity_data> mapped_uv_discontinuity_data(KSV3_geometry* geometry, bool along_u,
                                                                      KSV3_parametric_type type,
                                                                      std::vector<double> values, double high,
                                                                      double low, double other_low);
