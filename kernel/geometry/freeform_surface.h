#pragma once
// QV_freeform_surface: a surface described by the host. The forms it has been
// recognised to have are kept in one flag word as pairs of a known bit (the
// question has been answered) and a value bit.

#include "kernel/foundation/mutex.h"
#include "kernel/geometry/surface.h"

#include <cstdint>

class QV_bispan_tree;

class QV_freeform_surface : public QV_surface {
public:
    // The known and value bits of each form.
    enum form : std::uint32_t {
        swept_form = 0x1,
        planar_form = 0x4,
        spun_form = 0x10,
        pipe_form = 0x40,
        planar_pipe_form = 0x100,
        pipelike_form = 0x400,
        rolling_ball_form = 0x1000,
        elliptical_cylinder_form = 0x10000,
        helical_sweep_form = 0x40000,
    };
    static constexpr std::uint32_t continuous_u_bit = 0x4000;
    static constexpr std::uint32_t continuous_v_bit = 0x8000;

    QV_freeform_surface(TPX_AG* ag, QV_world* world) : QV_surface(ag, world) {}

    QV_geometry_type identify() const override { return QV_FREEFORM_SURFACE; }
    QV_answer is_singular() const override { return QV_UNKNOWN; }
    int interior_way_points() const { return 0; }
    // G2 when the geometric continuity, found on first asking, is 4.
    bool is_G2() const override;
    // A swept freeform surface counts as ruled.
    bool is_ruled() const override;
    std::int32_t degeneracy_flag() const { return m_degeneracy; }
    bool built_bispan_tree() const { return m_bispan_tree != nullptr; }
    void nearpoint_finder_lock() { m_nearpoint_mutex.lock(); }
    void nearpoint_finder_release() { m_nearpoint_mutex.unlock(); }
    void xmit_header() override {}
    void xmit_dependencies() override {}

    // The question of the form has been answered.
    bool known(form f) const { return (m_flags & f) != 0; }
    // The answer (the value bit).
    bool has(form f) const { return (m_flags & (f << 1)) != 0; }
    // Known, and true.
    void set(form f) { m_flags |= f | (f << 1); }
    // Known, and false.
    void set_not(form f) { m_flags = (m_flags | f) & ~(f << 1); }
    // Unknown again.
    void reset(form f) { m_flags &= ~(f | (f << 1)); }

    // Asks the host whether the surface is a rolling-ball blend; when it is,
    // with its spine edge, radius and flag.
    bool is_rolling_ball(TPX_AG** spine_edge, double* radius, bool* flag) const;

    bool known_if_swept() const { return known(swept_form); }
    bool swept() const { return has(swept_form); }
    void set_swept() { set(swept_form); }
    void set_not_swept() { set_not(swept_form); }
    void reset_swept() { reset(swept_form); }
    bool known_if_planar() const { return known(planar_form); }
    bool planar() const { return has(planar_form); }
    void set_planar() { set(planar_form); }
    void set_not_planar() { set_not(planar_form); }
    void reset_planar() { reset(planar_form); }
    bool known_if_spun() const { return known(spun_form); }
    bool spun() const { return has(spun_form); }
    void set_spun() { set(spun_form); }
    void set_not_spun() { set_not(spun_form); }
    void reset_spun() { reset(spun_form); }
    bool known_if_pipe() const { return known(pipe_form); }
    bool pipe() const { return has(pipe_form); }
    void set_pipe() { set(pipe_form); }
    void set_not_pipe() { set_not(pipe_form); }
    void reset_pipe() { reset(pipe_form); }
    bool known_if_planar_pipe() const { return known(planar_pipe_form); }
    bool planar_pipe() const { return has(planar_pipe_form); }
    void set_planar_pipe() { set(planar_pipe_form); }
    void set_not_planar_pipe() { set_not(planar_pipe_form); }
    void reset_planar_pipe() { reset(planar_pipe_form); }
    bool known_if_pipelike() const { return known(pipelike_form); }
    bool pipelike() const { return has(pipelike_form); }
    void set_pipelike() { set(pipelike_form); }
    void set_not_pipelike() { set_not(pipelike_form); }
    void reset_pipelike() { reset(pipelike_form); }
    bool known_if_rolling_ball() const { return known(rolling_ball_form); }
    bool rolling_ball() const { return has(rolling_ball_form); }
    void set_rolling_ball() { set(rolling_ball_form); }
    void set_not_rolling_ball() { set_not(rolling_ball_form); }
    void reset_rolling_ball() { reset(rolling_ball_form); }
    bool known_if_elliptical_cylinder() const { return known(elliptical_cylinder_form); }
    bool elliptical_cylinder() const { return has(elliptical_cylinder_form); }
    void set_elliptical_cylinder() { set(elliptical_cylinder_form); }
    void set_not_elliptical_cylinder() { set_not(elliptical_cylinder_form); }
    void reset_elliptical_cylinder() { reset(elliptical_cylinder_form); }
    bool known_if_helical_sweep() const { return known(helical_sweep_form); }
    bool helical_sweep() const { return has(helical_sweep_form); }
    void set_helical_sweep() { set(helical_sweep_form); }
    void set_not_helical_sweep() { set_not(helical_sweep_form); }
    void reset_helical_sweep() { reset(helical_sweep_form); }

    bool continuous_u() const { return (m_flags & continuous_u_bit) != 0; }
    bool continuous_v() const { return (m_flags & continuous_v_bit) != 0; }
    void set_continuous_u() { m_flags |= continuous_u_bit; }
    void set_continuous_v() { m_flags |= continuous_v_bit; }
    void reset_continuous_u() { m_flags &= ~continuous_u_bit; }
    void reset_continuous_v() { m_flags &= ~continuous_v_bit; }
    void reset_all_flags() { m_flags = 0; }
    std::uint32_t flags() const { return m_flags; }

protected:
    // Finds the geometric continuity of the surface (1 for a surface that
    // cannot tell it, up to 4 for G2) and stores it.
    virtual void set_geometric_continuity() const { store_continuity(1); }
    void store_continuity(std::int32_t value) const { m_continuity = value; }
    void set_degeneracy_flag(std::int32_t value) { m_degeneracy = value; }

private:
    std::uint32_t m_flags = 0;
    mutable std::int32_t m_continuity = 0; // 0 until found
    std::int32_t m_degeneracy = 0;
    QV_bispan_tree* m_bispan_tree = nullptr;
    TPX_mutex m_nearpoint_mutex;
};

// The surface of a generic face: the host evaluates it through its
// application geometry.
class QV_gensurface : public QV_freeform_surface {
public:
    using QV_freeform_surface::QV_freeform_surface;

    QV_geometry_type identify() const override { return QV_GENSURFACE; }
    // The host's position and, with order 1, both partial derivatives.
    bool evaluate(double u, double v, int order, QV_vec3* out) const override;
    // The host's parameter range of the face; false when it gives none.
    bool parameter_box(double& u0, double& u1, double& v0, double& v1) const;
};
