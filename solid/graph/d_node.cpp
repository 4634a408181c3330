#include "solid/graph/d_node.h"

#include "solid/api/graph_link_nodes.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/h_node.h"
#include "solid/graph/hx_node.h"
#include "solid/graph/lnk_callbacks.h"
#include "solid/graph/motor.h"
#include "solid/solve/partition.h"

#include <algorithm>

KSV3_d_node::KSV3_d_node(KSV3_ksv3_globals* globals, KSV3_node_list* list)
    : KSV3_v_node(globals, list), m_edge(std::make_unique<KSV3_d_node_edge>(this))
{
}

KSV3_d_node::KSV3_d_node(KSV3_ksv3_globals* globals, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                         KSV3_node_list* list, dimension_type type)
    : KSV3_v_node(globals, list), m_type(type), m_edge(std::make_unique<KSV3_d_node_edge>(this))
{
    init_d_node(first, second);
}

KSV3_d_node::KSV3_d_node(KSV3_ksv3_globals* globals, const KSV3_internal_dimension& internal, KSV3_basic_g_node* first,
                         KSV3_basic_g_node* second, KSV3_node_list* list)
    : KSV3_v_node(globals, list), m_type(internal.type()), m_edge(std::make_unique<KSV3_d_node_edge>(this))
{
    std::unique_ptr<KSV3_internal_dimension> own(internal.copy());
    set_dimension_data(KSV3_dimension_data_ptr(new KSV3_dimension_data(std::move(own))));
    init_d_node(first, second);
}

void KSV3_d_node::init_d_node(KSV3_basic_g_node* first, KSV3_basic_g_node* second)
{
    create_h_nodes(first, second);
    // The solver's own nodes go behind the host's.
    const KSV3_dimension_data* data = dimension_data();
    const bool own = imported() ? imported_system()
                                : data == nullptr || (data->internal() != nullptr && !data->internal()->persistent());
    if (own)
        move_to_tail();
    if (KSV3_partition* owner_partition = partition()) {
        owner_partition->bond_activated();
        m_bond_activity = 0;
    }
}

KSV3_d_node::~KSV3_d_node() = default;

void KSV3_d_node::initialise()
{
    KSV3_v_node::initialise();
    m_dir_distance = nullptr;
    if (m_end != nullptr) {
        activate();
        m_end->initialise();
        m_end->other()->initialise();
    }
    m_control &= ~(lnk_redundant_bit | occ_by_ert_bit | redundant_for_numerics_bit);
    m_done = 0;
    m_effective_depth.clear();
    m_redundant_reason = 0;
    // A root the host gave inconsistently is not an error: the node and its
    // ends are marked not resolvable and solving goes on.
    if (KSV3_dimension_data* data = dimension_data(); data != nullptr && !a_provisional_bond() &&
                                                      !data->sroot().specified_consistent()) {
        set_worse_status(KSV3_NS_NOT_RESOLVABLE);
        for (KSV3_basic_g_node* end : {bgact(), bgoth()})
            if (end != nullptr)
                end->set_worse_status(KSV3_NS_NOT_RESOLVABLE);
    }
    set_circle_root();
    set_n_constraints();
}

bool KSV3_d_node::coincident() const
{
    return (m_type == COINCIDENT || has(m_attributes, coincident_concentric_bit)) && !minimum() && !lnk_minimum();
}

bool KSV3_d_node::concentric() const
{
    return (m_type == CONCENTRIC || has(m_attributes, coincident_concentric_bit)) && !minimum() && !lnk_minimum();
}

void KSV3_d_node::set_end_alias_codes(std::uint8_t end_a_code, std::uint8_t end_o_code) noexcept
{
    m_attributes = (m_attributes & 0xffffu) | (std::uint32_t{end_a_code} << 16) | (std::uint32_t{end_o_code} << 24);
}

