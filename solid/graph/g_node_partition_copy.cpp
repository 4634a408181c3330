// Partition copies of geometry and set nodes, and a set letting a member go.

#include "solid/freedom/gen_surf_data.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_node.h"
#include "solid/graph/si_node.h"
#include "solid/solve/partition.h"
#include "solid/splines/spline_g_node_data.h"
#include "solid/splines/spline_surface_g_node_data.h"

namespace {

// Initialisation mode of a copy made while partitioning.
constexpr std::int32_t copy_initialisation = 3;

} // namespace

KSV3_g_node* KSV3_g_node::create_partition_copy(KSV3_partition* partition)
{
    KSV3_g_node* copy =
        m_geometry ? new KSV3_g_node(globals(), application_pointer(), partition->unknown_list(), m_geometry->type(),
                                     m_geometry->frustum())
                   : new KSV3_g_node(globals(), partition->unknown_list());
    // The kind's own data goes with the copy.
    if (const KSV3_spline_g_node_data* spline = spline_g_node())
        copy->initialise_spline(*spline);
    else if (const KSV3_spline_surface_g_node_data* surface = spline_surface_g_node())
        copy->initialise_spline_surface(*surface);
    else if (const KSV3_gen_surf_data* generated = generated_surface_data())
        copy->initialise_generated_surface(*generated);
    copy->set_partition_copy_of(this);
    copy->initialise(copy_initialisation);
    copy->set_transform_reference(transform_reference());
    copy->set_creation_number(creation_number());
    copy->fix();
    return copy;
}

KSV3_g_node* KSV3_set_g_node::create_partition_copy(KSV3_partition* partition)
{
    auto* copy = new KSV3_set_g_node(globals(), application_pointer(), partition->unknown_list(), KSV3_GT_SET,
                                     geometry() != nullptr ? geometry()->frustum() : nullptr);
    copy->initialise(copy_initialisation);
    copy->set_creation_number(creation_number());
    copy->set_transform_reference(transform_reference());
    copy->set_partition_copy_of(this);
    copy->fix();
    return copy;
}

void KSV3_set_g_node::remove_g_node(KSV3_g_node* member)
{
    if (member != nullptr && member->set() == this)
        remove_member(member);
}
