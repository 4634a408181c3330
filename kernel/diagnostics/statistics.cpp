#include "kernel/diagnostics/statistics.h"

#include "kernel/api/tpx_records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// More bins than this are no histogram a host can read.
constexpr double max_bins = 1000.0;

std::string line(const char* label, double value)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s%.10g\n", label, value);
    return text;
}

} // namespace

TPX_statistics::TPX_statistics(const TPX_DEB_STATISTICS_REQUEST* request)
{
    if (!request || request->histogram == 0)
        return;
    const double count = std::floor(request->bin_count);
    m_ratio = request->layout == 1;
    m_lower = request->lower;
    m_upper = request->upper;
    if (!(count >= 1.0 && count <= max_bins) || !(m_upper > m_lower) || (m_ratio && !(m_lower > 0.0)))
        return;
    m_bins.assign(static_cast<std::size_t>(count), 0);
}

void TPX_statistics::add(double value)
{
    if (m_samples == 0) {
        m_minimum = value;
        m_maximum = value;
    } else {
        m_minimum = std::min(m_minimum, value);
        m_maximum = std::max(m_maximum, value);
    }
    ++m_samples;
    m_sum += value;
    m_sum_squares += value * value;
    if (m_bins.empty())
        return;
    const int index = bin_of(value);
    if (index < 0)
        ++m_outside;
    else
        ++m_bins[static_cast<std::size_t>(index)];
}

double TPX_statistics::standard_deviation() const
{
    if (m_samples == 0)
        return 0.0;
    const double m = mean();
    // Rounding can make the difference of the two sums slightly negative.
    return std::sqrt(std::max(0.0, m_sum_squares / m_samples - m * m));
}

double TPX_statistics::bound(int i) const
{
    const double fraction = static_cast<double>(i) / bin_count();
    if (m_ratio)
        return m_lower * std::pow(m_upper / m_lower, fraction);
    return m_lower + (m_upper - m_lower) * fraction;
}

int TPX_statistics::bin_of(double value) const
{
    if (!(value >= m_lower && value <= m_upper))
        return -1;
    const double fraction =
        m_ratio ? std::log(value / m_lower) / std::log(m_upper / m_lower) : (value - m_lower) / (m_upper - m_lower);
    return std::min(bin_count() - 1, static_cast<int>(fraction * bin_count()));
}

std::string TPX_statistics::text() const
{
    std::string out = line("Samples: ", m_samples);
    out += line("Minimum: ", minimum());
    out += line("Maximum: ", maximum());
    out += line("Mean: ", mean());
    out += line("Standard deviation: ", standard_deviation());
    for (int i = 0; i < bin_count(); ++i) {
        char text[128];
        std::snprintf(text, sizeof text, "Bin [%.6g, %.6g): %d\n", bound(i), bound(i + 1), bin(i));
        out += text;
    }
    if (!m_bins.empty())
        out += line("Outside bins: ", m_outside);
    return out;
}
