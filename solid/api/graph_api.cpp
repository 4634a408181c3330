#include "solid/api/graph_api.h"

#include "solid/api/counted_output.h"
#include "solid/api/dimension_check_ends.h"
#include "solid/api/dimension_end_records.h"
#include "solid/api/dimension_validity_checks.h"
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/api/variable_links.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/lnk_callbacks.h"
#include "solid/graph/vkt_callbacks.h"
#include "solid/solve/partition.h"

#include <algorithm>
#include <vector>

KSV3_idimension_system& KSV3_graph_api::idim_sys() const
{
    return *m_graph->idim_sys();
}

KSV3_base_frustum* KSV3_graph_api::system_frustum() const
{
    return m_graph->unique_partition()->globals()->g3_graph_globals()->application_frustum();
}

KSV3_lnk_callbacks* KSV3_graph_api::lnk_callbacks() const
{
    return m_graph->unique_partition()->globals()->lnk_callbacks();
}

KSV3_vkt_callbacks* KSV3_graph_api::vkt_callbacks() const
{
    return m_graph->unique_partition()->globals()->vkt_callbacks();
}

namespace {

// Internal types a host geometry may not be added as here: spline curves and
// surfaces (added with their data), the nameless host type and types the
// mapping does not know.
bool refused_type(std::int32_t type)
{
    switch (type) {
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
    case 28:
    case 31:
    case KSV3_GT_NONE:
        return true;
    default:
        return false;
    }
}

} // namespace

KSV3_basic_g_node* KSV3_graph_api::add_g(void* application, KSV3_base_frustum* frustum)
{
    if (frustum == nullptr)
        frustum = system_frustum();
    const std::int32_t type = frustum->g_identify(application);
    if (refused_type(type))
        return nullptr;
    KSV3_basic_g_node* node = add_application_g_node(type, application, frustum);
    if (node != nullptr)
        g_just_added(node);
    return node;
}

KSV3_basic_g_node* KSV3_graph_api::add_application_g_node(std::int32_t type, void* application,
                                                          KSV3_base_frustum* frustum)
{
    return m_graph->add_application_g_node(type, application, frustum);
}

void KSV3_graph_api::g_just_added(KSV3_basic_g_node* node)
{
    node->set_worse_output_status(node->ksv_status());
    // A geometry added to an evaluated model is placed at once by a single
    // resolve once analytic resolution lands; until then the model goes back
    // to its unevaluated state, as it does for a raw or initialised one.
    idim_sys().initialise();
    if (KSV3_vkt_callbacks* callbacks = vkt_callbacks())
        callbacks->add_g();
}

std::int32_t KSV3_graph_api::list_g_nodes(std::int32_t count, KSV3_basic_g_node** nodes, void** pointers) const
{
    return m_graph->list_g_nodes(count, nodes, pointers);
}

KSV3_g_node_status KSV3_host_g_status(KSV3_g_node_status status, std::int32_t status_version)
{
    if (status_version == KSV3_STATUS_VERSION_240 && status >= KSV3_G_NOT_CONSISTENT &&
        status <= KSV3_G_NOT_CONSISTENT_UNKNOWN)
        return KSV3_G_NOT_CONSISTENT;
    return status;
}

KSV3_g_node_status KSV3_graph_api::status(const KSV3_basic_g_node* node) const
{
    if (node == nullptr)
        return KSV3_G_UNKNOWN;
    return KSV3_host_g_status(node->output_status(), node->globals()->user_settings()->version_number());
}

void* KSV3_graph_api::application_pointer(const KSV3_basic_g_node* node) const
{
    return node != nullptr ? node->application_pointer() : nullptr;
}

namespace {

// Kinds whose nodes are of a kind of their own (equal radius, equal
// derivatives, surface normal, equal pattern value); the graph cannot make
// them yet.
bool special_kind(std::int32_t kind)
{
    switch (kind) {
    case 12:
    case 19:
    case 20:
    case 21:
    case 22:
    case 56:
    case 59:
    case 61:
    case 126:
    case 127:
        return true;
    default:
        return false;
    }
}

} // namespace

