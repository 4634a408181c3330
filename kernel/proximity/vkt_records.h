#pragma once
// The records that the assembly constraint component attaches to vertices
// and faces. A record may hold child records; releasing it releases its
// children first (each leaves its parent as it goes), then destroys the
// record and gives its block back. Records are made with TPX_new.

#include "kernel/foundation/typed_stack.h"

#include <cstdint>

class TPX_VKT_vertex_data {
public:
    TPX_VKT_vertex_data() = default;
    TPX_VKT_vertex_data(const TPX_VKT_vertex_data&) = delete;
    TPX_VKT_vertex_data& operator=(const TPX_VKT_vertex_data&) = delete;
    // Leaves the parent record, when attached to one.
    virtual ~TPX_VKT_vertex_data();

    // Attaches a child record; the child leaves any parent it had.
    void attach(TPX_VKT_vertex_data* child);
    std::int32_t child_count() const { return m_children.size(); }
    TPX_VKT_vertex_data* parent() const { return m_parent; }

    // Releases every attached child, then destroys this record and frees it.
    void release();

private:
    void detach(TPX_VKT_vertex_data* child);

    TPX_VKT_vertex_data* m_parent = nullptr;
    QV_typed_stack<TPX_VKT_vertex_data> m_children;
};

// A face's record shares the vertex record's release.
class TPX_VKT_face_data : public TPX_VKT_vertex_data {};
