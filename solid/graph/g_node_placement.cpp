// Placing a geometry from its bonds: grading a placement's result and
// deciding how the stepped passes end.

#include "solid/graph/g_node.h"

KSV3_placement_grade KSV3_g_node::grade_placement(std::int32_t r, KSV3_compute_accuracy worst_support,
                                                  bool other_status_3, bool rescue_allowed) noexcept
{
    KSV3_placement_grade grade;
    if (r >= 1 && r <= 3) {
        grade.analytic = true;
        if (worst_support < 2)
            grade.status = 4;
        else if (worst_support < 4)
            grade.status = 3;
        else
            grade.status = r;
        return grade;
    }
    switch (r) {
    case -10:
    case -8:
        grade.status = -2;
        break;
    case -9:
        grade.status = -1;
        break;
    case -7:
        grade.status = other_status_3 ? -3 : -2;
        break;
    case -6:
    case -5:
        if (rescue_allowed)
            grade.numerical = true;
        else
            grade.status = -1;
        break;
    case -4:
        grade.numerical = true;
        break;
    default:
        grade.status = r;
        break;
    }
    return grade;
}

KSV3_placement_pass_end KSV3_g_node::placement_pass_end(std::int32_t k, std::int32_t steps, bool stepping,
                                                        std::int32_t r) noexcept
{
    if (k + 1 < steps)
        return KSV3_placement_pass_end::next_pass;
    if (k + 1 > steps || r > 0 || !stepping)
        return KSV3_placement_pass_end::finished;
    return KSV3_placement_pass_end::unstepped_retry;
}
