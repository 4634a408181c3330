#pragma once
// TPX_regional_faces: the faces the host registered as regional, each entry
// a primitive whose box bounds the region with the faces (and their
// instance sets) that lie in it. Hidden-line runs compute what lies inside
// these regions beside the compute volumes.

#include <vector>

class TPX_face;
class TPX_instance_set;
class TPX_primitive;
class TPX_set;

class TPX_regional_faces {
public:
    struct face_entry {
        TPX_face* face;
        TPX_instance_set* instance; // null: the face's own set places it
    };
    struct entry {
        TPX_primitive* primitive;
        std::vector<face_entry> faces;
    };

    void add(TPX_primitive* primitive, std::vector<face_entry> faces);
    bool empty() const;
    const std::vector<entry>& entries() const { return m_entries; }
    // Drops the faces that belong to the set, or that the instance set
    // places, and the entries of either; entries left without faces go too.
    void forget_set(const TPX_set* set);
    void forget_instance(const TPX_instance_set* instance);

private:
    template <class Drops> void forget(Drops drops);

    std::vector<entry> m_entries;
};