bool KSV3_graph_api::pair_check(void* application, KSV3_basic_g_node& first, KSV3_basic_g_node& second,
                                KSV3_base_frustum* frustum, std::int32_t& kind,
                                std::unique_ptr<KSV3_dim_end> (*ends)[2]) const
{
    KSV3_check_end a = KSV3_check_end_of(first);
    KSV3_check_end b = KSV3_check_end_of(second);
    kind = KSV3_pattern_reference_kind(frustum, application, a.facts, b.facts);
    const KSV3_check_call call{application, frustum, system_frustum(), idim_sys().solving_for_vkt()};
    auto component_a = static_cast<KSV3_dimension_to>(-1);
    auto component_b = static_cast<KSV3_dimension_to>(-1);
    std::int32_t radius_kind_a = 0, radius_kind_b = 0;
    if (!KSV3_pair_check(call, a, b, kind, component_a, component_b, radius_kind_a, radius_kind_b))
        return false;
    if (ends != nullptr)
        KSV3_record_dimension_ends(call, a, b, component_a, component_b, kind, *ends);
    return true;
}

KSV3_d_node* KSV3_graph_api::new_host_d(void* application, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                                        std::int32_t kind, KSV3_base_frustum* frustum)
{
    if (KSV3_lnk_callbacks* callbacks = lnk_callbacks())
        callbacks->add_d(first->gnode(), second->gnode());
    if (KSV3_vkt_callbacks* callbacks = vkt_callbacks())
        callbacks->add_v();
    m_graph->collapse_partitions();
    idim_sys().initialise();
    KSV3_partition& working = *m_graph->unique_partition();
    auto* node =
        new KSV3_d_node(working.globals(), first, second, working.dimension_list(), static_cast<dimension_type>(kind));
    // The node reads the host's dimension (value, alignment, statuses) through its data.
    node->make_dimension_data(application, static_cast<dimension_type>(kind), frustum);
    return node;
}

KSV3_d_node* KSV3_graph_api::add_d(void* application, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                                   KSV3_base_frustum* frustum)
{
    if (!m_graph->contains(first) || !m_graph->contains(second) || first == second)
        return nullptr;
    if (frustum == nullptr)
        frustum = system_frustum();
    std::int32_t kind = 0;
    std::unique_ptr<KSV3_dim_end> ends[2];
    if (!pair_check(application, *first, *second, frustum, kind, &ends))
        return nullptr;
    if (special_kind(kind))
        return nullptr;
    KSV3_d_node* node = new_host_d(application, first, second, kind, frustum);
    // The data keeps its ends as the checks resolved them with the host.
    KSV3_keep_dimension_ends(*node, ends);
    const bool dormant = frustum->make_dormant_during_add(KSV3_D_NODE, application) != 0;
    constraint_added(node, dormant);
    return node;
}

namespace {

// The coincidence kind, the only one an information dimension takes.
constexpr std::int32_t coincident_kind = 6;

bool information_surface(std::int32_t type, bool spline_forms)
{
    switch (type) {
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
        return true;
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return spline_forms;
    default:
        return false;
    }
}

// A point, circle or spline curve on a swept, spun or parametric surface
// (spline forms included); a parametric curve on the plain ones only.
bool information_pair_in_order(std::int32_t on, std::int32_t surface)
{
    if (on == KSV3_GT_POINT || on == KSV3_GT_CIRCLE || on == KSV3_GT_SPLINE_CURVE)
        return information_surface(surface, true);
    return on == KSV3_GT_PARAMETRIC_CURVE && information_surface(surface, false);
}

bool information_pair(std::int32_t a, std::int32_t b)
{
    return information_pair_in_order(a, b) || information_pair_in_order(b, a);
}

} // namespace

