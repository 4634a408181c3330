#pragma once
// KSV3_direction_list: a list of basic geometry nodes that belongs to a rigid
// set; it works with the set's globals.

#include "solid/foundation/node_list.h"

class KSV3_ksv3_globals;
class KSV3_set_g_node;

class KSV3_direction_list : public KSV3_node_list {
public:
    explicit KSV3_direction_list(KSV3_set_g_node* set) noexcept;

    KSV3_set_g_node* set() const noexcept { return m_set; }
    KSV3_ksv3_globals* globals() const noexcept { return m_globals; }

private:
    KSV3_set_g_node* m_set;         // not owned
    KSV3_ksv3_globals* m_globals;   // the set's
};
