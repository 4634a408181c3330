// Plain functions: reading back the host's user biases.

#include "solid/api/dimension_system.h"
#include "solid/api/plain_functions.h"

int KSV3_enquire_biases_on_g(KSV3_dimension_system* system, g_node* node, int count, KSV3_bias* kinds,
                             double* values, KSV3_bias_component* components)
{
    return system->enquire_biases(node, count, kinds, values, components);
}

int KSV3_enquire_biases_on_p(KSV3_dimension_system* system, p_node* node, int count, KSV3_bias* kinds,
                             double* values)
{
    return system->enquire_biases(node, count, kinds, values);
}

int KSV3_enquire_biases_on_v(KSV3_dimension_system* system, v_node* node, int count, KSV3_bias* kinds,
                             double* values)
{
    return system->enquire_biases(node, count, kinds, values);
}
