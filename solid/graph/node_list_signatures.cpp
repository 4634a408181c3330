// Node lists counted into the signatures of an evaluation.

#include "solid/graph/basic_g_node.h"
#include "solid/graph/v_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/signatures.h"

namespace {

// Elements of the dormant record.
constexpr std::size_t dormant_geometry = 1;
constexpr std::size_t dormant_d_node = 4;

} // namespace

void KSV3_g_node_list::add_to_signature(KSV3_g_signature_data& signature) const
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; ++it) {
        const auto* node = static_cast<const KSV3_basic_g_node*>(it.cur());
        if (!node->system(true) && !node->persistent_system() && !node->dormant())
            signature.add(node->output_status());
    }
}

void KSV3_v_node_list::add_to_signature(KSV3_d_signature_data& signature) const
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; ++it) {
        const auto* node = static_cast<const KSV3_v_node*>(it.cur());
        if (!node->system(true) && !node->dormant())
            signature.add(node->output_status());
    }
}

void KSV3_g_node_list::add_to_signature(KSV3_dormant_signature_data& signature) const
{
    // Parameter and variable nodes, and geometry that changes its
    // simplified-identity node, are not kinds the graph holds yet: every
    // member counts as geometry.
    for (KSV3_node_iter it(this); it.cur() != nullptr; ++it)
        signature.add(dormant_geometry);
}

void KSV3_v_node_list::add_to_signature(KSV3_dormant_signature_data& signature) const
{
    // Equations and r nodes are not kinds the graph holds yet: every member
    // counts as a dimension.
    for (KSV3_node_iter it(this); it.cur() != nullptr; ++it)
        signature.add(dormant_d_node);
}
