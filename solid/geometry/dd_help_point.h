#pragma once
// KSV3_dd_help_point: the help point a dimension end keeps for itself. Each
// value is a base value (what the host or the maker gave) plus an undoable
// offset (what the solver did since), so that an evaluation can be undone,
// toggled against its start or intermediate state, and snapped back.
// The kinds: a point, a curve parameter, a sweep's point and profile
// parameter, a parameter on a circle or ellipse with its point (the circle
// kind also keeps two reference points and the circle they were taken on),
// two surface parameters, two parameters on a torus or cone whose second is
// an angle about the axis (with the recorded surface and reference points),
// and two parameters with a point on a spin surface.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/resolve/undoable_transform.h"

#include <cstdint>
#include <memory>

class KSV3_geo_3d;
class KSV3_geometry;
class KSV3_help_point;
class KSV3_g3_globals;
enum KSV3_geometry_type : std::int32_t;

class KSV3_dd_help_point {
public:
    explicit KSV3_dd_help_point(KSV3_g3_globals* globals) noexcept : m_globals(globals) {}
    KSV3_dd_help_point(const KSV3_dd_help_point&) = default;
    KSV3_dd_help_point& operator=(const KSV3_dd_help_point&) = delete;
    virtual ~KSV3_dd_help_point() = default;

    virtual KSV3_dd_help_point* clone() const = 0;
    KSV3_g3_globals* globals() const noexcept { return m_globals; }
    // The curve or surface the parameters live on; null for a point.
    virtual KSV3_geometry* geometry() const noexcept { return nullptr; }
    // The curve or surface becomes g (a point has none).
    virtual void set_geometry(KSV3_geometry* /*g*/) noexcept {}

    // The current position: base plus offset, evaluated on the geometry
    // where the value is a parameter.
    virtual KSV3_vec_3d current_vector() const = 0;
    // The current (u, v), v in the frame of frame when given; false for
    // kinds without two parameters.
    virtual bool current_uv_parameters(double* u, double* v, const KSV3_geometry* frame) const;
    // The current parameter; false for kinds without one.
    virtual bool current_parameter(double* t) const;
    // The parameter becomes x unless locked (kinds with a parameter).
    virtual void set_parameter(double x);
    // The point becomes p, p given in the frame of g when g is not null.
    virtual void set_vector(const KSV3_vec_3d& p, const KSV3_geometry* g);
    // The value becomes other's, other's point in the frame of g when given.
    virtual void set_from(const KSV3_help_point& other, const KSV3_geometry* g) = 0;
    // The uv setter: each unlocked parameter takes its new value (v given in
    // the frame of frame when given), both are mapped into the surface's
    // range and both offsets grow by the differences.
    virtual void set_uv_values(double u, double v, const KSV3_geometry* frame);
    // The internal-point setter: the value becomes the one at p.
    virtual void set_internal_point(const KSV3_vec_3d& p);
    // The host asked for an internal help point on a circle, ellipse, torus
    // or cone: the value moves to the fitting internal point.
    virtual void take_internal_form();
    // The base values become what help holds; the offsets are kept.
    virtual void take_base_values(const KSV3_help_point& help) = 0;

    // Undo states of every offset, in the fixed order of each kind.
    virtual void use_dynamic_undo() = 0;
    virtual void toggle_with_start() = 0;
    virtual void toggle_with_inter() = 0;
    virtual void store_pre_snap_position() = 0;
    virtual void impose_pre_snap_position() = 0;
    virtual void set_inter_from_current() = 0;
    virtual void set_at_identity() = 0;
    // Every offset back to none, at start.
    virtual void reset_all_transforms() = 0;

    // The locked test: see each kind.
    virtual bool locked() const;
    // Lock words of the first (index 0) and second parameter; 1 locks.
    void set_lock(int index, std::int32_t word) noexcept { m_lock[index] = word; }
    void set_compute_lock(int index, std::int32_t word) noexcept { m_compute_lock[index] = word; }
    bool parameter_locked(int index) const noexcept { return m_lock[index] == 1 || m_compute_lock[index] == 1; }
    void add_curve_length_ref() noexcept { ++m_curve_length_refs; }
    void remove_curve_length_ref() noexcept { --m_curve_length_refs; }
    std::int32_t curve_length_refs() const noexcept { return m_curve_length_refs; }

private:
    KSV3_g3_globals* m_globals; // not owned
    std::int32_t m_lock[2] = {};
    std::int32_t m_compute_lock[2] = {};
    std::int32_t m_curve_length_refs = 0;
};

