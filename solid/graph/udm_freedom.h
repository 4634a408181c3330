#pragma once
// KSV3_udm_freedom: a freedom object of the host's own, attached to a node
// by the host. While a node carries one, host fixing of the node is handed
// to it: the object decides what fixing means and answers whether it acted.

class KSV3_udm_freedom {
public:
    virtual ~KSV3_udm_freedom() = default;
    // The host's fix (or toggle of fixing) of the node; whether it acted.
    virtual bool toggle_fix() = 0;
};
