// Plain entry functions of the further adding and erasing members.

#include "solid/api/plain_functions.h"

#include "solid/api/dimension_system.h"

d_node* KSV3_add_d3(KSV3_dimension_system* system, void* application, g_node* first, g_node* second,
                    g_node* reference)
{
    return system->add_d(application, first, second, reference);
}

d_node* KSV3_add_dp(KSV3_dimension_system* system, void* application, p_node* first, p_node* second)
{
    return system->add_d(application, first, second);
}

d_node* KSV3_add_bounded_d(KSV3_dimension_system* system, void* application, g_node* first, g_node* second)
{
    return system->add_bounded_d(application, first, second);
}

r_node* KSV3_add_r(KSV3_dimension_system* system, void* application, g_node* node)
{
    return system->add_r(application, node);
}

e_node* KSV3_add_e(KSV3_dimension_system* system, void* application)
{
    return system->add_e(application);
}

e_node* KSV3_add_e_const(KSV3_dimension_system* system, void* application, double constant)
{
    return system->add_e(application, constant);
}

v_node* KSV3_add_v(KSV3_dimension_system* system, void* application)
{
    return system->add_v(application);
}

v_node* KSV3_add_vd(KSV3_dimension_system* system, void* application, d_node* node)
{
    return system->add_v(application, node);
}

v_node* KSV3_add_vr(KSV3_dimension_system* system, void* application, r_node* node)
{
    return system->add_v(application, node);
}

int KSV3_add_v_to_e(KSV3_dimension_system* system, void* coefficient, e_node* equation, v_node* variable)
{
    return system->add_v_to_e(coefficient, equation, variable);
}

int KSV3_add_v_to_e_value(KSV3_dimension_system* system, double coefficient, e_node* equation, v_node* variable)
{
    return system->add_v_to_e(coefficient, equation, variable);
}

void KSV3_erase_e(KSV3_dimension_system* system, e_node* node)
{
    system->erase(node);
}

void KSV3_erase_r(KSV3_dimension_system* system, r_node* node)
{
    system->erase(node);
}

void KSV3_erase_v(KSV3_dimension_system* system, v_node* node)
{
    system->erase(node);
}

void KSV3_erase_p(KSV3_dimension_system* system, p_node* node)
{
    system->erase(node);
}