namespace {

KSV3_alias_type alias_of_code(std::uint8_t code) noexcept
{
    switch (code) {
    case 0:
        return static_cast<KSV3_alias_type>(1);
    case 1:
        return static_cast<KSV3_alias_type>(2);
    case 4:
        return static_cast<KSV3_alias_type>(3);
    case 8:
        return static_cast<KSV3_alias_type>(0);
    case 16:
        return static_cast<KSV3_alias_type>(4);
    default:
        return static_cast<KSV3_alias_type>(5);
    }
}

// One-bit type masks of circle, torus, cone and spin surfaces.
constexpr std::uint32_t circle_like_mask = (1u << 2) | (1u << 13) | (1u << 14) | (1u << 15);

} // namespace

KSV3_alias_type KSV3_d_node::to_alias_type(const KSV3_basic_g_node* g) const
{
    if (m_end == nullptr || g == nullptr)
        return static_cast<KSV3_alias_type>(5);
    if (g == bgact() || g == bgorig_a())
        return alias_of_code(end_a_alias_code());
    if (g == bgoth() || g == bgorig_o())
        return alias_of_code(end_o_alias_code());
    return static_cast<KSV3_alias_type>(5);
}

KSV3_alias_type KSV3_d_node::to_moved_alias_type(const KSV3_basic_g_node* g) const
{
    if (g->a_point() || g->a_line() || g->a_plane() || g->a_cylinder() || g->a_sphere())
        return static_cast<KSV3_alias_type>(1);
    return to_alias_type(g);
}

bool KSV3_d_node::to_circumference(const KSV3_basic_g_node* g) const
{
    if (m_end == nullptr)
        return false;
    return ((g == bgact() || g == bgorig_a()) && end_a_alias_code() == 2) ||
           ((g == bgoth() || g == bgorig_o()) && end_o_alias_code() == 2);
}

bool KSV3_d_node::to_plane(const KSV3_basic_g_node* g) const
{
    if (m_end == nullptr || !g->has_a_plane(false))
        return false;
    return ((g == bgact() || g == bgorig_a()) && end_a_alias_code() == 1) ||
           ((g == bgoth() || g == bgorig_o()) && end_o_alias_code() == 1);
}

KSV3_compute_accuracy KSV3_d_node::worst_support(const KSV3_h_node* bond, KSV3_compute_accuracy accuracy) const
{
    const KSV3_basic_g_node* far = bond->other()->geometry_node();
    return far != nullptr ? std::min(accuracy, far->compute_accuracy()) : accuracy;
}

void KSV3_d_node::supporting_g_nodes(KSV3_basic_g_node_stack& nodes) const
{
    if (KSV3_basic_g_node* third = third_node())
        nodes.push(third);
    if (m_end == nullptr)
        return;
    nodes.push(bgact());
    nodes.push(bgoth());
}

bool KSV3_d_node::splitting_equivalence() const
{
    const KSV3_basic_g_node* a = bgact();
    const KSV3_basic_g_node* o = bgoth();
    if (m_type == DEPENDENCE || a == nullptr || o == nullptr)
        return false;
    for (const KSV3_basic_g_node* end : {a, o})
        if ((end->type_bp() & circle_like_mask) != 0 || end->type() == 13 || end->type() == 21 || end->type() == 22)
            return false;
    return same_centre();
}

bool KSV3_d_node::moved() const
{
    return m_end != nullptr && (bgact() != bgorig_a() || bgoth() != bgorig_o());
}

bool KSV3_d_node::one_end_external() const
{
    return m_end == nullptr || !(bgorig_a()->system(false) && bgorig_o()->system(false));
}

bool KSV3_d_node::original_ends_between_not_free() const
{
    if (m_third != nullptr && m_third->geometry_node() != nullptr && m_third->geometry_node()->fixed_type(false) < 3)
        return false;
    if (bgoth() == nullptr)
        return false;
    const auto not_free = [](const KSV3_basic_g_node* g) {
        const std::int32_t fixed = g->fixed_type(false);
        return fixed > 2 && fixed != 8;
    };
    return not_free(bgorig_a()) && not_free(bgorig_o());
}

bool KSV3_d_node::second_visit(const KSV3_flag& visit)
{
    const bool before = flag(visit);
    if (before)
        reset_flag(visit);
    else
        set_flag(visit);
    return before;
}

