#pragma once
// KSV3_numerical_g_node: the graph node that stands for a solved numerical
// subdiagram on the resolved list. Least form: it holds its subdiagram.

#include "solid/graph/g_node.h"

class KSV3_subdiagram;

class KSV3_numerical_g_node : public KSV3_g_node {
public:
    KSV3_numerical_g_node(KSV3_ksv3_globals* globals, KSV3_subdiagram* subdiagram, KSV3_node_list* list)
        : KSV3_g_node(globals, list), m_subdiagram(subdiagram)
    {
    }

    bool a_numerical_g_node() const override { return true; }
    KSV3_subdiagram* subdiagram() const noexcept { return m_subdiagram; }

private:
    KSV3_subdiagram* m_subdiagram; // not owned
};
