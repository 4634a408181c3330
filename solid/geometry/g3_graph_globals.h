#pragma once
// KSV3_g3_graph_globals: geometry-level state that holds for the whole
// graph: the host's application pointer for the system, the application
// frustum through which the solver calls the host, and the switches.
// Backdoor option 14 sets infinite cones: cones then continue through their
// apex instead of ending there.

class KSV3_application_frustum;

class KSV3_g3_graph_globals {
public:
    // The host's pointer for the whole system.
    void* application_pointer() const noexcept { return m_application_pointer; }
    void set_application_pointer(void* pointer) noexcept { m_application_pointer = pointer; }
    // Where the pointer is kept, for those that must read it as it changes.
    void* const* application_pointer_address() const noexcept { return &m_application_pointer; }
    // The system's frustum, owned by the dimension system; null before it is made.
    KSV3_application_frustum* application_frustum() const noexcept { return m_frustum; }
    void set_application_frustum(KSV3_application_frustum* frustum) noexcept { m_frustum = frustum; }

    bool infinite_cones() const noexcept { return m_infinite_cones != 0; }
    void set_infinite_cones(bool on) noexcept { m_infinite_cones = on ? 1 : 0; }
    // The interp-computes switch: cylinder placement treats some plane
    // configurations as always computable while it is on.
    bool interp_computes() const noexcept { return m_interp_computes; }
    void set_interp_computes(bool on) noexcept { m_interp_computes = on; }

private:
    void* m_application_pointer = nullptr;         // the host's
    KSV3_application_frustum* m_frustum = nullptr; // not owned
    unsigned char m_infinite_cones = 0;            // off after construction
    bool m_interp_computes = false;
};