bool KSV3_d_node::constraint() const
{
    if (minimum() || lnk_minimum())
        return false;
    switch (m_type) {
    case CONCENTRIC:
    case PARALLEL:
    case PERPENDICULAR:
    case COINCIDENT:
    case TANGENT:
    case EQUAL_RADIUS:
    case MIDPOINT:
    case PATTERNED:
    case EQUAL_PARAMETER:
    case EQUAL_DIRECTION:
    case EQUAL_CURVATURE:
    case EQUAL_FIRST_DERIVATIVE:
    case EQUAL_SECOND_DERIVATIVE:
    case SYMMETRIC:
    case COINCIDENT_AROUND_SPINE:
    case COINCIDENT_WITH_SPINE:
    case EQUAL_RELATIVE_TRANSFORM:
    case EQUAL_CURVATURE_VECTOR:
    case SURFACE_NORMAL:
    case PROVISIONAL_62:
    case INTERSECT:
    case COPLANAR:
    case SYMMETRY:
    case AXIS_SYMMETRY:
    case MIDSTAR_END:
    case MIDSTAR_CEN:
    case SPLINE_CP_COI:
    case EQUAL_RELATIVE_TRANSFORM_END:
    case EQUAL_RELATIVE_TRANSFORM_CEN:
    case PATTERN_END:
    case PATTERN_CEN:
    case RIGIDITY:
    case EQUAL_CURVATURE_DIRECTION:
    case ARRAY_PATTERN_CEN:
    case ARRAY_PATTERN_END:
        return true;
    default:
        // The two angular constraint codes without names of their own.
        return m_type == 129 || m_type == 130;
    }
}

bool KSV3_d_node::equivalent_to_type(dimension_type type) const noexcept
{
    return same_type(type) || (m_type == TANGENT && (type == INTERSECT || type == DISTANCE)) ||
           (m_type == DISTANCE && type == TANGENT);
}

bool KSV3_d_node::effective_coi() const
{
    const KSV3_basic_g_node* a = bgact();
    const KSV3_basic_g_node* o = bgoth();
    if (m_type != COINCIDENT || a == nullptr || o == nullptr)
        return false;
    const auto pair = [a, o](std::int32_t first, std::int32_t second) {
        return (a->type() == first && o->type() == second) || (a->type() == second && o->type() == first);
    };
    return pair(KSV3_GT_LINE, KSV3_GT_CIRCLE) || pair(KSV3_GT_LINE, KSV3_GT_SPHERE) ||
           pair(KSV3_GT_PLANE, KSV3_GT_CYLINDER) || pair(KSV3_GT_PLANE, KSV3_GT_SPHERE) ||
           pair(KSV3_GT_CYLINDER, KSV3_GT_SPHERE);
}

bool KSV3_d_node::circle_circle_coi() const
{
    const KSV3_basic_g_node* a = bgact();
    const KSV3_basic_g_node* o = bgoth();
    return m_type == COINCIDENT && a != nullptr && o != nullptr && a->a_circle() && o->a_circle();
}

bool KSV3_d_node::equivalent_circle_circle_coi() const
{
    const auto circular = [](const KSV3_basic_g_node* g) {
        return g != nullptr && (g->a_circle() || g->a_torus() || g->a_cone() || g->a_spin_surface());
    };
    return m_type == COINCIDENT && circular(bgact()) && circular(bgoth());
}

bool KSV3_d_node::cone_cone_coincident() const
{
    return identity() && bgact() != nullptr && bgact()->a_cone();
}

bool KSV3_d_node::distanced_for_vkt() const
{
    const KSV3_basic_g_node* a = bgact();
    const KSV3_basic_g_node* o = bgoth();
    return a != nullptr && o != nullptr && a->a_plane() && o->a_plane() && (identity() || m_type == DISTANCE);
}

bool KSV3_d_node::between_fixed(bool undragged) const
{
    if (m_third != nullptr && m_third->geometry_node() != nullptr && m_third->geometry_node()->fixed_type(false) < 3)
        return false;
    const KSV3_basic_g_node* a = bgact();
    const KSV3_basic_g_node* o = bgoth();
    if (a == nullptr || o == nullptr || a->p_fixed() || o->p_fixed())
        return false;
    if (undragged)
        return a->fixed_not_dragged() && o->fixed_not_dragged();
    return a->lc_fixed() && o->lc_fixed();
}

