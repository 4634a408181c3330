#include "solid/api/dimension_check_ends.h"

#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/splines/spline_g_node_data.h"

KSV3_check_end KSV3_check_end_of(KSV3_basic_g_node& node)
{
    KSV3_g_node* geometry = node.gnode() != nullptr ? node.gnode() : node.set_gnode();
    KSV3_check_end end;
    end.node = geometry;
    end.application_geometry = node.application_pointer();
    end.frustum = geometry != nullptr && geometry->geometry() != nullptr ? geometry->geometry()->frustum() : nullptr;
    KSV3_dimension_end& facts = end.facts;
    facts.own_type = static_cast<KSV3_geometry_type>(node.type());
    facts.effective_type = facts.own_type;
    facts.has_equal_dimension_value = node.equal_dimension_value() != nullptr;
    facts.has_parameters = node.n_parameters(false) > 0;
    // A geometry with a size of its own, or a shared value, can be made equal in size.
    facts.takes_equal_radius = node.internal_freedoms() || facts.has_equal_dimension_value;
    facts.symmetric_allowed = node.can_have_symmetric_constraint();
    if (geometry != nullptr) {
        facts.pattern_reference = node.a_pattern_node() && geometry->pattern_ref_node() != nullptr;
        const KSV3_spline_g_node_data* spline = geometry->spline_g_node();
        facts.has_spline_data = spline != nullptr;
        facts.planar_spline = spline != nullptr && spline->planarity() == KSV3_BS_PLANARITY_PLA;
        facts.array_pattern = geometry->array_pattern_gnode() != nullptr;
        facts.alias_parametric = geometry->an_alias_parametric();
    }
    return end;
}

void KSV3_keep_dimension_ends(KSV3_d_node& node, std::unique_ptr<KSV3_dim_end> (&ends)[2])
{
    if (KSV3_dimension_data* data = node.dimension_data(); data != nullptr) {
        data->set_end(true, std::move(ends[0]));
        data->set_end(false, std::move(ends[1]));
    }
}