KSV3_d_node* KSV3_graph_api::add_info_d(void* application, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                                        KSV3_base_frustum* frustum)
{
    if (!m_graph->contains(first) || !m_graph->contains(second) || first == second || application == nullptr)
        return nullptr;
    if (frustum == nullptr)
        frustum = system_frustum();
    KSV3_check_end a = KSV3_check_end_of(*first);
    KSV3_check_end b = KSV3_check_end_of(*second);
    const std::int32_t kind = KSV3_pattern_reference_kind(frustum, application, a.facts, b.facts);
    if (kind != coincident_kind || a.node == nullptr || b.node == nullptr)
        return nullptr;
    const KSV3_check_call call{application, frustum, system_frustum(), idim_sys().solving_for_vkt()};
    auto component_a = static_cast<KSV3_dimension_to>(-1);
    auto component_b = static_cast<KSV3_dimension_to>(-1);
    if (!KSV3_resolve_component(call, kind, a, component_a) || !KSV3_resolve_component(call, kind, b, component_b))
        return nullptr;
    const KSV3_geometry_type type_a = a.facts.effective_type;
    const KSV3_geometry_type type_b = b.facts.effective_type;
    if (!information_pair(type_a, type_b))
        return nullptr;
    if (!call.solving_for_vkt && (!KSV3_information_check(call, a, type_a, type_b, kind) ||
                                  !KSV3_information_check(call, b, type_b, type_a, kind)))
        return nullptr;
    KSV3_d_node* node = new_host_d(application, first, second, kind, frustum);
    // The information form keeps its end records as every host dimension does.
    std::unique_ptr<KSV3_dim_end> ends[2];
    KSV3_record_dimension_ends(call, a, b, component_a, component_b, kind, ends);
    KSV3_keep_dimension_ends(*node, ends);
    node->make_info();
    constraint_added(node, false);
    return node;
}

KSV3_check_result KSV3_graph_api::check(void* dimension, KSV3_basic_g_node* first, KSV3_basic_g_node* second)
{
    if (first == nullptr || second == nullptr)
        return KSV3_CHECK_UNKNOWN;
    std::int32_t kind = 0;
    if (!pair_check(dimension, *first, *second, system_frustum(), kind))
        return KSV3_CHECK_NOT_POSSIBLE;
    // Whether the evaluated model could also satisfy the new dimension is
    // the graph nodes' analysis, not built yet; until it is, a pair that
    // passes the type checks is answered as one it does not analyse.
    return KSV3_CHECK_UNKNOWN;
}

void KSV3_graph_api::erase(KSV3_v_node* node)
{
    if (node == nullptr)
        return;
    m_graph->collapse_partitions();
    if (KSV3_vkt_callbacks* callbacks = vkt_callbacks())
        callbacks->erase_v(node);
    idim_sys().initialise();
    KSV3_release_variable_of(*node);
    node->erase();
}

std::int32_t KSV3_graph_api::list_d_nodes(std::int32_t count, KSV3_d_node** nodes, void** pointers) const
{
    return m_graph->list_d_nodes(count, nodes, pointers, true);
}

KSV3_d_node_status KSV3_host_d_status(KSV3_d_node_status status, std::int32_t status_version)
{
    if (status_version == KSV3_STATUS_VERSION_240 && status >= KSV3_D_NOT_CONSISTENT_DIMENSIONS &&
        status <= KSV3_D_NOT_CONSISTENT_UNKNOWN)
        return KSV3_D_NOT_CONSISTENT;
    if (status_version != KSV3_STATUS_VERSION_260 && status >= KSV3_D_BETWEEN_SET_MEMBERS &&
        status <= KSV3_D_NOT_SOLVED)
        return KSV3_D_NOT_CHANGED;
    return status;
}

KSV3_d_node_status KSV3_graph_api::status(const KSV3_v_node* node) const
{
    if (node == nullptr)
        return KSV3_D_UNKNOWN;
    return KSV3_host_d_status(node->output_status(), node->globals()->user_settings()->version_number());
}