bool KSV3_d_node::between_eff_fixed() const
{
    const KSV3_basic_g_node* a = bgact();
    const KSV3_basic_g_node* o = bgoth();
    return o != nullptr && a != nullptr && (a->effectively_fixed() || o->effectively_fixed());
}

void KSV3_d_node::set_n_constraints()
{
    m_counts.reset();
}

std::int32_t KSV3_d_node::enquire_n_constraints()
{
    switch (m_type) {
    case EQUAL_PARAMETER:
    case DERIV1_LEN:
    case CURVATURE:
        return 1;
    case DERIVATIVE1:
    case DERIVATIVE2:
        return 3;
    case DERIV1_DIR:
        return 2;
    default:
        // Other types count through the node's dimension data.
        return 0;
    }
}

bool KSV3_d_node::am_i(std::int32_t kind) const
{
    switch (kind) {
    case KSV3_BOND_SAME_CENTRE:
        return same_centre();
    case KSV3_BOND_PARALLEL:
        return m_type == PARALLEL;
    case KSV3_BOND_SAME_CENTRE_SIMPLE: {
        if (identity())
            return true;
        const KSV3_basic_g_node* a = bgact();
        if (a == nullptr || !same_centre())
            return false;
        switch (a->type()) {
        case KSV3_GT_POINT:
        case KSV3_GT_LINE:
        case KSV3_GT_PLANE:
        case KSV3_GT_CYLINDER:
        case KSV3_GT_SPHERE:
            return true;
        default:
            return false;
        }
    }
    case KSV3_BOND_IDENTITY_OR_SPINE:
        return identity() || m_type == COINCIDENT_WITH_SPINE;
    default:
        return kind <= 8 && identity();
    }
}

std::int32_t KSV3_d_node::get_assoc_g_nodes(std::int32_t n, KSV3_basic_g_node** nodes) const
{
    KSV3_basic_g_node* found[3] = {};
    std::int32_t count = 0;
    if (m_end != nullptr) {
        found[count++] = m_end->original_geometry_node();
        found[count++] = m_end->other()->original_geometry_node();
    }
    if (m_third != nullptr)
        found[count++] = m_third->geometry_node();
    for (std::int32_t i = 0; nodes != nullptr && i < count && i < n; ++i)
        nodes[i] = found[i];
    return count;
}

void KSV3_d_node::create_h_nodes(KSV3_basic_g_node* first, KSV3_basic_g_node* second)
{
    m_end = new KSV3_h_node(this, first);
    auto* other = new KSV3_h_node(this, second);
    m_end->set_other(other);
    other->set_other(m_end);
}

void KSV3_d_node::count_out_bond()
{
    if (m_bond_activity != 0 || no_progress_bond())
        return;
    m_bond_activity = 1;
    if (KSV3_partition* owner_partition = partition())
        owner_partition->bond_deactivated();
}

void KSV3_d_node::count_in_bond()
{
    if (m_bond_activity == 0 || no_progress_bond())
        return;
    m_bond_activity = 0;
    if (KSV3_partition* owner_partition = partition())
        owner_partition->bond_activated();
}

void KSV3_d_node::set_no_progress_bond(bool flag, bool deactivate)
{
    m_control = flag ? m_control | no_progress_bond_bit : m_control & ~no_progress_bond_bit;
    if (!deactivate || m_bond_activity == 1)
        return;
    m_bond_activity = 1;
    if (KSV3_partition* owner_partition = partition())
        owner_partition->bond_deactivated();
}

void KSV3_d_node::update_for_reset_bond_count()
{
    const KSV3_node_status s = status();
    if (s == KSV3_NS_RESOLVED || (s >= KSV3_NS_NOT_CONSISTENT_OTHER && s <= KSV3_NS_NOT_SOLVED))
        return;
    // Counted once: a node already counted in stays as it is.
    if (m_bond_activity == 0)
        return;
    m_bond_activity = 0;
    if (KSV3_partition* owner_partition = partition())
        owner_partition->bond_activated();
}

