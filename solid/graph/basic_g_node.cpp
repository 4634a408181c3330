#include "solid/graph/basic_g_node.h"

#include "solid/api/gg_data_dependence.h"
#include "solid/api/graph_link_nodes.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/graph/checksum_data.h"
#include "solid/graph/h_node.h"
#include "solid/graph/udm_freedom.h"
#include "solid/graph/v_node_list.h"
#include "solid/resolve/res_bias_comp.h"
#include "solid/solve/partition.h"

#include <utility>

KSV3_basic_g_node::KSV3_basic_g_node(KSV3_ksv3_globals* globals, KSV3_node_list* list)
    : KSV3_node(list), KSV3_GLOBALS_ACCESSOR(globals),
      m_creation_number(globals->ksv_partition_globals()->next_creation_number()), m_h_list("h_list", -1)
{
    set_globals_from_partition();
}

KSV3_basic_g_node::~KSV3_basic_g_node() = default;

void KSV3_basic_g_node::set_udm_freedom(std::unique_ptr<KSV3_udm_freedom> freedom) noexcept
{
    m_udm_freedom = std::move(freedom);
}

void KSV3_basic_g_node::verify_graph_h_list()
{
    if (m_graph_h_list == nullptr)
        m_graph_h_list = std::make_unique<KSV3_graph_h_node_list>(this);
}

KSV3_partition* KSV3_basic_g_node::partition() const
{
    return KSV3_owning_partition(owner());
}

void KSV3_basic_g_node::set_globals_from_partition()
{
    if (KSV3_partition* owner_partition = partition())
        KSV3_GLOBALS_ACCESSOR::operator=(KSV3_GLOBALS_ACCESSOR(owner_partition->globals()));
}

void KSV3_basic_g_node::do_move_to_list(KSV3_node_list* list, KSV3_node* position)
{
    KSV3_node::do_move_to_list(list, position);
    set_globals_from_partition();
}

void KSV3_basic_g_node::initialise(std::int32_t mode)
{
    if ((mode & 1) == 0)
        return;
    if (globals()->undo_recording())
        record_previous_output_status();
    m_resolve_number = -1;
    m_solve_flags = 0;
    m_depth = -1;
    m_spline_depth = -1;
    m_depth_from_root = -1;
    for (KSV3_node_status& status : m_status)
        status = KSV3_NS_UNRESOLVED;
    for (KSV3_compute_accuracy& accuracy : m_accuracy)
        accuracy = not_computed;
    m_jiggle_index = 0;
    m_extra_int = 0;
    m_graph_num = 0;
    m_graph_num_initialised = false;
    m_subdiagram = nullptr;
}

void KSV3_basic_g_node::resolve(KSV3_node_list* list)
{
    set_status(KSV3_NS_RESOLVED);
    move_to_list(list);
}

void KSV3_basic_g_node::unresolve(KSV3_node_list* list)
{
    set_status(KSV3_NS_UNRESOLVED);
    move_to_list(list);
}

void KSV3_basic_g_node::numerical_resolve(KSV3_subdiagram* subdiagram,
                                          Tarvo::ksv3::zq_stl::stack<KSV3_basic_g_node*, 4>* solved)
{
    set_status(KSV3_NS_RESOLVED);
    set_resolved_numerically();
    m_subdiagram = subdiagram;
    if (solved != nullptr)
        solved->push(this);
}

bool KSV3_basic_g_node::dormant() const
{
    KSV3_partition* owner_partition = partition();
    return owner_partition != nullptr && owner() == owner_partition->dormant_list();
}

void KSV3_basic_g_node::make_dormant()
{
    KSV3_partition* owner_partition = partition();
    if (owner_partition != nullptr && !dormant())
        move_to_list(owner_partition->dormant_list());
}

void KSV3_basic_g_node::make_non_dormant()
{
    if (dormant())
        move_to_list(partition()->unknown_list());
}

std::uint32_t KSV3_basic_g_node::type_bit(std::int32_t type) noexcept
{
    // Family bit of each geometry type code; codes not listed share bit 24.
    switch (type) {
    case 0:
        return 1u << 0;
    case 1:
        return 1u << 1;
    case 2:
        return 1u << 2;
    case 3:
        return 1u << 8;
    case 4:
        return 1u << 3;
    case 5:
        return 1u << 4;
    case 6:
        return 1u << 5;
    case 7:
        return 1u << 13;
    case 8:
        return 1u << 14;
    case 9:
        return 1u << 7;
    case 10:
        return 1u << 9;
    case 12:
    case 16:
        return 1u << 6;
    case 13:
    case 17:
        return 1u << 15;
    case 14:
        return 1u << 12;
    case 15:
        return 1u << 18;
    case 18:
        return 1u << 20;
    case 20:
        return 1u << 26;
    case 21:
        return 1u << 27;
    case 22:
        return 1u << 28;
    case 24:
        return 1u << 21;
    case 25:
        return 1u << 23;
    case 26:
        return 1u << 29;
    case 29:
        return 1u << 25;
    case 31:
        return 1u << 31;
    default:
        return 1u << 24;
    }
}

