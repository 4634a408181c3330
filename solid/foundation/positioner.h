#pragma once
// KSV3_positioner: a hook through which a host could inspect how geometry is
// positioned. The solver accepts one and makes no use of it.

class KSV3_positioner {
public:
    // Supplied by the implementer.
    virtual void position(void* application) = 0;
    virtual void start() {}
    virtual void finish() {}
    virtual void reset() {}

protected:
    ~KSV3_positioner() = default;
};

// Takes a positioner for a system and does nothing with it.
extern "C" void KSV3_set_inspect_geometry_positioning(void* system, KSV3_positioner* positioner);
// Does nothing.
extern "C" void KSV3_stop_inspect_geometry_positioning(void* system);
