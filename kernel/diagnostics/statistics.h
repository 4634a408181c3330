#pragma once
// TPX_statistics: an accumulator of measured values: their count, extremes,
// mean and standard deviation, and, when the host asked for one, a histogram
// whose bins are of equal width or of equal ratio.

#include <string>
#include <vector>

struct TPX_DEB_STATISTICS_REQUEST;

class TPX_statistics {
public:
    // A null request, or one without a histogram, keeps no bins. A request
    // whose bins cannot be built (no bins, upper not above lower, a ratio
    // layout with lower not above 0) keeps none either.
    explicit TPX_statistics(const TPX_DEB_STATISTICS_REQUEST* request = nullptr);

    void add(double value);

    int samples() const { return m_samples; }
    // 0 while there are no samples.
    double minimum() const { return m_samples ? m_minimum : 0.0; }
    double maximum() const { return m_samples ? m_maximum : 0.0; }
    double mean() const { return m_samples ? m_sum / m_samples : 0.0; }
    double standard_deviation() const;
    // Bin i holds the values in [bound(i), bound(i + 1)); the upper bound
    // itself falls in the last bin.
    int bin_count() const { return static_cast<int>(m_bins.size()); }
    int bin(int i) const { return m_bins[static_cast<std::size_t>(i)]; }
    double bound(int i) const;
    int outside() const { return m_outside; }

    // "Samples: " and every figure above, a line each.
    std::string text() const;

private:
    int bin_of(double value) const;

    int m_samples = 0;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    double m_sum = 0.0;
    double m_sum_squares = 0.0;
    bool m_ratio = false;
    double m_lower = 0.0;
    double m_upper = 0.0;
    std::vector<int> m_bins;
    int m_outside = 0;
};