void KSV3_basic_g_node::set_geometry_type(std::int32_t type) noexcept
{
    m_type = type;
    m_type_bp = type_bit(type);
}

bool KSV3_basic_g_node::has_a_plane(bool check_cone) const noexcept
{
    if (check_cone)
        return m_type == 8 || m_type == 13;
    return any(0x3210cu);
}

std::int32_t KSV3_basic_g_node::n_parameters(bool circle_has_parameter) const noexcept
{
    switch (m_type) {
    case 2:
        return circle_has_parameter ? 1 : 0;
    case 3:
    case 9:
    case 10:
    case 12:
    case 16:
        return 1;
    case 7:
    case 8:
    case 13:
    case 14:
    case 15:
    case 17:
        return 2;
    default:
        return 0;
    }
}

std::int32_t KSV3_basic_g_node::application_n_parameters() const noexcept
{
    switch (m_type) {
    case 3:
    case 9:
    case 10:
    case 12:
    case 13:
    case 16:
    case 17:
        return 1;
    case 14:
    case 15:
        return 2;
    default:
        return 0;
    }
}

int KSV3_basic_g_node::copy_of(KSV3_at_status at) noexcept
{
    switch (at) {
    case KSV3_AT_STATUS_0:
    case KSV3_AT_STATUS_1:
        return normal_copy;
    case KSV3_AT_STATUS_2:
        return 2;
    case KSV3_AT_STATUS_3:
        return jiggled_copy;
    default:
        return jiggled_dimension_copy;
    }
}

void KSV3_basic_g_node::set_status(KSV3_node_status status)
{
    m_status[current_copy()] = status;
    const bool unresolvable =
        status == KSV3_NS_NOT_RESOLVABLE || status == KSV3_NS_UNSOLVABLE_A || status == KSV3_NS_UNSOLVABLE_B;
    KSV3_partition* owner_partition = partition();
    if (unresolvable && owner_partition != nullptr && owner_partition->in_preprocessing())
        owner_partition->found_overdefined();
}

bool KSV3_basic_g_node::set_worse_status(KSV3_node_status status)
{
    if (status >= this->status())
        return false;
    set_status(status);
    return true;
}

void KSV3_basic_g_node::reset_status()
{
    if (resolved())
        set_status(KSV3_NS_RESOLVED);
}

void KSV3_basic_g_node::force_resolve() noexcept
{
    m_status[normal_copy] = KSV3_NS_RESOLVED;
    m_status[jiggled_copy] = KSV3_NS_RESOLVED;
}

void KSV3_basic_g_node::use_this_status(KSV3_at_status at) noexcept
{
    const KSV3_node_status held = m_status[copy_of(at)];
    if (held < m_status[normal_copy])
        m_status[normal_copy] = held;
}

void KSV3_basic_g_node::copy_normal_status_to_jiggled() noexcept
{
    m_status[jiggled_copy] = m_status[normal_copy];
    m_status[jiggled_dimension_copy] = m_status[normal_copy];
}

bool KSV3_basic_g_node::resolved() const noexcept
{
    const auto counts = [](KSV3_node_status s) {
        return s >= KSV3_NS_NOT_CONSISTENT_OTHER && s <= KSV3_NS_UNDER_DEFINED && s != KSV3_NS_OVER_DEFINED_ALT_A &&
               s != KSV3_NS_OVER_DEFINED_ALT_B && s != KSV3_NS_WITHIN_BOUNDS;
    };
    const KSV3_node_status normal = m_status[normal_copy];
    const KSV3_node_status jiggled = m_status[jiggled_copy];
    if (normal == KSV3_NS_UNSET && jiggled == KSV3_NS_UNSET)
        return false;
    return counts(normal) || counts(jiggled);
}

bool KSV3_basic_g_node::any_not_resolvable() const noexcept
{
    const KSV3_node_status s = status();
    return s == KSV3_NS_NOT_RESOLVABLE || s == KSV3_NS_UNSOLVABLE_A || s == KSV3_NS_UNSOLVABLE_B;
}

bool KSV3_basic_g_node::status_not_consistent() const noexcept
{
    const KSV3_node_status s = status();
    return s >= KSV3_NS_NOT_CONSISTENT_OTHER && s <= KSV3_NS_NOT_CONSISTENT_BOUND;
}

KSV3_g_node_status KSV3_basic_g_node::ksv_status() const
{
    return KSV3_node_to_g_node_status(status(), globals()->user_settings()->version_number());
}

void KSV3_basic_g_node::set_worse_output_status(KSV3_g_node_status status)
{
    if (g_node_status_rank(status) < g_node_status_rank(m_output_status))
        set_output_status(status);
}

void KSV3_basic_g_node::record_previous_output_status() noexcept
{
    m_previous_output_status = m_output_status;
    m_intermediate_output_status = m_output_status;
}

