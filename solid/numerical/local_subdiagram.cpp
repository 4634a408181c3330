#include "solid/numerical/local_subdiagram.h"

KSV3_local_subdiagram::KSV3_local_subdiagram(KSV3_g_node& /*node*/, std::int32_t mode,
                                             const Tarvo::ksv3::zq_stl::stack<KSV3_h_node*, 4>& bonds,
                                             const Tarvo::ksv3::zq_stl::stack<KSV3_r_node*, 4>& /*links*/) noexcept
    : m_mode(mode), m_n_bonds(bonds.size())
{
}

std::int32_t KSV3_local_subdiagram::compute()
{
    return 1;
}
