#pragma once
// KSV3_g3_graph_globals: geometry-level state that holds for the whole
// graph: the host's application pointer for the system, the application
// frustum through which the solver calls the host, and the switches.
// Backdoor option 14 sets infinite cones: cones then continue through their
// apex instead of ending there; options 21 to 23 set the three spline and
// curve-length switches.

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
    // Set by the host while it replays a journal; stored only.
    bool journal_replay() const noexcept { return m_journal_replay; }
    void set_journal_replay(bool on) noexcept { m_journal_replay = on; }
    // Help-parameter scales are derivative lengths instead of parameter ranges.
    bool correct_parameter_scaling() const noexcept { return m_correct_parameter_scaling != 0; }
    void set_correct_parameter_scaling(bool on) noexcept { m_correct_parameter_scaling = on ? 1 : 0; }
    // Curve-length constraints and spline data keep a spline's ends fixed.
    bool fix_spline_ends() const noexcept { return m_fix_spline_ends != 0; }
    void set_fix_spline_ends(bool on) noexcept { m_fix_spline_ends = on ? 1 : 0; }
    // Curve-length constraints measure a rigid curve by its stored length.
    bool use_rigid_length() const noexcept { return m_use_rigid_length != 0; }
    void set_use_rigid_length(bool on) noexcept { m_use_rigid_length = on ? 1 : 0; }
    // Raised once the host has supplied a transform for a set.
    bool host_set_transforms() const noexcept { return m_host_set_transforms; }
    void set_host_set_transforms(bool on) noexcept { m_host_set_transforms = on; }

private:
    void* m_application_pointer = nullptr;         // the host's
    KSV3_application_frustum* m_frustum = nullptr; // not owned
    unsigned char m_infinite_cones = 0;            // off after construction
    bool m_interp_computes = false;
    bool m_journal_replay = false;
    unsigned char m_correct_parameter_scaling = 0; // off after construction
    unsigned char m_fix_spline_ends = 1;           // on after construction
    unsigned char m_use_rigid_length = 0;          // off after construction
    bool m_host_set_transforms = false;
};
