#include "solid/graph/v_node.h"

#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/node_flags.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/current_solver_stage.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/status_dependent_bond.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

KSV3_v_node::KSV3_v_node(KSV3_ksv3_globals* globals, KSV3_node_list* list)
    : KSV3_node(list), KSV3_GLOBALS_ACCESSOR(globals), m_io_serial(globals->next_output_number()),
      m_creation_number(globals->ksv_partition_globals()->next_creation_number()),
      m_function_of_ambiguous_decision(globals->ksv3_partition_globals()->unambiguous_decision_watermark())
{
    set_globals_from_partition();
}

KSV3_v_node::~KSV3_v_node() = default;

void KSV3_v_node::erase()
{
    // The lists' destructors erase their members, and each member its half
    // in the other node, so no list elsewhere keeps a pointer to this node.
    m_bonds.reset();
    m_dependees.reset();
    m_replacements.reset();
    m_replaces.reset();
    m_implies.reset();
    m_implied_by.reset();
    m_text_label.set(nullptr);
    KSV3_node::erase();
}

void KSV3_v_node::clean_up()
{
    m_bonds.reset();
    m_replacements.reset();
    m_replaces.reset();
    m_implies.reset();
    m_implied_by.reset();
}

KSV3_partition* KSV3_v_node::partition() const
{
    return KSV3_owning_partition(owner());
}

void KSV3_v_node::set_globals_from_partition()
{
    KSV3_partition* owner_partition = partition();
    if (owner_partition == nullptr)
        return;
    KSV3_GLOBALS_ACCESSOR::operator=(KSV3_GLOBALS_ACCESSOR(owner_partition->globals()));
    if (m_dimension_data)
        m_dimension_data->set_globals(owner_partition->globals());
}

void KSV3_v_node::set_dimension_data(const KSV3_dimension_data_ptr& data)
{
    m_dimension_data = data;
    if (m_dimension_data)
        m_dimension_data->set_globals(globals());
}

void KSV3_v_node::set_external_pointer(void* application, KSV3_base_frustum* frustum) noexcept
{
    m_application = application;
    m_frustum = frustum;
    KSV3_dimension_data* data = dimension_data();
    if (data != nullptr && data->external() != nullptr)
        data->set_external(application, frustum);
}

void* KSV3_v_node::application_pointer() const
{
    const KSV3_dimension_data* data = dimension_data();
    return data != nullptr ? data->external() : m_application;
}

bool KSV3_v_node::external() const
{
    return application_pointer() != nullptr;
}

bool KSV3_v_node::user() const
{
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr)
        return m_application != nullptr;
    return data->external() != nullptr && data->internal() == nullptr;
}

bool KSV3_v_node::system(bool check_imported) const
{
    if (check_imported && imported())
        return imported_system();
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr)
        return m_application == nullptr;
    return data->internal() != nullptr && !data->internal()->persistent();
}

void KSV3_v_node::apply_output_status(KSV3_undo_mode mode)
{
    if (system(true))
        return;
    KSV3_d_node_status old_status = KSV3_D_UNKNOWN;
    if (mode == KSV3_UNDO_TO_INITIAL)
        old_status = m_previous_output_status;
    else if (mode == KSV3_UNDO_TO_PREVIOUS)
        old_status = m_intermediate_output_status;
    const KSV3_status_version version = globals()->user_settings()->version_number();
    const KSV3_d_node_status old_for_host = KSV3_host_d_node_status(old_status, version);
    const KSV3_d_node_status new_for_host = KSV3_host_d_node_status(m_output_status, version);
    if (const KSV3_dimension_data* data = dimension_data())
        data->report_status(old_for_host, new_for_host);
    else if (m_frustum != nullptr)
        m_frustum->d_status(old_for_host, new_for_host, m_application);
}

void KSV3_v_node::do_move_to_list(KSV3_node_list* list, KSV3_node* position)
{
    KSV3_node::do_move_to_list(list, position);
    set_globals_from_partition();
}

void KSV3_v_node::initialise()
{
    if (globals()->undo_recording()) {
        m_previous_output_status = m_output_status;
        m_intermediate_output_status = m_output_status;
    }
    unresolve();
    m_ignore = false;
}

void KSV3_v_node::unresolve()
{
    for (KSV3_node_status& status : m_status)
        status = KSV3_NS_UNRESOLVED;
    m_numeric_v = nullptr;
}

int KSV3_v_node::slot_of(KSV3_at_status at) noexcept
{
    switch (at) {
    case KSV3_AT_STATUS_3:
        return jiggled_slot;
    case KSV3_AT_STATUS_4:
        return jiggled_dimension_slot;
    default:
        return normal_slot;
    }
}

int KSV3_v_node::status_slot() const noexcept
{
    return slot_of(globals()->apply_transforms());
}

