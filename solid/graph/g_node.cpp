#include "solid/graph/g_node.h"

#include "solid/geometry/copy_geometry.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/geometry_type_tables.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node_transforms.h"
#include "solid/graph/gi_node.h"
#include "solid/graph/h_node.h"
#include "solid/index/s_index_data.h"
#include "solid/numerical/fixed_parallel_node.h"
#include "solid/preprocess/split_data.h"
#include "solid/splines/assoc_spline_node.h"
#include "solid/splines/spline_g_node_data.h"
#include "solid/resolve/res_bias_comp.h"

KSV3_g_node::KSV3_g_node(KSV3_ksv3_globals* globals, KSV3_node_list* list)
    : KSV3_basic_g_node(globals, list), m_copy_data(std::make_unique<KSV3_not_copy_g_node_data>(this)),
      m_node_data(std::make_unique<KSV3_g_node_data>(this))
{
}

KSV3_g_node::KSV3_g_node(KSV3_ksv3_globals* globals, void* application, KSV3_node_list* list, std::int32_t type,
                         KSV3_base_frustum* frustum)
    : KSV3_g_node(globals, list)
{
    set_geometry(std::make_unique<KSV3_geometry>(this->globals(), static_cast<KSV3_application_geometry*>(application),
                                                 type, frustum));
}

KSV3_g_node::KSV3_g_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, std::unique_ptr<KSV3_geometry> geometry)
    : KSV3_g_node(globals, list)
{
    set_geometry(std::move(geometry));
}

KSV3_g_node::~KSV3_g_node()
{
    // Neither the parent nor the children may keep pointing at a node that is gone.
    if (m_split_data != nullptr) {
        if (KSV3_g_node* from = m_split_data->parent())
            from->remove_child(this);
        for (std::int32_t i = 0; KSV3_g_node* c = m_split_data->child(i); ++i)
            c->set_parent(nullptr);
    }
    // The splines using the node drop it, so that none keeps a freed point.
    for (KSV3_node_iter it(m_assoc_splines.get()); it.cur() != nullptr; it.next())
        static_cast<KSV3_assoc_spline_node*>(it.cur())->spline()->drop_node(this);
    m_assoc_splines.reset();
    remove_all_angular();
    if (m_eff_list != nullptr)
        m_eff_list->erase_list_members();
    clean_up_snl_list();
    if (m_gi_node != nullptr)
        m_gi_node->erase();
}

void KSV3_g_node::set_geometry(std::unique_ptr<KSV3_geometry> geometry)
{
    m_geometry = std::move(geometry);
    if (m_geometry == nullptr)
        return;
    m_geometry->set_my_gnode(this);
    set_geometry_type(m_geometry->type());
    m_node_data = KSV3_make_g_node_data(this, m_geometry->type());
    const std::int32_t dof = rigid_dof_count(m_geometry->type());
    m_geometry_dof = fixed() ? -dof : dof;
}

void KSV3_g_node::initialise(std::int32_t mode)
{
    KSV3_basic_g_node::initialise(mode);
    if ((mode & 1) != 0)
        m_root.set_number(-1);
    m_copy_data->initialise();
}

void* KSV3_g_node::application_pointer() const
{
    const KSV3_i_geom_data* cache = m_geometry ? m_geometry->cache() : nullptr;
    return cache != nullptr ? static_cast<void*>(cache->external()) : nullptr;
}

void KSV3_g_node::set_application_pointer(void* application)
{
    if (KSV3_i_geom_data* cache = m_geometry ? m_geometry->cache() : nullptr)
        cache->set_external_pointer(static_cast<KSV3_application_geometry*>(application));
}

void KSV3_g_node::set_frustum(KSV3_base_frustum* frustum) noexcept
{
    if (m_geometry)
        m_geometry->set_frustum(frustum);
}

void KSV3_g_node::set_partition_copy_of(KSV3_g_node* original)
{
    m_copy_data = std::make_unique<KSV3_partition_copy_g_node_data>(this, original);
}

namespace {

// Spline kinds and internal geometry have no host value to rebuild from: their
// super-set copy reads the node's own geometry.
bool copied_on_own_geometry(const KSV3_g_node& node)
{
    switch (node.type()) {
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return true;
    default:
        return node.copy_data().internal_geometry(true);
    }
}

} // namespace

KSV3_g_node* KSV3_g_node::create_superset_copy()
{
    KSV3_g_node* copy = nullptr;
    if (m_geometry && copied_on_own_geometry(*this))
        copy = new KSV3_g_node(globals(), owner(), std::make_unique<KSV3_copy_geometry>(m_geometry.get()));
    else if (m_geometry)
        copy = new KSV3_g_node(globals(), application_pointer(), owner(), m_geometry->type(), m_geometry->frustum());
    else
        copy = new KSV3_g_node(globals(), owner());
    copy->set_transform_reference(m_transform_reference);
    copy->m_copy_data = std::make_unique<KSV3_ss_copy_g_node_data>(copy, this);
    return copy;
}
