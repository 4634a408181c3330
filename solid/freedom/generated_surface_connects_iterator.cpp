#include "solid/freedom/generated_surface_connects_iterator.h"

#include "solid/freedom/gen_surf_data.h"
#include "solid/graph/g_node.h"

KSV3_generated_surface_connects_iterator::KSV3_generated_surface_connects_iterator(KSV3_g_node* surface)
    : m_surface(surface)
{
    first();
}

// The nodes are taken again: the surface may have changed generator since
// the walk was made.
void KSV3_generated_surface_connects_iterator::first()
{
    m_count = 0;
    m_index = 0;
    if (m_surface == nullptr)
        return;
    m_nodes[m_count++] = m_surface;
    const KSV3_gen_surf_data* data = m_surface->generated_surface_data();
    if (data != nullptr && data->generator() != nullptr)
        m_nodes[m_count++] = data->generator();
}

void KSV3_generated_surface_connects_iterator::next()
{
    if (!at_end())
        ++m_index;
}
