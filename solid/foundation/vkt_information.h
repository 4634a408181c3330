#pragma once
// KSV3_i_vkt_information: what the system globals and every partition answer
// about solving for the assembly constraint component.

class KSV3_i_abort_frustum;

class KSV3_i_vkt_information {
public:
    // The abort call-backs to use while solving for the component.
    virtual KSV3_i_abort_frustum* vkt_ksv_abort_frustum() = 0;
    virtual bool solving_for_vkt() const = 0;
    virtual bool solving_for_vkt_classic() const = 0;
    virtual void set_vkt_abort_numerics(bool on) = 0;

protected:
    ~KSV3_i_vkt_information() = default;
};