void KSV3_v_node::set_status(KSV3_node_status status)
{
    m_status[status_slot()] = status;
    const bool unresolvable =
        status == KSV3_NS_NOT_RESOLVABLE || status == KSV3_NS_UNSOLVABLE_A || status == KSV3_NS_UNSOLVABLE_B;
    if (!unresolvable)
        return;
    KSV3_partition* owner_partition = partition();
    if (owner_partition != nullptr && owner_partition->in_preprocessing())
        owner_partition->found_overdefined();
}

void KSV3_v_node::set_worse_status(KSV3_node_status status)
{
    if (status < this->status())
        set_status(status);
}

void KSV3_v_node::reset_status()
{
    if (resolved())
        set_status(KSV3_NS_RESOLVED);
}

void KSV3_v_node::copy_normal_status_to_jiggled() noexcept
{
    m_status[jiggled_slot] = m_status[normal_slot];
    m_status[jiggled_dimension_slot] = m_status[normal_slot];
}

void KSV3_v_node::use_this_status(KSV3_at_status at) noexcept
{
    const KSV3_node_status held = m_status[slot_of(at)];
    if (held < m_status[normal_slot])
        m_status[normal_slot] = held;
}

void KSV3_v_node::reset_for_compute()
{
    reset_status();
    if (m_aborted_status == 0 || m_aborted_status == 1)
        return;
    const KSV3_partition* owner_partition = partition();
    const KSV3_i_current_solver_stage* stage = owner_partition != nullptr ? owner_partition->solver_stage() : nullptr;
    const bool computing = stage != nullptr && (stage->current() == KSV3_i_current_solver_stage::compute ||
                                                stage->current() == KSV3_i_current_solver_stage::status_compute);
    if (!computing)
        m_aborted_status = 0;
}

KSV3_d_node_status KSV3_v_node::node_to_d_node_status(KSV3_node_status status) const
{
    return KSV3_node_to_d_node_status(status, globals()->user_settings()->version_number());
}

void KSV3_v_node::set_worse_output_status(KSV3_d_node_status d, KSV3_status_dependent_bond*)
{
    if (d_node_status_rank(d) < d_node_status_rank(m_output_status))
        set_output_status(d);
    // Statuses that only describe where the node sits are not passed on.
    if (d == KSV3_D_UNKNOWN || d == KSV3_D_BETWEEN_SET_MEMBERS || d == KSV3_D_BETWEEN_FIXED)
        return;
    if (d_node_status_rank(d) >= d_node_status_rank(m_propagated_output_status))
        return;
    m_propagated_output_status = d;
    if (!m_bonds)
        return;
    for (KSV3_node_iter it(m_bonds.get()); it.cur() != nullptr; it.next()) {
        auto* bond = static_cast<KSV3_status_dependent_bond*>(it.cur());
        bond->node()->set_worse_output_status(d, bond);
    }
}

void KSV3_v_node::set_status_for_lnk(KSV3_node_status s, KSV3_v_node_stack& visited)
{
    if (visited.contains(this))
        return;
    visited.push(this);
    set_worse_status(s);
    if (!m_bonds)
        return;
    for (KSV3_node_iter it(m_bonds.get()); it.cur() != nullptr; it.next())
        static_cast<KSV3_status_dependent_bond*>(it.cur())->node()->set_status_for_lnk(s, visited);
}

namespace {

// The over-defined bit a failing node contributes, 0 when it is not failing.
std::int32_t overdefined_bit(KSV3_v_node* node)
{
    const KSV3_node_status status = node->status();
    if (status != KSV3_NS_UNRESOLVED && status != KSV3_NS_NOT_RESOLVABLE && status != KSV3_NS_OVER_DEFINED)
        return 0;
    const KSV3_d_node* d = node->dnode();
    if (d != nullptr && d->parallel())
        return 2;
    if (d != nullptr && d->perpendicular())
        return 4;
    return 1;
}

} // namespace

std::int32_t KSV3_v_node::partial_overdefined_status()
{
    if (m_output_status != KSV3_D_OVER_DEFINED)
        return 0;
    std::int32_t bits = overdefined_bit(this);
    if (!m_dependees)
        return bits;
    for (KSV3_node_iter it(m_dependees.get()); it.cur() != nullptr; it.next()) {
        const KSV3_status_dependent_bond* bond = static_cast<KSV3_dependee*>(it.cur())->bond();
        if (bond == nullptr || bond->flag() == 0)
            continue;
        auto* owner = static_cast<KSV3_status_dependent_bond_list*>(bond->owner())->owner_node();
        if (owner->a_d_node())
            bits |= overdefined_bit(owner);
    }
    return bits;
}

void KSV3_v_node::toggle_status(KSV3_undo_mode mode)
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

KSV3_implication_list* KSV3_v_node::implies_list(KSV3_implication_list_type type)
{
    const bool implies = type == KSV3_IMPLICATION_IMPLIES;
    std::unique_ptr<KSV3_implication_list>& list = implies ? m_implies : m_replacements;
    if (!list)
        list = std::make_unique<KSV3_implication_list>(implies ? "implies" : "replacements", this, type);
    return list.get();
}

