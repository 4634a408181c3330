#pragma once
// KSV3_vkt_callbacks: the table through which the solver reports to the
// assembly constraint component. Every operation does nothing, or answers
// its default, until that component registers its user data; the entries
// are plain function pointers so the table copies entry by entry.

#include <cstdint>

class KSV3_g_node;
class KSV3_v_node;

// How much numerical solving the assembly component allows.
using KSV3_numerics_level = std::int32_t;
constexpr KSV3_numerics_level KSV3_NUMERICS_LEVEL_DEFAULT = 2;

class KSV3_vkt_callbacks {
public:
    using notify_fn = void (*)(void* user_data);
    using node_fn = void (*)(void* user_data, KSV3_g_node* node);
    using variable_fn = void (*)(void* user_data, KSV3_v_node* node);
    using autodim_fn = KSV3_v_node* (*)(void* user_data);
    using numerics_level_fn = KSV3_numerics_level (*)(void* user_data);
    using block_fn = bool (*)(void* user_data);

    // The component's user data; every report needs it to be set.
    void* user_data = nullptr;
    notify_fn add_g_fn = nullptr;
    notify_fn add_v_fn = nullptr;
    node_fn erase_g_fn = nullptr;
    variable_fn erase_v_fn = nullptr;
    autodim_fn current_autodim_fn = nullptr;
    variable_fn updated_bond_from_ksv_fn = nullptr;
    numerics_level_fn numerics_level_fn_ = nullptr;
    block_fn block_ksv_output_fn = nullptr;
    notify_fn ksv_evaluating_fn = nullptr;
    notify_fn fix_fn = nullptr;
    node_fn change_pointer_fn = nullptr;

    // True once user data is registered.
    bool vkt_avaliable() const noexcept { return user_data != nullptr; }

    void add_g() const;
    void add_v() const;
    void erase_g(KSV3_g_node* node) const;
    void erase_v(KSV3_v_node* node) const;
    // The variable node of the automatic dimension being created, or null.
    KSV3_v_node* current_autodim() const;
    void updated_bond_from_ksv(KSV3_v_node* node) const;
    KSV3_numerics_level numerics_level() const;
    bool block_ksv_output() const;
    void ksv_evaluating() const;
    void fix() const;
    void change_pointer(KSV3_g_node* node) const;
};
