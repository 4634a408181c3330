#pragma once
// TPX_point_set_clapper: the world's clearance object for sets of points.
// The world makes it with itself and destroys it first; the clearance
// computations that use it are not part of this build, so it holds nothing
// yet.

class TPX_point_set_clapper {
public:
    TPX_point_set_clapper() = default;
    TPX_point_set_clapper(const TPX_point_set_clapper&) = delete;
    TPX_point_set_clapper& operator=(const TPX_point_set_clapper&) = delete;
};
