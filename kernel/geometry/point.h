#pragma once
// QV_point: the geometry of a vertex, its position held directly.

#include "kernel/foundation/geometry_base.h"
#include "kernel/foundation/vec3.h"

class TPX_vertex;

class QV_point final : public QV_geometry {
public:
    QV_point(QV_world* world, const QV_vec3& position) : QV_geometry(world), m_position(position) {}

    QV_geometry_type identify() const override { return QV_POINT; }
    TPX_vertex* vertex() const { return m_vertex; }
    void set_vertex(TPX_vertex* vertex) { m_vertex = vertex; }
    const QV_vec3& local_pvec() const { return m_position; }
    void set_pvec(const QV_vec3& position) { m_position = position; }

private:
    QV_vec3 m_position;
    TPX_vertex* m_vertex = nullptr; // the vertex the point represents
};
