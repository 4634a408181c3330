#include "solid/graph/temp_break_sets.h"

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"

namespace {

// The set-breaking flag of the geometry-graph globals.
bool breaking(KSV3_g3_globals* globals)
{
    KSV3_g3_partition_globals* pg = globals != nullptr ? globals->g3_partition_globals() : nullptr;
    return pg != nullptr && pg->independent_set_members();
}

void set_breaking(KSV3_g3_globals* globals, bool on)
{
    if (KSV3_g3_partition_globals* pg = globals != nullptr ? globals->g3_partition_globals() : nullptr)
        pg->set_independent_set_members(on);
}

// The member follows its own transform (while the flag is raised) or its
// set's again (once it is down).
void refresh(KSV3_g_node* member)
{
    if (member->geometry() != nullptr)
        member->geometry()->set_current_transformp_and_rigidity(false);
}

// The member leaves its set's transform, starting from where the set has it.
void break_from(KSV3_g_node* member, const KSV3_set_g_node& set)
{
    refresh(member);
    if (member->geometry() != nullptr && set.geometry() != nullptr)
        member->geometry()->set_transform(set.geometry()->transform());
}

void gather_sets(KSV3_g_node_list* list, std::vector<KSV3_set_g_node*>& sets)
{
    for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
        if (auto* g = dynamic_cast<KSV3_basic_g_node*>(it.cur()))
            if (KSV3_set_g_node* set = g->set_gnode())
                sets.push_back(set);
}

} // namespace

KSV3_temp_break_sets::KSV3_temp_break_sets(KSV3_g3_globals* globals, KSV3_partition* partition,
                                           const std::vector<KSV3_set_g_node*>* sets)
    : m_globals(globals)
{
    set_breaking(m_globals, true);
    std::vector<KSV3_set_g_node*> gathered;
    if (sets != nullptr)
        gathered = *sets;
    else if (partition != nullptr)
        for (KSV3_g_node_list* list : {partition->unknown_list(), partition->resolved_list(),
                                       partition->unresolved_list(), partition->unresolvable_list()})
            gather_sets(list, gathered);
    for (KSV3_set_g_node* set : gathered) {
        if (set == nullptr || !set->solved_as_rigid_body() || set->fixed_not_dragged())
            continue;
        for (KSV3_g_node* member : set->members()) {
            if (member->fixed_not_dragged())
                continue;
            break_from(member, *set);
            m_members.push_back(member);
        }
    }
}

KSV3_temp_break_sets::~KSV3_temp_break_sets()
{
    set_breaking(m_globals, false);
    for (KSV3_g_node* member : m_members)
        refresh(member);
}

KSV3_temp_break_set_rigidity::KSV3_temp_break_set_rigidity(KSV3_g3_globals* globals, KSV3_set_g_node* set,
                                                           KSV3_g_node* member)
    : m_globals(globals), m_set(set), m_member(member)
{
    if (m_set == nullptr || !m_set->solved_as_rigid_body()) {
        m_active = false;
        return;
    }
    m_previous_breaking = breaking(m_globals);
    set_breaking(m_globals, true);
    m_single_member = m_member != nullptr && m_member->set() == m_set;
    if (m_single_member) {
        refresh(m_member);
        return;
    }
    for (KSV3_g_node* each : m_set->members())
        break_from(each, *m_set);
}

KSV3_temp_break_set_rigidity::~KSV3_temp_break_set_rigidity()
{
    if (!m_active)
        return;
    set_breaking(m_globals, false);
    if (m_single_member)
        refresh(m_member);
    else
        for (KSV3_g_node* each : m_set->members())
            refresh(each);
    set_breaking(m_globals, m_previous_breaking);
}

KSV3_temp_apply_rigidity::KSV3_temp_apply_rigidity(const std::vector<KSV3_g_node*>& nodes)
{
    for (KSV3_g_node* node : nodes)
        apply(node);
}

KSV3_temp_apply_rigidity::KSV3_temp_apply_rigidity(KSV3_g_node* first, KSV3_g_node* second, KSV3_g_node* third)
{
    for (KSV3_g_node* node : {first, second, third})
        apply(node);
}

void KSV3_temp_apply_rigidity::apply(KSV3_g_node* node)
{
    if (node == nullptr || node->geometry() == nullptr)
        return;
    m_nodes.push(node);
    node->geometry()->set_current_transformp_and_rigidity(true);
    if (const KSV3_set_g_node* set = node->set(); set != nullptr && set->geometry() != nullptr)
        node->geometry()->set_transform(set->geometry()->transform());
}

KSV3_temp_apply_rigidity::~KSV3_temp_apply_rigidity()
{
    for (KSV3_g_node* node : m_nodes)
        refresh(node);
}
