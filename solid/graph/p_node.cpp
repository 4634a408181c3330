#include "solid/graph/p_node.h"

#include "solid/geometry/geometry.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/preprocess/equal_size.h"
#include "solid/solve/partition.h"

namespace {

dimension_type parameter_type(std::int32_t parameter) noexcept
{
    return parameter == 1 ? PARAMETER2 : PARAMETER1;
}

std::int32_t slot(std::int32_t parameter) noexcept
{
    return parameter == 1 ? 1 : 0;
}

} // namespace

KSV3_p_node::KSV3_p_node(KSV3_ksv3_globals* globals, void* application, KSV3_h_node* end, KSV3_node_list* list,
                         bool internal)
    : KSV3_basic_g_node(globals, list), m_h_node(end), m_application(application), m_internal(internal)
{
    if (end != nullptr)
        end->set_p_node(this);
}

KSV3_p_node::~KSV3_p_node()
{
    for (KSV3_equal_r_node*& link : m_links) {
        if (link != nullptr) {
            link->detach_pnode();
            link->erase();
            link = nullptr;
        }
    }
    if (m_h_node != nullptr && m_h_node->p_node() == this)
        m_h_node->set_p_node(nullptr);
}

KSV3_d_node* KSV3_p_node::d_node() const noexcept
{
    return m_h_node != nullptr ? m_h_node->d_node() : nullptr;
}

KSV3_g_node* KSV3_p_node::geometry_node() const noexcept
{
    return m_h_node != nullptr ? m_h_node->gnode() : nullptr;
}

std::int32_t KSV3_p_node::n_freedoms() const noexcept
{
    const KSV3_g_node* g = geometry_node();
    if (g == nullptr || g->geometry() == nullptr)
        return 0;
    return g->geometry()->n_parameters(KSV3_ALIAS_WHOLE);
}

KSV3_equal_r_node* KSV3_p_node::equal_r_node(std::int32_t parameter) const noexcept
{
    return m_links[slot(parameter)];
}

KSV3_equal_size* KSV3_p_node::equal_size(std::int32_t parameter) const
{
    const KSV3_equal_r_node* link = equal_r_node(parameter);
    return link != nullptr ? link->equal_size() : nullptr;
}

void KSV3_p_node::forget_equal_r_node(const KSV3_equal_r_node* link) noexcept
{
    for (KSV3_equal_r_node*& l : m_links)
        if (l == link)
            l = nullptr;
}

KSV3_equal_r_node* KSV3_p_node::join(KSV3_equal_size* equal_size, std::int32_t parameter)
{
    KSV3_equal_r_node* link = new KSV3_equal_r_node(equal_size, this, parameter_type(parameter));
    m_links[slot(parameter)] = link;
    return link;
}

KSV3_equal_size* KSV3_p_node::make_equal(KSV3_p_node* other, std::int32_t parameter, KSV3_equal_r_node** first,
                                         KSV3_equal_r_node** second)
{
    KSV3_equal_size* mine = equal_size(parameter);
    KSV3_equal_size* theirs = other->equal_size(parameter);
    KSV3_equal_r_node* my_link = equal_r_node(parameter);
    KSV3_equal_r_node* their_link = other->equal_r_node(parameter);
    KSV3_equal_size* answer = mine;
    if (mine == nullptr && theirs == nullptr) {
        KSV3_partition* p = partition();
        auto* created = new KSV3_equal_radius(globals(), p != nullptr ? p->unknown_list() : owner());
        created->initialise(3);
        if (p != nullptr && p->type_classes_set())
            created->assign_class_numbers(p->next_equal_size_class());
        my_link = join(created, parameter);
        their_link = other->join(created, parameter);
        answer = created;
    } else if (mine == nullptr) {
        my_link = join(theirs, parameter);
        answer = theirs;
    } else if (theirs == nullptr) {
        their_link = other->join(mine, parameter);
    } else if (mine != theirs) {
        mine->make_equal(theirs);
    }
    if (first != nullptr)
        *first = my_link;
    if (second != nullptr)
        *second = their_link;
    return answer;
}
