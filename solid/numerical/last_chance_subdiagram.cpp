#include "solid/numerical/last_chance_subdiagram.h"

KSV3_last_chance_subdiagram::KSV3_last_chance_subdiagram(KSV3_ksv3_globals* globals, KSV3_partition* partition,
                                                         KSV3_basic_g_node* node, bool first_attempt,
                                                         KSV3_i_idimsys_abort_controller* abort_controller,
                                                         bool inequalities) noexcept
    : m_globals(globals), m_partition(partition), m_node(node), m_first_attempt(first_attempt),
      m_abort_controller(abort_controller), m_inequalities(inequalities)
{
}

// Least form: numerical subdiagrams round a failed node are not built yet,
// so the attempt fails and asks for no retry.
bool KSV3_last_chance_subdiagram::attempt(KSV3_compute_args& /*args*/, bool* retry, bool /*full*/)
{
    if (retry != nullptr)
        *retry = false;
    return false;
}
