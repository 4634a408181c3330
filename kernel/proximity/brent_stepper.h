#pragma once
// The one-dimensional stepper of the touching solves: it holds the current
// estimate of the parameter being searched. The stepping itself belongs to
// the touching solver; this is the least form its readers need.

class TPX_brent_stepper {
public:
    explicit TPX_brent_stepper(double estimate) : m_estimate(estimate) {}

    double get_estimate() const { return m_estimate; }

private:
    double m_estimate;
};
