// What an edge keeps of a simplification, and what passes to the edge that
// replaces it.

#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/curve.h"
#include "kernel/topology/edge.h"

bool TPX_edge::set_simplification_data(const TPX_simplification_data& data)
{
    if (!m_simplification && !(m_simplification = TPX_new<TPX_simplification_data>()))
        return false;
    *m_simplification = data;
    return true;
}

bool TPX_edge::can_be_simplified() const
{
    if (identify() != TPX_GENERIC_EDGE || !m_curve)
        return false;
    const QV_geometry_type kind = m_curve->identify();
    return kind == QV_GENCURVE || kind == QV_BSPLINE_CURVE;
}

void TPX_edge::copy_tolerant_vertex_data(const TPX_edge& other)
{
    m_start_tolerant = other.m_start_tolerant;
    m_end_tolerant = other.m_end_tolerant;
    m_start_tolerance = other.m_start_tolerance;
    m_end_tolerance = other.m_end_tolerance;
}