void KSV3_basic_g_node::toggle_status(KSV3_undo_mode mode)
{
    if (mode == KSV3_UNDO_TO_INITIAL) {
        if (globals()->undo_recording())
            std::swap(m_output_status, m_previous_output_status);
        else
            set_output_status(m_previous_output_status);
    } else if (mode == KSV3_UNDO_TO_PREVIOUS) {
        std::swap(m_output_status, m_intermediate_output_status);
    }
}

void KSV3_basic_g_node::toggle_with_inter()
{
    const KSV3_g_node_status intermediate = m_intermediate_output_status;
    m_intermediate_output_status = m_output_status;
    set_output_status(intermediate);
    m_aborted_status = 0;
}

void KSV3_basic_g_node::set_graph_num(std::int32_t number)
{
    const KSV3_partition* owner_partition = partition();
    if (owner_partition == nullptr || !owner_partition->graph_partitions_are_numbered())
        return;
    if (!m_graph_num_initialised)
        m_first_graph_num = number;
    m_graph_num = number;
    m_graph_num_initialised = true;
}

void KSV3_basic_g_node::initialise_graph_num(std::int32_t number, bool force)
{
    const KSV3_partition* owner_partition = partition();
    if (owner_partition == nullptr || !owner_partition->graph_partitions_are_numbered())
        return;
    if (m_graph_num_initialised && !force)
        return;
    m_graph_num = number;
    m_first_graph_num = number;
    m_graph_num_initialised = true;
}

void KSV3_basic_g_node::reinit_graph_num(bool)
{
    const KSV3_partition* owner_partition = partition();
    const bool numbering = owner_partition != nullptr && owner_partition->graph_partitions_are_numbered();
    if (!m_graph_num_initialised && numbering)
        return;
    m_graph_num = m_first_graph_num;
}

void KSV3_basic_g_node::reset_graph_num() noexcept
{
    m_graph_num = 0;
    m_graph_num_initialised = false;
}

std::int32_t KSV3_basic_g_node::n_active() const
{
    std::int32_t active = 0;
    for (KSV3_node_iter it(&m_h_list); it.cur() != nullptr; it.next())
        if (static_cast<const KSV3_h_node*>(it.cur())->state() == KSV3_h_node::active)
            ++active;
    return active;
}

KSV3_node_list* KSV3_basic_g_node::verify(std::unique_ptr<KSV3_node_list>& slot, const char* name)
{
    if (!slot)
        slot = std::make_unique<KSV3_node_list>(name, -1);
    return slot.get();
}

KSV3_gg_data_dependence_node_list* KSV3_basic_g_node::verify_gg_data_dependence_list()
{
    if (!m_gg_dependences)
        m_gg_dependences = std::make_unique<KSV3_gg_data_dependence_node_list>(this);
    return m_gg_dependences.get();
}

KSV3_node_list* KSV3_basic_g_node::verify_h3_list()
{
    return verify(m_h3_list, "h3_list");
}

KSV3_node_list* KSV3_basic_g_node::verify_hr_list()
{
    return verify(m_hr_list, "hr_list");
}

std::int32_t KSV3_basic_g_node::n_active_r() const
{
    return m_hr_list ? m_hr_list->count() : 0;
}

KSV3_node_list* KSV3_basic_g_node::verify_h4_list()
{
    return verify(m_h4_list, "h4_list");
}

KSV3_node_list* KSV3_basic_g_node::verify_pruned_h_list()
{
    return verify(m_pruned_h_list, "pruned_h_list");
}

KSV3_node_list* KSV3_basic_g_node::verify_dormant_h_list()
{
    return verify(m_dormant_h_list, "dormant_h_list");
}

KSV3_node_list* KSV3_basic_g_node::verify_dormant_hr_list()
{
    return verify(m_dormant_hr_list, "dormant_hr_list");
}

KSV3_node_list* KSV3_basic_g_node::verify_dormant_h3_list()
{
    return verify(m_dormant_h3_list, "dormant_h3_list");
}

KSV3_node_list* KSV3_basic_g_node::verify_dormant_h4_list()
{
    return verify(m_dormant_h4_list, "dormant_h4_list");
}

void KSV3_basic_g_node::add_to_checksum(KSV3_checksum_data* checksum) const
{
    checksum->count_node();
}

KSV3_fixed_type KSV3_basic_g_node::fixed_type(bool) const
{
    return KSV3_FT_FREE;
}

void KSV3_basic_g_node::set_compute_accuracy_from_computation(std::int32_t computation_status) noexcept
{
    KSV3_compute_accuracy accuracy = 0;
    switch (computation_status) {
    case 1:
        accuracy = 3;
        break;
    case 2:
        accuracy = 4;
        break;
    case 3:
        accuracy = 2;
        break;
    case 4:
        accuracy = 1;
        break;
    default:
        break;
    }
    set_compute_accuracy(accuracy);
}