void KSV3_d_node::set_not_changed()
{
    if (status() > KSV3_NS_NOT_CHANGED)
        set_status(KSV3_NS_NOT_CHANGED);
}

void KSV3_d_node::toggle_with_inter()
{
    if (m_motor != nullptr)
        m_motor->value().toggle_with_inter(globals());
    toggle_status(KSV3_UNDO_TO_PREVIOUS);
    reset_aborted_status();
}

void KSV3_d_node::toggle_with_start()
{
    if (m_motor != nullptr)
        m_motor->value().toggle_with_start(globals());
    reset_aborted_status();
}

void KSV3_d_node::set_worse_output_status(KSV3_d_node_status status, KSV3_status_dependent_bond*)
{
    KSV3_v_node::set_worse_output_status(status, nullptr);
    if (m_end == nullptr)
        return;
    m_end->geometry_node()->set_worse_output_status(status);
    m_end->other()->geometry_node()->set_worse_output_status(status);
}

void KSV3_d_node::zero()
{
    KSV3_node::zero(globals());
    if (m_end == nullptr)
        return;
    m_end->zero(globals());
    m_end->other()->zero(globals());
}

void KSV3_d_node::make_active()
{
    activate();
}

void KSV3_d_node::make_active_redundant()
{
    if (m_end == nullptr)
        return;
    m_end->make_redundant();
    m_end->other()->make_redundant();
}

void KSV3_d_node::make_passive()
{
    if (m_end == nullptr)
        return;
    m_end->passify();
    m_end->other()->passify();
}

void KSV3_d_node::make_readout()
{
    passify();
    KSV3_v_node::make_readout();
}

bool KSV3_d_node::not_active() const noexcept
{
    return m_end != nullptr && m_end->state() != KSV3_h_node::active && m_end->other()->state() != KSV3_h_node::active;
}

bool KSV3_d_node::pruned() const
{
    return m_end != nullptr && m_end->state() == KSV3_h_node::removed;
}

bool KSV3_d_node::make_redundant(std::int32_t reason)
{
    return make_redundant_without_ladder(reason);
}

bool KSV3_d_node::make_redundant_without_ladder(std::int32_t reason)
{
    if (m_end == nullptr || pruned() || not_active())
        return false;
    m_redundant_reason = reason;
    make_active_redundant();
    count_out_bond();
    return true;
}

void KSV3_d_node::make_non_redundant()
{
    if (m_end == nullptr || pruned() || m_end->state() == KSV3_h_node::active ||
        m_end->other()->state() == KSV3_h_node::active)
        return;
    make_active();
    if (status() == KSV3_NS_RESOLVED)
        set_status(KSV3_NS_UNRESOLVED);
    count_in_bond();
}

void KSV3_d_node::prune(KSV3_node_status status)
{
    if (!pruned())
        prune_without_ladder(status);
}

void KSV3_d_node::prune_without_ladder(KSV3_node_status status)
{
    if (m_end != nullptr) {
        m_end->remove_from_graph();
        m_end->other()->remove_from_graph();
    }
    count_out_bond();
    set_status(status);
}

void KSV3_d_node::restore()
{
    if (!pruned())
        return;
    reveal();
    m_duplicate = false;
}

void KSV3_d_node::reveal()
{
    if (m_end == nullptr)
        return;
    m_end->restore_to_graph();
    m_end->other()->restore_to_graph();
}

bool KSV3_d_node::on_dormant_list() const
{
    KSV3_partition* owner_partition = partition();
    return owner_partition != nullptr && owner() == owner_partition->dormant_d_list();
}

void KSV3_d_node::make_dormant()
{
    KSV3_partition* owner_partition = partition();
    if (owner_partition == nullptr || on_dormant_list())
        return;
    if (m_end != nullptr) {
        m_end->make_dormant();
        m_end->other()->make_dormant();
    }
    move_to_list(owner_partition->dormant_d_list());
    if (m_third != nullptr)
        m_third->move_to_list(m_third->geometry_node()->verify_dormant_h3_list());
}

