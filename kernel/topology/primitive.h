#pragma once
// TPX_primitive: the common base of every model entity (vertices, edges,
// faces, sets and instance sets). It keeps its tag, the host's application
// geometry, its world, the primitive it replicates, its 3D box and its
// TPX_NODE handle, which it allocates through TPX_core_memory.

#include "kernel/foundation/box3.h"

#include <cstdint>

class QV_resolution;
class QV_transform3;
class QV_world;
struct TPX_AG;
struct TPX_NODE;

class TPX_primitive {
public:
    // A null handle when the memory functions gave no block.
    TPX_primitive(TPX_AG* ag, std::int32_t tag, QV_world* world);
    virtual ~TPX_primitive();
    TPX_primitive(const TPX_primitive&) = delete;
    TPX_primitive& operator=(const TPX_primitive&) = delete;

    std::int32_t get_tag() const { return m_tag; }
    TPX_AG* get_ap() const { return m_ag; }
    TPX_NODE* get_tpx_node_int() const { return m_node; }
    virtual QV_world* get_world() const { return m_world; }
    // The world's resolution.
    QV_resolution* get_res() const;
    // The primitive's own box, before its placement.
    virtual QV_box3* my_box() { return &m_box; }
    // The placement transform; null for none.
    virtual QV_transform3* my_transform() const { return nullptr; }
    TPX_primitive* original_primitive() const { return m_original; }
    void set_original_primitive(TPX_primitive* original) { m_original = original; }

private:
    std::int32_t m_tag;
    TPX_AG* m_ag;
    QV_world* m_world;
    TPX_primitive* m_original; // itself for an original
    TPX_NODE* m_node;          // the host's handle, owned
    QV_box3 m_box;
};
