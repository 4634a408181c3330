#include "kernel/foundation/vec_and_parameters.h"

#include <utility>

void QV_vec_and_parameters::swap_u_and_v()
{
    std::swap(m_u_set, m_v_set);
    std::swap(m_u, m_v);
}