// A kind with one undoable offset: every undo state is that offset's.
template <class Offset> class KSV3_dd_single_offset : public virtual KSV3_dd_help_point {
public:
    void use_dynamic_undo() override { m_offset.use_dynamic_undo(); }
    void toggle_with_start() override { m_offset.toggle_with_start(globals()); }
    void toggle_with_inter() override { m_offset.toggle_with_inter(globals()); }
    void store_pre_snap_position() override { m_offset.store_pre_snap_position(globals()); }
    void impose_pre_snap_position() override { m_offset.impose_pre_snap_position(globals()); }
    void set_inter_from_current() override { m_offset.set_inter_from_current(globals()); }
    void set_at_identity() override { m_offset.set_at_identity(globals()); }
    void reset_all_transforms() override { m_offset.reset_all(); }

protected:
    // The kind built on it sets the globals.
    KSV3_dd_single_offset() noexcept {}
    Offset& undoable_offset() noexcept { return m_offset; }
    const Offset& undoable_offset() const noexcept { return m_offset; }

private:
    Offset m_offset;
};

// A point: base point plus a vector offset.
class KSV3_dd_help_vector : public KSV3_dd_single_offset<KSV3_undoable_vector> {
public:
    KSV3_dd_help_vector(KSV3_g3_globals* globals, const KSV3_vec_3d& base) noexcept;
    KSV3_dd_help_point* clone() const override { return new KSV3_dd_help_vector(*this); }
    KSV3_vec_3d current_vector() const override;
    void set_vector(const KSV3_vec_3d& p, const KSV3_geometry* g) override;
    void set_from(const KSV3_help_point& other, const KSV3_geometry* g) override;
    void take_base_values(const KSV3_help_point& help) override;
    bool locked() const override { return false; }

protected:
    // The vector part's own current point.
    KSV3_vec_3d current_point() const;
    // Carries p out of g's frame (null: as it is) and moves the point there.
    void move_point(const KSV3_vec_3d& p, const KSV3_geometry* g);
    KSV3_undoable_vector& point_offset() noexcept { return undoable_offset(); }
    void set_base_point(const KSV3_vec_3d& p) noexcept { m_base = p; }

private:
    KSV3_vec_3d m_base;
};

// A curve parameter: base parameter plus an undoable offset.
class KSV3_dd_help_parameter : public KSV3_dd_single_offset<KSV3_undoable_double> {
public:
    KSV3_dd_help_parameter(KSV3_g3_globals* globals, KSV3_geometry* curve, double base) noexcept;
    KSV3_dd_help_point* clone() const override { return new KSV3_dd_help_parameter(*this); }
    KSV3_geometry* geometry() const noexcept override { return m_curve; }
    void set_geometry(KSV3_geometry* g) noexcept override { m_curve = g; }
    KSV3_vec_3d current_vector() const override;
    bool current_parameter(double* t) const override;
    void set_parameter(double x) override;
    // Takes other's parameter without the lock test.
    void set_from(const KSV3_help_point& other, const KSV3_geometry* g) override;
    void take_base_values(const KSV3_help_point& help) override;
    // Either word of the first parameter is 1.
    bool locked() const override { return parameter_locked(0); }

protected:
    double current_t() const;
    // x mapped into the curve's range (kept unwrapped on a periodic curve
    // while curve lengths use the help point); the offset grows to reach it.
    void move_parameter(double x);
    // The curve's parameter of p, searched from the current parameter.
    double parameter_of(const KSV3_vec_3d& p) const;
    KSV3_undoable_double& parameter_offset() noexcept { return undoable_offset(); }

private:
    KSV3_geometry* m_curve; // not owned
    double m_base;
};

