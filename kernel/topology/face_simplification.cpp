#include "kernel/foundation/core_blocks.h"
#include "kernel/topology/face.h"

bool TPX_face::set_simplification_data(const TPX_simplification_data& data)
{
    if (!m_simplification && !(m_simplification = TPX_new<TPX_simplification_data>()))
        return false;
    *m_simplification = data;
    return true;
}
