#include "solid/freedom/gen_surf_data.h"

#include "solid/graph/g_node.h"
#include "solid/splines/spline_g_node_data.h"

KSV3_gen_surf_data::~KSV3_gen_surf_data()
{
    if (m_listed)
        m_generator_data->remove_generated_surface(this);
}

void KSV3_gen_surf_data::set_generator(KSV3_g_node* generator, bool own_generator)
{
    if (m_listed)
        m_generator_data->remove_generated_surface(this);
    m_generator = generator;
    m_generator_data = generator != nullptr ? generator->spline_g_node() : nullptr;
    m_own_generator = own_generator;
    m_listed = m_generator_data != nullptr;
    if (m_listed)
        m_generator_data->add_generated_surface(this);
}
