#pragma once
// QV_surface: the base of the kernel's surfaces, with the defaults of the
// surface interface: a surface that cannot answer a question answers false.

#include "kernel/foundation/geometry_base.h"
#include "kernel/foundation/typed_stack.h"

class QV_svec;
class QV_transform3;
class TPX_face;
struct QV_ray3;
struct QV_vec3;
struct TPX_AG;

// What a surface tells of one of its parameters.
struct QV_parameter_property {
    int kind = 1; // 2 periodic, 1 otherwise
    double lower = 0.0;
    double upper = 0.0;
    double period = 0.0; // 0 for a parameter that is not periodic
};

class QV_surface : public QV_geometry {
public:
    // Bits of the collapsed-boundary flags: the boundary is one point.
    static constexpr int collapsed_u_start = 1;
    static constexpr int collapsed_u_end = 2;
    static constexpr int collapsed_v_start = 4;
    static constexpr int collapsed_v_end = 8;

    QV_surface(TPX_AG* ag, QV_world* world) : QV_geometry(world), m_ag(ag) {}

    QV_geometry_type identify() const override { return QV_SURFACE; }
    TPX_face* face() const { return m_face; }
    void set_face(TPX_face* face) { m_face = face; }
    TPX_AG* application_geometry() const { return m_ag; }

    // The position at (u, v) and, with order 1, its partial derivatives:
    // out[0] position, out[1] along u, out[2] along v.
    virtual bool evaluate(double u, double v, int order, QV_vec3* out) const;
    // The parameters of the surface point nearest the position.
    virtual bool parameters_of_point(const QV_vec3& position, double& u, double& v) const;
    // Sets the surface point to the position's projection on the surface,
    // its parameters prepared; projected tells that a projection was made.
    // The seed, the record stack and the force flag serve surfaces that
    // search; false when the position has no projection.
    virtual bool projected_vec(const QV_vec3& position, QV_svec* out, const QV_svec* seed,
                               QV_typed_stack<TPX_transmit>* records, bool force, bool* projected) const;
    virtual bool parameter_property(QV_parameter_property& u, QV_parameter_property& v, int& collapsed) const;

    // Shape questions; a surface that cannot tell answers false.
    virtual double uparam_scale() const { return 1.0; }
    virtual double vparam_scale() const { return 1.0; }
    virtual QV_answer is_singular() const { return QV_YES; }
    // A silhouette_plane_result; 4 when the surface has no silhouette plane.
    virtual int silhouette_plane() const { return 4; }
    virtual bool discontinuities_u() const { return true; }
    virtual bool discontinuities_v() const { return true; }
    virtual bool is_analytic() const { return false; }
    virtual bool is_G2() const { return false; }
    virtual bool is_quadric() const { return false; }
    virtual bool is_ruled() const { return false; }
    virtual bool is_pipelike() const { return false; }
    virtual bool is_spun() const { return false; }
    virtual bool is_helical_sweep() const { return false; }
    virtual bool identical_surface(const QV_surface*) const { return false; }
    virtual bool invariant_under_transform(const QV_transform3*) const { return false; }
    // Whether the ray lies on the surface.
    virtual bool ray_on_surface(const QV_ray3&) const { return false; }
    // The first surface point the ray meets.
    virtual bool rayfire(const QV_ray3&, QV_svec*) const { return false; }
    // A swept surface: its sweep direction and whether it is planar.
    virtual bool is_swept(QV_vec3* direction, bool* planar) const;
    // A pipe: its radius.
    virtual bool is_pipe(double* radius) const;
    // Apices (cone apex, torus singular points) written into points; their number.
    virtual int apices(QV_vec3* points) const;
    // The apices as surface points; their number.
    virtual int apices(QV_svec*) const { return 0; }
    virtual void lock_surface_for_bispan() {}
    virtual void release_surface_for_bispan() {}
    // The geometry's transform reverses orientation.
    bool reflected() const;

private:
    TPX_AG* m_ag;               // the host's geometry of the face
    TPX_face* m_face = nullptr; // the face the surface represents
};
