// Plain entry functions of the p3 mode, rigid-set moves and the debug transmit.

#include "solid/api/plain_functions.h"

#include "solid/api/dimension_system.h"

void KSV3_set_p3_mode(KSV3_dimension_system* system, int on)
{
    system->set_p3_mode(on);
}

int KSV3_debug_xmit(KSV3_dimension_system* system, const char* name, int samples)
{
    return system->debug_xmit(name, samples);
}

int KSV3_move_to_set(KSV3_dimension_system* system, g_node* node, g_node* set)
{
    return system->move_to_set(node, set);
}

KSV3_m_and_e_outcome KSV3_move_and_evaluate(KSV3_dimension_system* system, int count, g_node** nodes,
                                            double (**transforms)[4][4], double* values, KSV3_move_eval_mode mode)
{
    return system->move_and_evaluate(count, nodes, transforms, values, mode);
}

KSV3_m_and_e_outcome KSV3_move_and_evaluate2(KSV3_dimension_system* system, int count, g_node** nodes,
                                             double (**transforms)[4][4], double* values,
                                             KSV3_move_eval_change* changes, KSV3_move_eval_mode mode)
{
    return system->move_and_evaluate(count, nodes, transforms, values, changes, mode, nullptr);
}

KSV3_m_and_e_outcome KSV3_move_and_evaluate3(KSV3_dimension_system* system, int count, g_node** nodes,
                                             double (**transforms)[4][4], double* values,
                                             KSV3_move_eval_change* changes, KSV3_move_eval_mode mode,
                                             KSV3_m_and_e_outcome* outcomes)
{
    return system->move_and_evaluate(count, nodes, transforms, values, changes, mode, outcomes);
}
