#include "solid/graph/g_node_kinds.h"

#include "solid/geometry/copy_geometry.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/g_node_transforms.h"

namespace {

// A view of the original's geometry, placed as the original is now.
std::unique_ptr<KSV3_geometry> view_of(const KSV3_g_node& original)
{
    auto view = std::make_unique<KSV3_copy_geometry>(original.geometry());
    view->set_transform(original.geometry()->transform());
    return view;
}

} // namespace

KSV3_ag_node::KSV3_ag_node(KSV3_angular_g_node* angular, KSV3_node_list* list) : KSV3_gl_node(angular, list)
{
    angular->set_angular_entry(this);
}

void KSV3_ag_node::erase()
{
    static_cast<KSV3_angular_g_node*>(held_node())->set_angular_entry(nullptr);
    KSV3_gl_node::erase();
}

KSV3_angular_g_node::KSV3_angular_g_node(KSV3_ksv3_globals* globals, KSV3_g_node* original, KSV3_node_list* list)
    : KSV3_g_node(globals, list, view_of(*original)), m_original(original)
{
    become_view_of(*original);
    if (fixed_not_dragged())
        toggle_fix();
    original->add_angular(this);
}

void KSV3_angular_g_node::erase()
{
    // Without an entry the original has already let its views go.
    if (m_entry != nullptr)
        m_original->remove_angular(this);
    KSV3_g_node::erase();
}

KSV3_radial_g_node::KSV3_radial_g_node(KSV3_ksv3_globals* globals, KSV3_g_node* original, KSV3_node_list* list)
    : KSV3_g_node(globals, list, view_of(*original)), m_original(original)
{
    become_view_of(*original);
    original->set_radial_node(this);
}

void KSV3_radial_g_node::erase()
{
    if (m_original->radial_node() == this)
        m_original->set_radial_node(nullptr);
    KSV3_g_node::erase();
}

KSV3_marker_g_node::KSV3_marker_g_node(KSV3_ksv3_globals* globals, KSV3_node_list* list)
    : KSV3_g_node(globals, list, std::make_unique<KSV3_geometry>(globals))
{
    set_geometry_type(no_geometry_type);
}

void KSV3_g_node::become_view_of(KSV3_g_node& original)
{
    m_copy_data = std::make_unique<KSV3_orig_copy_g_node_data>(this, original.copy_data().original());
    if (original.m_move != nullptr) {
        m_move = std::make_unique<KSV3_move_transform>(*original.m_move);
        set_transform_to_move();
    }
    set_depth(original.depth());
    set_depth_from_root(original.depth_from_root());
}

void KSV3_g_node::add_angular(KSV3_angular_g_node* angular)
{
    if (angular->angular_entry() != nullptr && angular->angular_entry()->owner() == m_ag_list.get())
        return;
    if (m_ag_list == nullptr)
        m_ag_list = std::make_unique<KSV3_node_list>("ag_list", -1);
    new KSV3_ag_node(angular, m_ag_list.get());
}

void KSV3_g_node::remove_angular(KSV3_angular_g_node* angular)
{
    KSV3_ag_node* entry = angular->angular_entry();
    if (entry != nullptr && entry->owner() == m_ag_list.get())
        entry->erase();
}

void KSV3_g_node::remove_all_angular()
{
    if (m_ag_list != nullptr)
        m_ag_list->erase_list_members();
}