void KSV3_d_node::make_non_dormant()
{
    if (!on_dormant_list())
        return;
    if (m_end != nullptr) {
        m_end->make_non_dormant();
        m_end->other()->make_non_dormant();
    }
    move_to_list(partition()->dimension_list());
    if (m_third != nullptr)
        m_third->move_to_list(m_third->geometry_node()->verify_h3_list());
}

void KSV3_d_node::erase()
{
    count_out_bond();
    // A copy reports nothing: its data is its original's, which may be gone.
    const KSV3_dimension_data* data = a_copy_d_node() ? nullptr : dimension_data();
    if (data != nullptr && !system(true) && !minimum() && data->external() != nullptr && data->frustum() != nullptr)
        data->frustum()->erased_node(KSV3_D_NODE, this, data->external());
    // Its graph node reads the ends, so it goes first.
    if (m_graph_node != nullptr)
        m_graph_node->erase();
    if (m_end != nullptr) {
        // The other link may have gone before: erasing a link clears its partner.
        if (KSV3_h_node* other = m_end->other())
            other->erase();
        m_end->erase();
        m_end = nullptr;
    }
    if (const KSV3_lnk_callbacks* callbacks = globals()->lnk_callbacks())
        callbacks->erase_d(this);
    erase_h3_node();
    KSV3_v_node::erase();
}

bool KSV3_d_node::a_provisional_bond() const noexcept
{
    return m_type == MIDPOINT || m_type == PATTERNED || m_type == SYMMETRIC || m_type == EQUAL_RELATIVE_TRANSFORM ||
           m_type == PROVISIONAL_62;
}

KSV3_h_node* KSV3_d_node::end_o() const noexcept
{
    return m_end != nullptr ? m_end->other() : nullptr;
}

KSV3_basic_g_node* KSV3_d_node::bgact() const noexcept
{
    return m_end != nullptr ? m_end->geometry_node() : nullptr;
}

KSV3_basic_g_node* KSV3_d_node::bgoth() const noexcept
{
    return m_end != nullptr ? m_end->other()->geometry_node() : nullptr;
}

KSV3_basic_g_node* KSV3_d_node::bgorig_a() const noexcept
{
    return m_end != nullptr ? m_end->original_geometry_node() : nullptr;
}

KSV3_basic_g_node* KSV3_d_node::bgorig_o() const noexcept
{
    return m_end != nullptr ? m_end->other()->original_geometry_node() : nullptr;
}

KSV3_h_node* KSV3_d_node::other_h(const KSV3_basic_g_node* geometry) const noexcept
{
    if (m_end == nullptr)
        return nullptr;
    if (m_end->original_geometry_node() == geometry)
        return m_end->other();
    if (m_end->other()->original_geometry_node() == geometry)
        return m_end;
    return nullptr;
}

bool KSV3_d_node::both(std::int32_t state) const noexcept
{
    return m_end != nullptr && m_end->state() == state && m_end->other()->state() == state;
}

bool KSV3_d_node::active_active() const noexcept
{
    return both(KSV3_h_node::active);
}

bool KSV3_d_node::active_redundant() const noexcept
{
    return both(KSV3_h_node::redundant);
}

bool KSV3_d_node::dormant() const
{
    return both(KSV3_h_node::dormant);
}

bool KSV3_d_node::double_passive() const noexcept
{
    return both(KSV3_h_node::passive);
}

void KSV3_d_node::activate()
{
    if (m_end == nullptr)
        return;
    m_end->activate();
    m_end->other()->activate();
}

void KSV3_d_node::create_h3_node(KSV3_basic_g_node* geometry)
{
    erase_h3_node();
    m_third = new KSV3_hx_node(this, geometry);
}

void KSV3_d_node::erase_h3_node()
{
    if (m_third == nullptr)
        return;
    m_third->erase();
    m_third = nullptr;
}

KSV3_basic_g_node* KSV3_d_node::third_node() const noexcept
{
    return m_third != nullptr ? m_third->geometry_node() : nullptr;
}

KSV3_g_node* KSV3_d_node::angle_axis() const
{
    const KSV3_dimension_data* data = dimension_data();
    return data != nullptr ? data->angle_axis() : nullptr;
}
