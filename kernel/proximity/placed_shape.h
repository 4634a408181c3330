#pragma once
// TPX_placed_shape: a primitive as it stands in model space, seen through an
// instance set, reduced to what clearance and collision tests measure: the
// straight segments of its edges (a vertex is a segment of no length) and
// the planar polygons of its faces. Curved edges and faces are not
// measured here: building a shape that holds one fails.

#include "kernel/foundation/vec3.h"
#include "kernel/foundation/vertex_site.h"

#include <vector>

class TPX_edge;
class TPX_face;
class TPX_instance_set;
class TPX_primitive;

class TPX_placed_shape {
public:
    // Where a near point lies: on a face (dimension 2), along an edge
    // (dimension 1) or at a vertex (dimension 0: an edge's end, with its
    // site, or a vertex primitive).
    struct near_point {
        TPX_primitive* primitive = nullptr;
        TPX_vertex_site site = TPX_VERTEX_SITE_INSIDE;
        int dimension = 0;
        QV_vec3 point;
    };

    // The primitive (a vertex, a straight edge, a planar face bounded by
    // straight edges, a set or an instance set) placed by the instance set
    // it is seen through; null, or the set itself, for a set placed as
    // itself. False for any other geometry.
    bool build(TPX_primitive* primitive, TPX_instance_set* instance, double resabs);
    // Only the end of the edge at the site.
    bool build_edge_end(TPX_edge* edge, TPX_instance_set* instance, TPX_vertex_site site, double resabs);

    // The least distance between the two shapes (0 where they meet) and
    // where it is reached on each.
    double minimum_distance(const TPX_placed_shape& other, near_point* mine, near_point* theirs) const;
    // A segment of one passes through the inside of a polygon of the other
    // with its ends more than resabs to either side.
    bool crosses(const TPX_placed_shape& other) const;
    // Every point lies on one side (within resabs) of every polygon's
    // plane; false for a shape without polygons.
    bool convex_solid() const;
    // For two convex solids: the least overlap of their extents over the
    // separating directions (face normals and crossed edge directions):
    // positive when their insides overlap by that depth, negative when they
    // lie apart. witness gets the corner of this shape that lies deepest
    // across the other along that direction, other_witness the other's.
    double penetration(const TPX_placed_shape& other, near_point* witness, near_point* other_witness) const;
    // Both are single planar faces whose planes lie on each other within
    // resabs.
    bool lies_against(const TPX_placed_shape& other) const;

    // Moves the whole shape by the offset.
    void translate(const QV_vec3& offset);
    // The face of a shape built from one face; null otherwise.
    TPX_face* single_face() const { return m_polygons.size() == 1 ? m_polygons.front().face : nullptr; }

private:
    struct segment {
        TPX_primitive* primitive; // an edge, or the vertex of a segment of no length
        QV_vec3 start;
        QV_vec3 end;
        // The site of an edge's end taken alone; inside for a whole edge.
        TPX_vertex_site end_site = TPX_VERTEX_SITE_INSIDE;
    };
    struct polygon {
        TPX_face* face;
        QV_vec3 origin;
        QV_vec3 normal; // unit
        QV_vec3 u_axis; // unit, in the plane
        QV_vec3 v_axis;
        std::vector<segment> boundary;
    };

    bool add_face(TPX_face* face, TPX_instance_set* instance);
    bool add_set(TPX_primitive* set_primitive, TPX_instance_set* instance);
    // Strictly inside the polygon's boundary, seen in its plane, at more
    // than resabs from it.
    bool inside(const polygon& shape, const QV_vec3& point) const;
    near_point on_segment(const segment& s, double t) const;

    std::vector<segment> m_segments;
    std::vector<polygon> m_polygons;
    double m_resabs = 0.0;
};
