#pragma once
// The equation kinds of their own: a non-linear equation, whose residual
// and derivatives the host evaluates, and a linear inequality, whose sum
// must stay at or above 0.

#include "solid/graph/e_node.h"

class KSV3_non_linear_e_node : public KSV3_e_node {
public:
    KSV3_non_linear_e_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, void* application)
        : KSV3_e_node(globals, list, application, KSV3_equation_kind::non_linear, KSV3_equation_data{}, false)
    {
    }
};

class KSV3_inequality_e_node : public KSV3_e_node {
public:
    // With data's constant when it is fixed, else the host's.
    KSV3_inequality_e_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, void* application,
                           const KSV3_equation_data& data)
        : KSV3_e_node(globals, list, application, KSV3_equation_kind::inequality, data, false)
    {
    }
};
