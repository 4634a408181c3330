#pragma once
// KSV3_not_changed_data: marks what a change at one node may reach as not
// changed. Geometry that is not resolved nor fixed takes the not-changed
// status and forgets its compute accuracy; resolved and fixed geometry stops
// the walk. Bonds to unresolved geometry are marked as they are crossed;
// a local walk crosses none, and a passive bond is crossed only when the
// far geometry has moved.

#include "solid/graph/all_connected_data.h"

class KSV3_ksv3_globals;

class KSV3_not_changed_data : public KSV3_all_connected_data {
public:
    KSV3_not_changed_data(KSV3_ksv3_globals* globals, bool local);
    bool follow_bond(const KSV3_h_node* link) override;
    void visit(KSV3_g_node& node) override;

private:
    // Whether the far geometry of a passive bond has moved: a fixed one
    // never has; for an angular bond only its rotation counts.
    bool passive_far_end_moved(const KSV3_h_node& link, const KSV3_g_node& far) const;

    KSV3_ksv3_globals* m_globals;
    bool m_local;
};
