// The sampling side of the debug transmit writer: host-evaluated curves are
// written as their segment ends and regular samples with two derivatives.

#include "numeric/vector.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/journal/debug_xmt.h"

namespace {
// A sample's parameter starts its line as if this many characters stood before it.
constexpr std::size_t sample_column = 10;
// The fewest samples per segment that show a segment's shape.
constexpr std::int32_t minimum_samples = 2;
} // namespace

void KSV3_debug_xmt::write_sample(double parameter, const KSV3_vec_3d& point, const KSV3_vec_3d& first,
                                  const KSV3_vec_3d& second)
{
    m_column = sample_column;
    write_list_entry(parameter);
    write_list_entry(point);
    write_list_entry(first);
    write_list_entry(second);
    flush_qv_buffer();
    m_stream << " \n";
    m_stream.flush();
}

void KSV3_debug_xmt::determine_curve_segment_bounds(double lower, double upper,
                                                    const KSV3_discontinuity_data* discontinuities,
                                                    Tarvo::ksv3::utility::v1::vector<double, 16>& bounds)
{
    const int count = discontinuities != nullptr ? discontinuities->count() : 0;
    bounds.resize(0);
    int index = 0;
    auto append = [&bounds](double value) {
        bounds.resize(bounds.size() + 1);
        bounds[bounds.size() - 1] = value;
    };
    if (count == 0 || !discontinuities->parameter_value_match_at_discontinuity(lower, &index))
        append(lower);
    for (int i = 0; i < count; ++i)
        append(discontinuities->parameters()[i]);
    if (count == 0 || !discontinuities->parameter_value_match_at_discontinuity(upper, &index))
        append(upper);
}

void KSV3_debug_xmt::check_minimum_psegs(std::int32_t& count) noexcept
{
    if (count < minimum_samples)
        count = minimum_samples;
}
