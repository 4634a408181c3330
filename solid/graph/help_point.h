#pragma once
// KSV3_help_point: where on a curve or surface a dimension end attaches.
// It is both the handle that the rest of the solver creates, copies and
// deletes, and the base of the kind classes: a handle owns exactly one kind
// object and forwards nearly every operation to it; a kind object is a help
// point whose kind pointer is empty. Every operation of a handle other than
// locking needs a kind.

#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/vec_3d.h"

#include <cstdint>

class KSV3_geometry;
class KSV3_help_iso_parameter;
class KSV3_help_parameter;
class KSV3_help_vector;
class KSV3_parameter_vector_help;
class KSV3_spin_help_point;
class KSV3_sweep_help_point;
class KSV3_uv_help;
class KSV3_uv_vector_help;

// Which parameters a comparison looks at: everything the kind has (0 and
// 3), only the first parameter (u, or a sweep's profile parameter), only the
// second part (v, or a sweep's point); any other value compares none.
enum KSV3_which_params : std::int32_t {
    KSV3_WHICH_ALL = 0,
    KSV3_WHICH_FIRST = 1,
    KSV3_WHICH_SECOND = 2,
    KSV3_WHICH_BOTH = 3
};

class KSV3_g3_globals;
enum KSV3_alias_type : std::int32_t;
enum KSV3_geometry_type : std::int32_t;

class KSV3_help_point : public KSV3_G3_GLOBALS_ACCESSOR {
public:
    // The kind a kind object is; the kinds answer it from identify.
    enum type : std::int32_t {
        HELP_VECTOR = 0,
        HELP_PARAMETER = 1,
        SWEEP_HELP_POINT = 2,
        SPIN_HELP_POINT = 3,
        PARAMETER_VECTOR_HELP = 4,
        UV_HELP = 5,
        UV_VECTOR_HELP = 6,
        HELP_ISO_PARAMETER = 7
    };

    // An empty handle.
    explicit KSV3_help_point(KSV3_g3_globals* globals) noexcept : KSV3_G3_GLOBALS_ACCESSOR(globals) {}
    // A handle whose kind suits what geometry presents under alias; no kind
    // for a type without help points.
    KSV3_help_point(KSV3_g3_globals* globals, KSV3_geometry& geometry, KSV3_alias_type alias);
    // Copies the locks and references; the copy's kind is a clone of the source's.
    KSV3_help_point(const KSV3_help_point& other);
    KSV3_help_point& operator=(const KSV3_help_point&) = delete;

    // Deletes the kind object.
    virtual ~KSV3_help_point();
    // A new copy of a kind object; a handle answers null.
    virtual KSV3_help_point* clone() const { return nullptr; }
    virtual KSV3_geometry* parametric() const { return m_help->parametric(); }
    virtual KSV3_vec_3d vector() const { return m_help->vector(); }
    virtual double parameter() const { return m_help->parameter(); }
    virtual double parameter_tol(bool tight) const { return m_help->parameter_tol(tight); }
    virtual void uv_parameters(double* u, double* v) const { m_help->uv_parameters(u, v); }
    virtual bool has_parameter() const { return m_help->has_parameter(); }
    virtual bool has_uv_parameters() const { return m_help->has_uv_parameters(); }
    virtual bool has_vector() const { return m_help->has_vector(); }
    virtual bool defined_by_parameter() const { return m_help->defined_by_parameter(); }
    virtual void set_value(double parameter) { m_help->set_value(parameter); }
    virtual void set_value(const KSV3_vec_3d& position) { m_help->set_value(position); }
    virtual void set_value(const KSV3_help_point& other) { m_help->set_value(other); }
    virtual void set_uv_values(double u, double v) { m_help->set_uv_values(u, v); }
    virtual bool equal(const KSV3_help_point& other, bool tight, KSV3_which_params which) const
    {
        return m_help->equal(other, tight, which);
    }
    virtual bool equal_parameter(const KSV3_help_point& other, bool tight, KSV3_which_params which) const
    {
        return m_help->equal_parameter(other, tight, which);
    }
    virtual type identify() const { return m_help->identify(); }
    virtual void find_parameters_of_vector(const KSV3_vec_3d& position) { m_help->find_parameters_of_vector(position); }
    // Either lock word is set.
    virtual bool locked() const { return m_lock_state != 0 || m_compute_lock_state != 0; }
    virtual KSV3_help_vector* help_vector() const { return m_help->help_vector(); }
    virtual KSV3_help_parameter* help_parameter() const { return m_help->help_parameter(); }
    virtual KSV3_sweep_help_point* sweep_help() const { return m_help->sweep_help(); }
    virtual KSV3_spin_help_point* spin_help() const { return m_help->spin_help(); }
    virtual KSV3_parameter_vector_help* parameter_vector() const { return m_help->parameter_vector(); }
    virtual KSV3_uv_help* uv_help() const { return m_help->uv_help(); }
    virtual KSV3_uv_vector_help* uv_vector_help() const { return m_help->uv_vector_help(); }
    virtual KSV3_help_iso_parameter* help_iso_parameter() const { return m_help->help_iso_parameter(); }