// A parameter on a circle or ellipse with its point.
class KSV3_dd_parameter_vector : public KSV3_dd_help_parameter {
public:
    KSV3_dd_parameter_vector(KSV3_g3_globals* globals, KSV3_geometry* curve, double base) noexcept;
    KSV3_dd_help_point* clone() const override { return new KSV3_dd_parameter_vector(*this); }
    // The parameter of p, then the parameter rule (with its lock test).
    void set_vector(const KSV3_vec_3d& p, const KSV3_geometry* g) override;
    void set_from(const KSV3_help_point& other, const KSV3_geometry* g) override;
    void take_base_values(const KSV3_help_point& help) override;
    void set_internal_point(const KSV3_vec_3d& p) override;
    void take_internal_form() override;
    // The internal point the host named for this end.
    void record_internal_point(const KSV3_vec_3d& p) noexcept { m_internal_point = p; }
    const KSV3_vec_3d& internal_point() const noexcept { return m_internal_point; }

private:
    KSV3_vec_3d m_internal_point;
};

// A parameter vector on a circle that keeps two internal reference points
// and the circle on which the first was taken.
class KSV3_dd_circle_help_point : public KSV3_dd_parameter_vector {
public:
    KSV3_dd_circle_help_point(KSV3_g3_globals* globals, KSV3_geometry* curve, double base) noexcept;
    KSV3_dd_circle_help_point(const KSV3_dd_circle_help_point& other);
    ~KSV3_dd_circle_help_point() override;
    KSV3_dd_help_point* clone() const override { return new KSV3_dd_circle_help_point(*this); }
    // The first reference point is recorded with the circle as it is now.
    void record_reference_points(const KSV3_vec_3d& first, const KSV3_vec_3d& second);
    // The first reference point while the circle has not moved or the
    // second no longer lies on it; else the second.
    void take_internal_form() override;

private:
    KSV3_vec_3d m_reference[2];
    std::unique_ptr<KSV3_geo_3d> m_recorded; // the circle at recording; null before
};

// A sweep's point (the vector part) and profile parameter.
class KSV3_dd_sweep_help : public KSV3_dd_help_vector, public KSV3_dd_help_parameter {
public:
    KSV3_dd_sweep_help(KSV3_g3_globals* globals, KSV3_geometry* sweep, const KSV3_vec_3d& point,
                       double parameter) noexcept;
    KSV3_dd_help_point* clone() const override { return new KSV3_dd_sweep_help(*this); }
    KSV3_geometry* geometry() const noexcept override { return KSV3_dd_help_parameter::geometry(); }
    KSV3_vec_3d current_vector() const override { return current_point(); }
    // A sweep help's point is set only together with its parameter.
    void set_vector(const KSV3_vec_3d&, const KSV3_geometry*) override {}
    void set_from(const KSV3_help_point& other, const KSV3_geometry* g) override;
    void take_base_values(const KSV3_help_point& help) override;
    void use_dynamic_undo() override;
    void toggle_with_start() override;
    void toggle_with_inter() override;
    // The parameter before the point.
    void store_pre_snap_position() override;
    void impose_pre_snap_position() override;
    void set_inter_from_current() override;
    void set_at_identity() override;
    void reset_all_transforms() override;
    bool locked() const override { return KSV3_dd_help_parameter::locked(); }
};

// Two surface parameters: base u and v plus an undoable offset each.
class KSV3_dd_uv_help : public virtual KSV3_dd_help_point {
public:
    KSV3_dd_uv_help(KSV3_g3_globals* globals, KSV3_geometry* surface, double u, double v) noexcept;
    KSV3_dd_help_point* clone() const override { return new KSV3_dd_uv_help(*this); }
    KSV3_geometry* geometry() const noexcept override { return m_surface; }
    void set_geometry(KSV3_geometry* g) noexcept override { m_surface = g; }
    KSV3_vec_3d current_vector() const override;
    bool current_uv_parameters(double* u, double* v, const KSV3_geometry* frame) const override;
    void set_from(const KSV3_help_point& other, const KSV3_geometry* g) override;
    void set_uv_values(double u, double v, const KSV3_geometry* frame) override;
    void take_base_values(const KSV3_help_point& help) override;
    void use_dynamic_undo() override;
    void toggle_with_start() override;
    void toggle_with_inter() override;
    void store_pre_snap_position() override;
    void impose_pre_snap_position() override;
    void set_inter_from_current() override;
    void set_at_identity() override;
    void reset_all_transforms() override;
    // Both parameters locked.
    bool locked() const override { return parameter_locked(0) && parameter_locked(1); }

protected:
    // The current (u, v) in the surface's own frame.
    void own_uv(double* u, double* v) const;
    // v given in frame's angle frame carried into the surface's; as it is
    // for surfaces without an angle parameter.
    virtual double v_from_frame(double v, const KSV3_geometry* frame) const;

private:
    KSV3_geometry* m_surface; // not owned
    double m_base_u;
    double m_base_v;
    KSV3_undoable_double m_u;
    KSV3_undoable_double m_v;
};

