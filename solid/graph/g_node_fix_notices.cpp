// What a geometry node does when its fixed state changes: while
// preprocessing builds its classes, a fixed node is one of the fixed
// members of its parallel class, and stops being one when unfixed.

#include "solid/graph/g_node.h"
#include "solid/numerical/fixed_parallel_node.h"
#include "solid/solve/partition.h"

namespace {

bool preprocessing(const KSV3_partition* partition) noexcept
{
    return partition != nullptr && partition->in_preprocessing();
}

} // namespace

void KSV3_g_node::just_fixed(bool add_to_fixed_classes)
{
    // The type classes (and the fixed classes add_to_fixed_classes asks
    // for) are not kept as objects yet; the parallel class is.
    static_cast<void>(add_to_fixed_classes);
    if (!preprocessing(partition()))
        return;
    if (m_parallel_class != nullptr && m_fixed_parallel_node == nullptr)
        m_fixed_parallel_node = std::make_unique<KSV3_fixed_parallel_node>(m_parallel_class, this);
}

void KSV3_g_node::just_unfixed()
{
    if (preprocessing(partition()))
        m_fixed_parallel_node.reset();
}

void KSV3_g_node::now_fixed()
{
    // Least form: no type class keeps a cached fixed member yet.
}

bool KSV3_g_node::can_be_fixed() const
{
    // Least form: no partition keeps the fixed set of type classes yet, so
    // no node can join it.
    return false;
}
