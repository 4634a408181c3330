#include "solid/api/dimension_system.h"
#include "solid/api/plain_functions.h"

void KSV3_evaluate(KSV3_dimension_system* system, KSV3_evaluate_mode mode)
{
    system->evaluate(mode);
}

void KSV3_evaluate_soft(KSV3_dimension_system* system, int count, g_node** nodes, KSV3_evaluate_mode mode)
{
    system->evaluate(count, nodes, mode);
}

KSV3_solve_type KSV3_re_evaluate(KSV3_dimension_system* system, int flag, KSV3_evaluate_mode mode)
{
    return system->re_evaluate(flag, mode);
}

KSV3_solve_type KSV3_re_evaluate_soft(KSV3_dimension_system* system, int count, g_node** nodes, int flag,
                                      KSV3_evaluate_mode mode)
{
    return system->re_evaluate(count, nodes, flag, mode);
}

int KSV3_old_re_evaluate(KSV3_dimension_system* system, int flag)
{
    return system->old_re_evaluate(flag);
}

void KSV3_undo_evaluation(KSV3_dimension_system* system, KSV3_undo_mode mode)
{
    system->undo_evaluation(mode);
}

void KSV3_reset(KSV3_dimension_system* system)
{
    system->reset();
}