    // Takes ownership of a kind object (a handle holds one).
    void set_help(KSV3_help_point* kind);
    KSV3_help_point* help() const noexcept { return m_help; }

    void lock() noexcept { m_lock_state = 1; }
    void lock_u() noexcept { m_lock_state = 2; }
    void unlock() noexcept { m_lock_state = 0; }
    void lock_for_compute() noexcept { m_compute_lock_state = 1; }
    void lock_u_for_compute() noexcept { m_compute_lock_state = 2; }
    void unlock_for_compute() noexcept { m_compute_lock_state = 0; }
    // A curve-length constraint uses the help point: its parameters stay unwrapped.
    void add_curve_length_ref();
    void remove_curve_length_ref();
    bool unmapped() const noexcept { return m_curve_length_refs > 0; }

    // Whether parameters a and b name the same point: their difference moves
    // the point (derivatives da, db) less than the linear tolerance.
    static bool equal_parameters_helper(KSV3_g3_globals* globals, double a, double b, const KSV3_vec_3d& da,
                                        const KSV3_vec_3d& db, bool tight);
    // Whether first derivatives da and db point the same way: the sine of
    // their angle is below what the curvature (dda, ddb) turns them over one
    // tolerance step.
    static bool equal_first_derivatives_helper(KSV3_g3_globals* globals, const KSV3_vec_3d& da,
                                               const KSV3_vec_3d& db, const KSV3_vec_3d& dda,
                                               const KSV3_vec_3d& ddb, bool tight);
    // The linear tolerance of comparisons: the partition's linear accuracy
    // when tight, else the linear resolution.
    double linear_tolerance(bool tight) const;

protected:
    // A copy that starts free and unreferenced.
    void clear_locks_and_refs() noexcept
    {
        m_lock_state = 0;
        m_compute_lock_state = 0;
        m_curve_length_refs = 0;
    }
    void set_curve_length_refs(std::int32_t n) noexcept { m_curve_length_refs = n; }
    friend KSV3_help_point* KSV3_new_help_point(const KSV3_help_point* source);

private:
    KSV3_help_point* m_help = nullptr;     // the kind of a handle; null in a kind object
    std::int32_t m_lock_state = 0;         // 0 free, 1 locked, 2 only u locked
    std::int32_t m_compute_lock_state = 0; // the same for the compute stage
    std::int32_t m_curve_length_refs = 0;  // curve-length constraints using it
};

// The kind object for geometry of type (a help-point-less type gives null);
// parameters start at zero on geometry, which a help vector ignores.
KSV3_help_point* KSV3_new_help_point(KSV3_g3_globals* globals, KSV3_geometry_type type, KSV3_geometry* geometry);
// The same for what geometry presents under alias, on its globals.
KSV3_help_point* KSV3_new_help_point(KSV3_geometry* geometry, KSV3_alias_type alias);
// A kind object copied from source's kind (null for null); a copy of an
// unmapped source is unmapped.
KSV3_help_point* KSV3_new_help_point(const KSV3_help_point* source);
// x wrapped into the period [low, high); a remainder a hair below zero
// stays, so the answer may lie just below low.
double KSV3_periodic_map_into_range(double x, double low, double high);
