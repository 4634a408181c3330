#include "kernel/hidden_line/gensil.h"

namespace {

// The deviation counts as small beside the chordal error when twenty times
// it is still below.
constexpr double deviation_margin = 20.0;

} // namespace

bool QV_gensil::deviation_below_chordal_error() const
{
    return m_max_deviation > -1.0 && deviation_margin * m_max_deviation < chordal_error();
}

QV_gensil_approximation_scope::QV_gensil_approximation_scope(QV_geometry* geometry)
{
    if (!geometry || !geometry->am_i_a(QV_GENSIL))
        return;
    m_curve = static_cast<QV_gensil*>(geometry);
    m_was = m_curve->approximate();
    m_curve->set_approximate(true);
}

QV_gensil_approximation_scope::~QV_gensil_approximation_scope()
{
    if (m_curve)
        m_curve->set_approximate(m_was);
}
