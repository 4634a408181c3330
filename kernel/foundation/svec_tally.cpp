#include "kernel/foundation/svec_tally.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/surface.h"
#include "kernel/geometry/svec.h"

#include <cmath>

QV_svec_tally::~QV_svec_tally()
{
    TPX_free_counted(m_points);
    TPX_free_counted(m_multiplicities);
}

namespace {

// Parameters match when they differ by less than resnor, directly or, for a
// periodic parameter, across its seam.
bool same_parameter(double a, double b, const QV_parameter_property& property, double resnor)
{
    const double d = std::fabs(a - b);
    return d < resnor || (property.kind == 2 && std::fabs(d - property.period) < resnor);
}

} // namespace

bool QV_svec_tally::matches(QV_svec& point, QV_svec& stored, bool check_parameters)
{
    if (!point.coincident(stored.p()))
        return false;
    QV_parameter_property u, v;
    int collapsed = 0;
    if (!check_parameters || !point.surface()->parameter_property(u, v, collapsed))
        return true;
    const double resnor = point.get_res()->resnor();
    return same_parameter(point.u(), stored.u(), u, resnor) && same_parameter(point.v(), stored.v(), v, resnor);
}

void QV_svec_tally::add(QV_svec* point, std::int32_t change, bool check_parameters)
{
    if (change == 0 || !point->prepare_derivs(0))
        return;
    const auto capacity = static_cast<std::uint64_t>(m_count + 1);
    auto** points = static_cast<QV_svec**>(TPX_allocate_counted(capacity, sizeof(QV_svec*)));
    auto* multiplicities = static_cast<std::int32_t*>(TPX_allocate_counted(capacity, sizeof(std::int32_t)));
    std::int32_t n = 0;
    bool taken = false;
    for (std::int32_t i = 0; i < m_count; ++i) {
        std::int32_t multiplicity = m_multiplicities[i];
        if (!taken && matches(*point, *m_points[i], check_parameters)) {
            taken = true;
            multiplicity += change;
            if (multiplicity == 0)
                continue;
        }
        points[n] = m_points[i];
        multiplicities[n++] = multiplicity;
    }
    if (!taken) {
        points[n] = point;
        multiplicities[n++] = change;
    }
    TPX_free_counted(m_points);
    TPX_free_counted(m_multiplicities);
    m_points = points;
    m_multiplicities = multiplicities;
    m_count = n;
}