// A uv help on a torus or cone: v is the angle about the axis from the
// surface's x axis. Keeps the surface value and two reference points
// recorded for the host's internal help point.
class KSV3_dd_help_uv_vector : public KSV3_dd_uv_help {
public:
    KSV3_dd_help_uv_vector(KSV3_g3_globals* globals, KSV3_geometry* surface, double u, double v) noexcept;
    KSV3_dd_help_uv_vector(const KSV3_dd_help_uv_vector& other);
    ~KSV3_dd_help_uv_vector() override;
    KSV3_dd_help_point* clone() const override { return new KSV3_dd_help_uv_vector(*this); }
    KSV3_vec_3d current_vector() const override;
    bool current_uv_parameters(double* u, double* v, const KSV3_geometry* frame) const override;
    void set_vector(const KSV3_vec_3d& p, const KSV3_geometry* g) override;
    void set_from(const KSV3_help_point& other, const KSV3_geometry* g) override;
    void set_internal_point(const KSV3_vec_3d& p) override { set_vector(p, nullptr); }
    void take_internal_form() override;
    // The surface value as it is now, and the two reference points.
    void record_reference_points(const KSV3_vec_3d& first, const KSV3_vec_3d& second);

protected:
    double v_from_frame(double v, const KSV3_geometry* frame) const override;

private:
    KSV3_vec_3d m_reference[2];
    std::unique_ptr<KSV3_geo_3d> m_recorded; // the torus or cone at recording; null before
};

// A uv help with a point on a spin surface.
class KSV3_dd_spin_help : public KSV3_dd_uv_help, public KSV3_dd_help_vector {
public:
    KSV3_dd_spin_help(KSV3_g3_globals* globals, KSV3_geometry* surface, double u, double v,
                      const KSV3_vec_3d& point) noexcept;
    KSV3_dd_help_point* clone() const override { return new KSV3_dd_spin_help(*this); }
    KSV3_geometry* geometry() const noexcept override { return KSV3_dd_uv_help::geometry(); }
    KSV3_vec_3d current_vector() const override { return KSV3_dd_uv_help::current_vector(); }
    void set_vector(const KSV3_vec_3d& p, const KSV3_geometry* g) override { move_point(p, g); }
    void set_from(const KSV3_help_point& other, const KSV3_geometry* g) override
    {
        KSV3_dd_uv_help::set_from(other, g);
    }
    void take_base_values(const KSV3_help_point& help) override;
    // u, then v; the point is left alone.
    void use_dynamic_undo() override { KSV3_dd_uv_help::use_dynamic_undo(); }
    void toggle_with_start() override { KSV3_dd_uv_help::toggle_with_start(); }
    void toggle_with_inter() override { KSV3_dd_uv_help::toggle_with_inter(); }
    // u, v, then the point.
    void store_pre_snap_position() override;
    void impose_pre_snap_position() override;
    void set_inter_from_current() override { KSV3_dd_uv_help::set_inter_from_current(); }
    void set_at_identity() override { KSV3_dd_uv_help::set_at_identity(); }
    void reset_all_transforms() override;
    // Either parameter locked.
    bool locked() const override { return parameter_locked(0) || parameter_locked(1); }
};

// The record for geometry presented as type: null for type 11 and above 17.
std::unique_ptr<KSV3_dd_help_point> KSV3_new_dd_help_point(KSV3_g3_globals* globals, KSV3_geometry* geometry,
                                                           KSV3_geometry_type type);
// The same, taking help's values as its base values and a curve-length
// reference when help holds any.
std::unique_ptr<KSV3_dd_help_point> KSV3_new_dd_help_point(KSV3_g3_globals* globals, KSV3_geometry* geometry,
                                                           KSV3_geometry_type type, const KSV3_help_point& help);
