#include "solid/preprocess/plane_distance_path.h"

#include "solid/foundation/flagged.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/status_dependent_bond.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <array>

namespace {

constexpr auto plane_alias = static_cast<KSV3_alias_type>(0);

bool share_coplanar_class(const KSV3_g_node* a, const KSV3_g_node* b)
{
    if (a->geometry() == nullptr || b->geometry() == nullptr)
        return false;
    int na = 0;
    int nb = 0;
    const std::int32_t* ca = a->geometry()->coplanar_classes(plane_alias, &na);
    const std::int32_t* cb = b->geometry()->coplanar_classes(plane_alias, &nb);
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j)
            if (ca[i] > 0 && ca[i] == cb[j])
                return true;
    return false;
}

// Depth-first search from here; on reaching target, the dimensions of the
// path are recorded while the search unwinds.
class path_search {
public:
    path_search(KSV3_g_node* target, KSV3_flagged<KSV3_basic_g_node>& visited, KSV3_status_dependent_bond_list* bonds)
        : m_target(target), m_visited(visited), m_bonds(bonds)
    {
    }

    bool from(KSV3_g_node* here)
    {
        if (here == m_target)
            return true;
        if (!m_visited.add(here))
            return false;
        for (KSV3_node_iter it(here->h_list()); it.cur() != nullptr; it.next()) {
            auto* link = static_cast<KSV3_h_node*>(it.cur());
            KSV3_g_node* there = link->other() != nullptr ? link->other()->gnode() : nullptr;
            if (there == nullptr || !link->d_node()->distance() || !here->has_a_plane(false) ||
                !there->has_a_plane(false) || !from(there))
                continue;
            if (m_bonds != nullptr)
                new KSV3_status_dependent_bond(m_bonds, link->d_node(), 1);
            return true;
        }
        KSV3_partition* partition = KSV3_owning_partition(here->owner());
        if (partition == nullptr)
            return false;
        for (KSV3_g_node_list* list : {partition->unknown_list(), partition->resolved_list(),
                                       partition->unresolved_list(), partition->unresolvable_list(),
                                       partition->ignore_list()})
            for (KSV3_node_iter it(list); it.cur() != nullptr; it.next()) {
                KSV3_g_node* there = static_cast<KSV3_basic_g_node*>(it.cur())->gnode();
                if (there == nullptr || there == here || !there->has_a_plane(false))
                    continue;
                const bool same_set = here->set() != nullptr && here->set() == there->set();
                if ((same_set || share_coplanar_class(here, there)) && from(there))
                    return true;
            }
        return false;
    }

private:
    KSV3_g_node* m_target;
    KSV3_flagged<KSV3_basic_g_node>& m_visited;
    KSV3_status_dependent_bond_list* m_bonds;
};

} // namespace

bool KSV3_planes_on_distance_path(KSV3_g_node* first, KSV3_g_node* second, KSV3_status_dependent_bond_list* bonds)
{
    KSV3_flagged<KSV3_basic_g_node> visited(first->globals());
    return path_search(second, visited, bonds).from(first);
}
