#pragma once
// KSV3_lnk_callbacks: the table through which the solver reports to the
// linked-model component. An operation calls only while user data is
// registered and the table is not blocked.

class KSV3_d_node;
class KSV3_g_node;

class KSV3_lnk_callbacks {
public:
    using notify_fn = void (*)(void* user_data);
    using node_fn = void (*)(void* user_data, KSV3_g_node* node);
    using pair_fn = void (*)(void* user_data, KSV3_g_node* first, KSV3_g_node* second);
    using d_node_fn = void (*)(void* user_data, KSV3_d_node* node);
    using node_query_fn = bool (*)(void* user_data, const KSV3_g_node* node);

    void* user_data = nullptr;
    // While set, no report reaches the component.
    bool blocked = false;
    pair_fn add_d_fn = nullptr;
    node_fn erase_g_fn = nullptr;
    d_node_fn erase_d_fn = nullptr;
    notify_fn initialise_fn = nullptr;
    notify_fn fix_fn = nullptr;
    node_query_fn dragged_fn = nullptr;

    void add_d(KSV3_g_node* first, KSV3_g_node* second) const;
    void erase_g(KSV3_g_node* node) const;
    void erase_d(KSV3_d_node* node) const;
    void initialise() const;
    void fix() const;
    // Whether the component drags node; false while nothing is reported.
    bool dragged(const KSV3_g_node* node) const;

private:
    bool reporting() const noexcept { return user_data != nullptr && !blocked; }
};
