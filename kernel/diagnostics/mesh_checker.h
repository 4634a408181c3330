#pragma once
// TPX_mesh_checker: the world's checks of facet meshes, whose findings
// accumulate over the world's life. A planar face bounded by straight edges
// is its own mesh of one facet, numbered 0 after the faces checked before it.

#include <vector>

class TPX_face;
struct TPX_DEB_MESH_CHECKING_INFO;
struct TPX_DEB_MESH_CHECKING_DATA;
struct TPX_NODE;

class TPX_mesh_checker {
public:
    enum check : int {
        orientation = 1,
        degenerate = 2,
        intersecting = 4,
        non_manifold = 8,
        warped = 16,
        boundary = 32,
    };

    // Runs the selected checks on the face's mesh, adding to the counts;
    // false when the face has no mesh (it is not planar with straight edges).
    bool check(const TPX_face& face, TPX_DEB_MESH_CHECKING_INFO& info, int checks);
    // Copies the findings into the host's arrays (each skipped when null);
    // one-facet meshes leave the orientation, intersection and non-manifold
    // arrays empty.
    void results(TPX_DEB_MESH_CHECKING_DATA& data) const;

    // The node examined last, which a null node stands for.
    TPX_NODE* last_node = nullptr;

private:
    int m_next_facet = 0;
    std::vector<int> m_degenerate;
    std::vector<int> m_warped;
    std::vector<int> m_boundary_facets;
    std::vector<int> m_loop_lengths;
};
