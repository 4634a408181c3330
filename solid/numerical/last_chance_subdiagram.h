#pragma once
// KSV3_last_chance_subdiagram: a numerical subdiagram built round one node
// whose computation failed, that tries once more to place it numerically
// together with its neighbours.

class KSV3_basic_g_node;
class KSV3_i_idimsys_abort_controller;
class KSV3_ksv3_globals;
class KSV3_partition;
struct KSV3_compute_args;

class KSV3_last_chance_subdiagram {
public:
    KSV3_last_chance_subdiagram(KSV3_ksv3_globals* globals, KSV3_partition* partition, KSV3_basic_g_node* node,
                                bool first_attempt, KSV3_i_idimsys_abort_controller* abort_controller,
                                bool inequalities) noexcept;
    KSV3_last_chance_subdiagram(const KSV3_last_chance_subdiagram&) = delete;
    KSV3_last_chance_subdiagram& operator=(const KSV3_last_chance_subdiagram&) = delete;

    // Whether the node was placed; *retry tells whether another attempt
    // (not the first) may succeed.
    bool attempt(KSV3_compute_args& args, bool* retry, bool full);

private:
    KSV3_ksv3_globals* m_globals;    // not owned
    KSV3_partition* m_partition;     // not owned
    KSV3_basic_g_node* m_node;       // not owned
    bool m_first_attempt;
    KSV3_i_idimsys_abort_controller* m_abort_controller; // not owned
    bool m_inequalities;
};
