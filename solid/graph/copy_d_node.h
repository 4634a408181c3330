#pragma once
// KSV3_copy_d_node: a stand-in for a dimension inside another part of the
// graph, bonded to geometry of its own. Statuses it gets pass on to the
// geometry at its ends and to the dimension it copies.

#include "solid/graph/d_node.h"

class KSV3_copy_d_node : public KSV3_d_node {
public:
    // Takes the original's type.
    KSV3_copy_d_node(KSV3_ksv3_globals* globals, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                     KSV3_d_node* original, KSV3_node_list* list);

    KSV3_d_node* original() override { return m_original; }
    bool a_copy_d_node() const override { return true; }
    // The dimension-node rule, then the original gets the status.
    void set_worse_output_status(KSV3_d_node_status status, KSV3_status_dependent_bond* bond) override;
    // The original's total, with both shares stale.
    void set_n_constraints() override;
    // The original's dimension and host pointer.
    KSV3_dimension_data* dimension_data() const override { return m_original->dimension_data(); }
    void* application_pointer() const override { return m_original->application_pointer(); }
    void* lnk_d_node() const override { return m_original->lnk_d_node(); }
    void set_lnk_d_node(void* node) override { m_original->set_lnk_d_node(node); }

private:
    KSV3_d_node* m_original; // not owned
};