void* KSV3_graph_api::application_pointer(const KSV3_v_node* node) const
{
    return node != nullptr ? node->frustum_pointer() : nullptr;
}

std::int32_t KSV3_graph_api::get_g_of_d(KSV3_d_node* node, std::int32_t count, KSV3_basic_g_node** nodes,
                                        void** pointers) const
{
    if (node == nullptr)
        return 0;
    std::int32_t found = 0;
    for (KSV3_basic_g_node* geometry : {node->bgorig_a(), node->bgorig_o(), node->third_node()})
        if (geometry != nullptr)
            KSV3_record_counted(found, count, nodes, pointers, geometry, geometry->application_pointer());
    return found;
}

namespace {

// Calls visit for every host dimension of the geometry's partition that ends
// on the geometry (first or second original end, or third node), leaving
// out equal-parameter constraints.
template <class Visit> void for_host_dimensions_on(KSV3_basic_g_node& geometry, Visit visit)
{
    KSV3_partition* partition = geometry.partition();
    if (partition == nullptr)
        return;
    for (KSV3_node_iter it(partition->dimension_list()); it.cur() != nullptr; ++it) {
        KSV3_d_node* dimension = static_cast<KSV3_v_node*>(it.cur())->dnode();
        if (dimension == nullptr || dimension->frustum_pointer() == nullptr || dimension->equal_parameter())
            continue;
        if (dimension->bgorig_a() == &geometry || dimension->bgorig_o() == &geometry ||
            dimension->third_node() == &geometry)
            visit(*dimension);
    }
}

} // namespace

std::int32_t KSV3_graph_api::get_d_of_g(KSV3_basic_g_node* node, std::int32_t count, KSV3_d_node** nodes,
                                        void** pointers) const
{
    if (node == nullptr || node->set_gnode() != nullptr)
        return 0;
    std::int32_t found = 0;
    for_host_dimensions_on(*node, [&](KSV3_d_node& dimension) {
        KSV3_record_counted(found, count, nodes, pointers, &dimension, dimension.frustum_pointer());
    });
    return found;
}

std::int32_t KSV3_graph_api::get_g_of_g(KSV3_basic_g_node* node, std::int32_t count, KSV3_basic_g_node** nodes,
                                        void** pointers) const
{
    if (node == nullptr)
        return 0;
    std::int32_t found = 0;
    std::vector<const KSV3_basic_g_node*> seen;
    for_host_dimensions_on(*node, [&](KSV3_d_node& dimension) {
        for (KSV3_basic_g_node* other : {dimension.bgorig_a(), dimension.bgorig_o(), dimension.third_node()}) {
            if (other == nullptr || other == node || std::find(seen.begin(), seen.end(), other) != seen.end())
                continue;
            seen.push_back(other);
            KSV3_record_counted(found, count, nodes, pointers, other, other->application_pointer());
        }
    });
    return found;
}

std::int32_t KSV3_graph_api::get_s_of_g(KSV3_basic_g_node* node, KSV3_basic_g_node** set, void** pointer) const
{
    if (set != nullptr)
        *set = nullptr;
    if (pointer != nullptr)
        *pointer = nullptr;
    KSV3_g_node* geometry = node != nullptr ? node->gnode() : nullptr;
    KSV3_set_g_node* owner = geometry != nullptr ? geometry->set() : nullptr;
    if (owner == nullptr || owner->application_pointer() == nullptr)
        return 0;
    if (set != nullptr)
        *set = owner;
    if (pointer != nullptr)
        *pointer = owner->application_pointer();
    return 1;
}

namespace {

const char* kept_label(const char* text) noexcept
{
    return text != nullptr && text[0] != '\0' ? text : nullptr;
}

} // namespace

void KSV3_graph_api::set_label(KSV3_basic_g_node* node, const char* text) const
{
    if (node != nullptr)
        node->set_text_label(kept_label(text));
}

void KSV3_graph_api::set_label(KSV3_v_node* node, const char* text) const
{
    if (node != nullptr)
        node->set_text_label(kept_label(text));
}