KSV3_implication_list* KSV3_v_node::implied_by_list(KSV3_implication_list_type type)
{
    const bool implies = type == KSV3_IMPLICATION_IMPLIES;
    std::unique_ptr<KSV3_implication_list>& list = implies ? m_implied_by : m_replaces;
    if (!list)
        list = std::make_unique<KSV3_implication_list>(implies ? "implied_by" : "replaces", this, type);
    return list.get();
}

void KSV3_v_node::contact_replaced_by(KSV3_v_node* node)
{
    if (node == nullptr)
        return;
    if (KSV3_d_node* dimension = node->dnode())
        dimension->set_contact();
    replacement_for_lnk(node);
}

void KSV3_v_node::contact_replaced_by(const KSV3_v_node_stack& nodes)
{
    for (std::int32_t i = 0; i < nodes.size() && nodes[i] != nullptr; ++i)
        contact_replaced_by(nodes[i]);
}

void KSV3_v_node::replaces_for_lnk(const KSV3_v_node_stack& nodes)
{
    for (std::int32_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] != nullptr)
            nodes[i]->replacement_for_lnk(this);
}

bool KSV3_v_node::implied_by_equation()
{
    if (!m_implied_by || m_implied_by->count() != 2)
        return false;
    bool equation = false;
    bool variable = false;
    for (KSV3_node_iter it(m_implied_by.get()); it.cur() != nullptr; it.next()) {
        KSV3_v_node* node = static_cast<KSV3_implication_node*>(it.cur())->node();
        equation = equation || node->an_e_node();
        variable = variable || node->a_variable();
    }
    return equation && variable;
}

void KSV3_v_node::gather_replacement_bonds(KSV3_v_node_stack& out, bool follow_all)
{
    gather(true, out, follow_all);
}

void KSV3_v_node::gather_replaces_bonds(KSV3_v_node_stack& out, bool follow_all)
{
    gather(false, out, follow_all);
}

void KSV3_v_node::gather(bool forward, KSV3_v_node_stack& out, bool follow_all)
{
    const std::int32_t first = out.size();
    KSV3_auto_flag visited(globals());
    set_flag(visited);
    gather_from(this, forward, visited, out, follow_all);
    // Releasing the bit does not clear it on the nodes, so clear it here.
    reset_flag(visited);
    for (std::int32_t i = 0; i < out.size() - first; ++i)
        out[i]->reset_flag(visited);
}

void KSV3_v_node::gather_from(KSV3_v_node* node, bool forward, const KSV3_flag& visited, KSV3_v_node_stack& out,
                              bool follow_all)
{
    const KSV3_implication_list* list = forward ? node->m_replacements.get() : node->m_replaces.get();
    if (list == nullptr)
        return;
    for (KSV3_node_iter it(list); it.cur() != nullptr; it.next()) {
        KSV3_v_node* named = static_cast<KSV3_implication_node*>(it.cur())->node();
        if (named->flag(visited))
            continue;
        named->set_flag(visited);
        out.push(named);
        KSV3_d_node* d = named->dnode();
        const bool chain = d != nullptr && (d->type() == COINCIDENT || d->type() == CONCENTRIC);
        if (!follow_all || chain)
            gather_from(named, forward, visited, out, follow_all);
    }
}

void KSV3_v_node::will_imply_status_of(KSV3_v_node* node, std::int32_t flag)
{
    if (!m_bonds)
        m_bonds = std::make_unique<KSV3_status_dependent_bond_list>(this);
    m_bonds->add(node, flag);
}

void KSV3_v_node::will_imply_status_of(const KSV3_v_node_stack& nodes)
{
    for (std::int32_t i = 0; i < nodes.size() && nodes[i] != nullptr; ++i)
        will_imply_status_of(nodes[i], 0);
}

void KSV3_v_node::will_imply_status_of(KSV3_status_dependent_bond_list* list)
{
    if (list == nullptr || list->empty())
        return;
    if (!m_bonds)
        m_bonds = std::make_unique<KSV3_status_dependent_bond_list>(this);
    m_bonds->merge(list);
}

void KSV3_v_node::status_implied_by(const KSV3_v_node_stack& nodes)
{
    for (std::int32_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] != nullptr)
            nodes[i]->will_imply_status_of(this, 0);
}

void KSV3_v_node::status_implied_by(const KSV3_status_dependent_bond_list* list)
{
    if (list == nullptr)
        return;
    for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
        static_cast<KSV3_status_dependent_bond*>(it.cur())->node()->will_imply_status_of(this, 0);
}

KSV3_dependee* KSV3_v_node::add_dependee(KSV3_status_dependent_bond* bond)
{
    if (!m_dependees)
        m_dependees = std::make_unique<KSV3_dependee_list>(this);
    return new KSV3_dependee(m_dependees.get(), bond);
}
