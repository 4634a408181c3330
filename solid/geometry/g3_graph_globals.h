#pragma once
// KSV3_g3_graph_globals: geometry-level switches that hold for the whole
// graph. Backdoor option 14 sets infinite cones: cones then continue through
// their apex instead of ending there.

class KSV3_g3_graph_globals {
public:
    bool infinite_cones() const noexcept { return m_infinite_cones != 0; }
    void set_infinite_cones(bool on) noexcept { m_infinite_cones = on ? 1 : 0; }

private:
    unsigned char m_infinite_cones = 0; // off after construction
};
