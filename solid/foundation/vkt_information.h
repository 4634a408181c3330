#pragma once
// What the solver needs to know about solves for the assembly constraint component.

class KSV3_i_abort_frustum;

class KSV3_i_vkt_information {
public:
    // The abort frustum to use while solving for the assembly constraint component.
    virtual KSV3_i_abort_frustum* vkt_ksv_abort_frustum() = 0;
    virtual bool solving_for_vkt() = 0;
    virtual bool solving_for_vkt_classic() = 0;
    virtual void set_vkt_abort_numerics(bool on) = 0;

protected:
    ~KSV3_i_vkt_information() = default;
};
