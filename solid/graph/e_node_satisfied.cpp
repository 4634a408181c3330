// KSV3_e_node: whether the host's variable values meet an equation.

#include "solid/foundation/resolutions.h"
#include "solid/freedom/residual.h"
#include "solid/freedom/temp_resolutions.h"
#include "solid/geometry/base_frustum.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/e_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/call_back_enums.h"

#include <algorithm>
#include <cmath>

namespace {

// The rounding a sum of terms carries per unit of its largest term.
constexpr double term_rounding = 2.220446049250313e-15 * 10.0;

} // namespace

bool KSV3_e_node::residual(double* value) const
{
    if (m_kind == KSV3_equation_kind::non_linear) {
        // Only the host can evaluate its function.
        if (frustum() == nullptr || application_pointer() == nullptr)
            return false;
        return frustum()->equation_residual(application_pointer(), value) == KSV3_EQUATION_OK;
    }
    double sum = m_data.constant;
    for (const KSV3_cf_node* term : m_terms)
        sum += term->coefficient() * term->variable()->enquire_value();
    // An inequality holds for any sum at or above 0.
    *value = m_kind == KSV3_equation_kind::inequality ? std::min(sum, 0.0) : sum;
    return true;
}

double KSV3_e_node::maximum_term_value() const
{
    double largest = std::fabs(m_data.constant);
    for (const KSV3_cf_node* term : m_terms)
        largest = std::max(largest, std::fabs(term->coefficient() * term->variable()->enquire_value()));
    return largest;
}

bool KSV3_e_node::satisfied(bool /*use_value*/, KSV3_residual* residual_out)
{
    double r = 0.0;
    if (!residual(&r))
        return false;
    const double deviation = std::fabs(r);
    if (m_angle_expression) {
        if (residual_out != nullptr)
            residual_out->add_angular(deviation);
        return std::max(globals()->resnor(), maximum_term_value() * term_rounding) > deviation;
    }
    if (residual_out != nullptr)
        residual_out->add_linear(deviation);
    return globals()->resabs() > deviation;
}

void KSV3_e_node::apply_satisfied_status(KSV3_satisfied_status status)
{
    if (frustum() != nullptr && application_pointer() != nullptr)
        frustum()->e_satisfied_status(status, application_pointer());
}

KSV3_satisfied_status KSV3_e_node::external_satisfied(double linear_resolution, double size)
{
    if (!KSV3_resolutions::valid(linear_resolution, size))
        return KSV3_SS_INVALID_RESOLUTION;
    const KSV3_temp_resolutions resolutions(globals(), linear_resolution, linear_resolution / size);
    return satisfied(true, nullptr) ? KSV3_SS_SATISFIED : KSV3_SS_NOT_SATISFIED;
}
