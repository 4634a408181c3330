#pragma once
// KSV3_undoable_transform and KSV3_undoable_double: the rigid transform of a
// geometry and the offset of a variable, kept in one copy per
// apply-transforms status so that an evaluation can be undone and jiggled
// computations run beside the normal one. Here: the flag word with its
// readers and setters, the intermediate transform, the transform before the
// rigid step, the reason words, and the transform ids that name the copies.

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/transform_3d.h"

#include <cstdint>
#include <memory>

// Bits of the flag word.
enum KSV3_undoable_flag : std::int32_t {
    KSV3_UNDOABLE_DYNAMIC_UNDO = 1,
    KSV3_UNDOABLE_AT_START = 2,
    KSV3_UNDOABLE_INVERT = 4,
    KSV3_UNDOABLE_GOT_RIGID = 8,
    KSV3_UNDOABLE_LAST_CHANCE_SOLVED = 16,
    KSV3_UNDOABLE_WILL_GET_RIGID = 32
};

// The flag word both records keep.
class KSV3_undoable_flags {
public:
    explicit KSV3_undoable_flags(std::int32_t bits) noexcept : m_bits(bits) {}
    // The whole word, all bits together.
    std::int32_t bits_for_export() const noexcept { return m_bits; }
    void import_bits(std::int32_t bits) noexcept { m_bits = bits; }

protected:
    bool at_start() const noexcept { return is_set(KSV3_UNDOABLE_AT_START); }
    void set_at_start() noexcept { set(KSV3_UNDOABLE_AT_START); }
    void reset_at_start() noexcept { reset(KSV3_UNDOABLE_AT_START); }
    bool invert() const noexcept { return is_set(KSV3_UNDOABLE_INVERT); }
    void reset_invert() noexcept { reset(KSV3_UNDOABLE_INVERT); }
    void toggle_invert() noexcept { m_bits ^= KSV3_UNDOABLE_INVERT; }

    bool is_set(KSV3_undoable_flag flag) const noexcept { return (m_bits & flag) != 0; }
    void set(KSV3_undoable_flag flag) noexcept { m_bits |= flag; }
    void reset(KSV3_undoable_flag flag) noexcept { m_bits &= ~flag; }

private:
    std::int32_t m_bits;
};

// Bits saying why a transform copy changed.
using KSV3_transform_reason = std::int32_t;
inline constexpr KSV3_transform_reason KSV3_REASON_CONCATENATED = 1;
inline constexpr KSV3_transform_reason KSV3_REASON_AT_IDENTITY = 2;
inline constexpr KSV3_transform_reason KSV3_REASON_AT_FIRST = 4;
inline constexpr KSV3_transform_reason KSV3_REASON_DYNAMIC_UNDO = 8;
inline constexpr KSV3_transform_reason KSV3_REASON_SET = 0x40;
inline constexpr KSV3_transform_reason KSV3_REASON_RIGID = 0x8000;
inline constexpr KSV3_transform_reason KSV3_REASON_ZERO_TRANSLATION = 0x80000;
// The final move of an analytic placement.
inline constexpr KSV3_transform_reason KSV3_REASON_PLACED = 2048;

class KSV3_undoable_transform : public KSV3_undoable_flags {
public:
    // Identity copies, at start.
    explicit KSV3_undoable_transform(KSV3_g3_globals* g) noexcept
        : KSV3_undoable_flags(KSV3_UNDOABLE_AT_START), m_globals(g)
    {
    }
    KSV3_undoable_transform(const KSV3_undoable_transform& other);
    KSV3_undoable_transform& operator=(const KSV3_undoable_transform& other);
    virtual ~KSV3_undoable_transform() = default;

    // The copy for the partition's current apply-transforms status; the
    // identity for status 0.
    virtual KSV3_transform_3d transform() const;
    // What transform answers.
    virtual KSV3_transform_3d full_transform() const { return transform(); }
    // The transform before the rigid step, or null; the record keeps it.
    virtual const KSV3_transform_3d* current_before_rigid() const { return m_before_rigid.get(); }
    virtual void set_at_start_for_imported() { set_at_start(); }

    // Operations on the copy (and its two interface offsets) selected by
    // the partition's apply-transforms status; under status 0 none applies
    // and they do nothing.
    // The selected copy's offset of index 0 or 1; null under status 0.
    virtual const double* intf_offset(int index) const;
    // The copy becomes t.
    virtual void set_transform(const KSV3_transform_3d& t);
    virtual void set_intf_offset(double value, int index);
    // The copy becomes t applied after it.
    virtual void concatenate_transform(const KSV3_transform_3d& t, KSV3_transform_reason reason);
    virtual void concatenate_offset(double value, int index);
    // The copy becomes its inverse.
    virtual void invert_transform();
    // The copy becomes the identity, its offsets 0.
    virtual void set_at_identity();
    // Every copy the identity, every offset 0, the transform before the
    // rigid step dropped.
    virtual void reset_all_transforms();
    // As reset_all_transforms, and every reason cleared: a new resolve.
    virtual void reset_for_resolve();
    // Before a computation: the jiggled copies start from the normal one,
    // any other copy from the identity.
    virtual void reset_for_compute();

    // The copy becomes the inverse of the intermediate transform (the
    // identity while there is none): the position where the computation
    // started.
    virtual void set_at_first();
    // The copy keeps its rotation and loses its translation.
    virtual void set_at_zero_translation();
    // Undoes the last computation: the copy loses the intermediate change
    // (with dynamic undo, the change since the rigid step). Nothing while
    // snaps are solved or without an intermediate transform.
    virtual void apply_computation_undo();
    // Each flips the inverted mark: the copy becomes its inverse (inter), or
    // the whole movement from the start is inverted (start).
    virtual void toggle_with_start();
    virtual void toggle_with_inter();
    // The copy (inverted when so marked) and its offsets are gathered into
    // the intermediate transform.
    virtual void set_inter_from_current();
    // The intermediate transform becomes t applied after it.
    virtual void update_inter(const KSV3_transform_3d& t);
    // The copy followed by the intermediate transform: the movement since
    // the start.
    virtual KSV3_transform_3d transform_from_start() const;
    // The copy becomes t applied after it; with dynamic undo the copy before
    // the first rigid step is kept.
    virtual void concatenate_rigid(const KSV3_transform_3d& t);
    // With dynamic undo under statuses 1 and 2: keeps t (null forgets it) as
    // the transform before the rigid step.
    virtual void set_rigid(const KSV3_transform_3d* t);
    // The copy becomes t applied after it, corrected for dynamic undo; while
    // snaps are solved in rollback mode the copy becomes t.
    virtual void set_drag_transform(const KSV3_transform_3d& t, KSV3_transform_reason reason);
    // With dynamic undo: t after the inverse of the transform before the
    // rigid step (or of the intermediate one); else out is left alone.
    virtual void get_transform_for_dynamic_undo(const KSV3_transform_3d& t, KSV3_transform_3d* out) const;
    // Prepares the copy for a propagation computed from other.
    virtual void set_for_propagation_calc(KSV3_undoable_transform* other);
    // The transform to propagate onto a set, with and without its set, as
    // other's dynamic undo reads it.
    virtual void transform_for_propagation_onto_set(const KSV3_undoable_transform* other,
                                                    KSV3_transform_3d* out) const;
    virtual void no_set_transform_for_propagation_onto(const KSV3_undoable_transform* other,
                                                       KSV3_transform_3d* out) const;
    // The stored pre-snap position becomes the copy.
    virtual void impose_pre_snap_position();
    bool dynamic_undo() const noexcept { return is_set(KSV3_UNDOABLE_DYNAMIC_UNDO); }
    // Undo from now on moves back across the rigid step as well.
    void use_dynamic_undo() noexcept { set(KSV3_UNDOABLE_DYNAMIC_UNDO); }
    const KSV3_transform_3d* inter_before_rigid() const noexcept { return m_inter_before_rigid.get(); }
    const double* inter_offsets() const noexcept { return m_inter_offsets; }

    bool last_chance_solved() const noexcept { return is_set(KSV3_UNDOABLE_LAST_CHANCE_SOLVED); }
    void set_last_chance_solved() noexcept { set(KSV3_UNDOABLE_LAST_CHANCE_SOLVED); }
    KSV3_transform_3d inter() const { return m_inter; }
    // The position before snapping: store keeps the selected copy,
    // impose_pre_snap_position makes the selected copy that again (nothing
    // when none is stored), reset forgets it.
    void store_pre_snap_position();
    void reset_pre_snap_position() noexcept { m_pre_snap.reset(); }
    bool has_pre_snap_position() const noexcept { return m_pre_snap != nullptr; }
    // The reason word of the copy for status s (0 to 5, not checked).
    std::int32_t transform_reasons(KSV3_at_status s) const noexcept { return m_reasons[s]; }
    // Whether the transform of the current apply-transforms status came
    // (among others) from reason.
    bool source_of_transform(KSV3_transform_reason reason) const noexcept;

protected:
    bool got_rigid() const noexcept { return is_set(KSV3_UNDOABLE_GOT_RIGID); }
    void set_got_rigid() noexcept { set(KSV3_UNDOABLE_GOT_RIGID); }
    void reset_got_rigid() noexcept { reset(KSV3_UNDOABLE_GOT_RIGID); }
    bool will_get_rigid() const noexcept { return is_set(KSV3_UNDOABLE_WILL_GET_RIGID); }
    void set_will_get_rigid() noexcept { set(KSV3_UNDOABLE_WILL_GET_RIGID); }

    // The index of the selected copy, -1 under status 0.
    int selected() const noexcept;
    // The copy before the rigid step is forgotten under statuses 1 and 2,
    // or taken again from the intermediate one while there is one.
    void reset_before_rigid(bool from_inter);
    // Whether the partition solves snaps; whether it is in rollback mode.
    bool solving_snaps() const noexcept;
    bool rollback_mode() const noexcept;

    KSV3_g3_globals* m_globals;                        // not owned
    KSV3_transform_3d m_copies[5];                     // statuses 1 to 5
    double m_offsets[5][2] = {};                       // interface offsets of each copy
    double m_inter_offsets[2] = {};                    // offsets at the intermediate position
    KSV3_transform_3d m_inter;                         // at the intermediate position
    std::unique_ptr<KSV3_transform_3d> m_before_rigid; // before the rigid step, or null
    std::unique_ptr<KSV3_transform_3d> m_pre_snap;     // before snapping, or null
    // The intermediate transform's before the rigid step, or null.
    std::unique_ptr<KSV3_transform_3d> m_inter_before_rigid;
    std::int32_t m_reasons[6] = {};                    // per status, OR of reasons
};

// An offset added to a base value, kept in one copy per apply-transforms
// status 1 to 5 (status 0 has none), with the offset at the intermediate
// position and the offset before snapping. Toggling exchanges the current
// copy with the start (no offset) or the intermediate offset; a second
// toggle gives the copy back.
template <class T> class KSV3_undoable_offset : public KSV3_undoable_flags {
public:
    explicit KSV3_undoable_offset(const T& zero) noexcept
        : KSV3_undoable_flags(KSV3_UNDOABLE_AT_START), m_zero(zero), m_inter(zero), m_toggled(zero),
          m_pre_snap(zero)
    {
        for (T& copy : m_copies)
            copy = zero;
    }

    // The copy of the current status; null under status 0.
    const T* my_offset(const KSV3_g3_globals* g) const noexcept
    {
        const int s = selected(g);
        return s < 0 ? nullptr : &m_copies[s];
    }
    // The current copy, or no offset.
    T offset(const KSV3_g3_globals* g) const noexcept
    {
        const T* current = my_offset(g);
        return current != nullptr ? *current : m_zero;
    }
    void set_offset(const KSV3_g3_globals* g, const T& value) noexcept
    {
        if (const int s = selected(g); s >= 0)
            m_copies[s] = value;
    }
    void concatenate_offset(const KSV3_g3_globals* g, const T& difference) noexcept
    {
        if (const int s = selected(g); s >= 0)
            m_copies[s] = m_copies[s] + difference;
    }
    void toggle_with_start(const KSV3_g3_globals* g) noexcept { toggle(g, m_zero); }
    void toggle_with_inter(const KSV3_g3_globals* g) noexcept { toggle(g, m_inter); }
    void use_dynamic_undo() noexcept { set(KSV3_UNDOABLE_DYNAMIC_UNDO); }
    bool dynamic_undo() const noexcept { return is_set(KSV3_UNDOABLE_DYNAMIC_UNDO); }
    // The current copy (as it stands before any toggle) becomes the
    // intermediate offset.
    void set_inter_from_current(const KSV3_g3_globals* g) noexcept
    {
        const int s = selected(g);
        if (s < 0)
            return;
        m_inter = invert() ? m_toggled : m_copies[s];
        reset_invert();
        reset_at_start();
    }
    void set_at_identity(const KSV3_g3_globals* g) noexcept { set_offset(g, m_zero); }
    // Every copy, the intermediate and the pre-snap offsets back to none; at start.
    void reset_all() noexcept
    {
        for (T& copy : m_copies)
            copy = m_zero;
        m_inter = m_zero;
        m_toggled = m_zero;
        m_pre_snap = m_zero;
        m_has_pre_snap = false;
        reset_invert();
        set_at_start();
    }
    void store_pre_snap_position(const KSV3_g3_globals* g) noexcept
    {
        if (const T* current = my_offset(g)) {
            m_pre_snap = *current;
            m_has_pre_snap = true;
        }
    }
    void impose_pre_snap_position(const KSV3_g3_globals* g) noexcept
    {
        if (m_has_pre_snap)
            set_offset(g, m_pre_snap);
    }
    bool has_pre_snap_position() const noexcept { return m_has_pre_snap; }
    const T& inter() const noexcept { return m_inter; }

private:
    static int selected(const KSV3_g3_globals* g) noexcept
    {
        return static_cast<int>(g->apply_transforms()) - 1;
    }
    void toggle(const KSV3_g3_globals* g, const T& other) noexcept
    {
        const int s = selected(g);
        if (s < 0)
            return;
        if (invert()) {
            m_copies[s] = m_toggled;
            m_toggled = m_zero;
        } else {
            m_toggled = m_copies[s];
            m_copies[s] = other;
        }
        toggle_invert();
    }

    T m_zero;
    T m_copies[5];
    T m_inter;    // the offset at the intermediate position
    T m_toggled;  // the copy a toggle put aside
    T m_pre_snap; // the copy before snapping
    bool m_has_pre_snap = false;
};

class KSV3_undoable_double : public KSV3_undoable_offset<double> {
public:
    KSV3_undoable_double() noexcept : KSV3_undoable_offset<double>(0.0) {}
};

// The undoable offset of a point.
class KSV3_undoable_vector : public KSV3_undoable_offset<KSV3_vec_3d> {
public:
    KSV3_undoable_vector() noexcept : KSV3_undoable_offset<KSV3_vec_3d>(KSV3_vec_3d(0.0, 0.0, 0.0)) {}
};

// Names one copy of the undoable records.
enum KSV3_transform_id : std::int32_t {};

class KSV3_transform_id_status {
public:
    // Statuses 1 to 5 give ids 0, 1, 2, 4, 5.
    explicit KSV3_transform_id_status(const KSV3_at_status& status) noexcept;

    static KSV3_transform_id_status normal() noexcept { return KSV3_transform_id_status(KSV3_AT_STATUS_1); }
    static KSV3_transform_id_status jiggled() noexcept { return KSV3_transform_id_status(KSV3_AT_STATUS_3); }
    static KSV3_transform_id_status jiggled_dimension() noexcept { return KSV3_transform_id_status(KSV3_AT_STATUS_4); }
    KSV3_transform_id id() const noexcept { return m_id; }
    // 0, 1 and 2 for normal, jiggled and jiggled dimension.
    int compute_index() const noexcept { return compute_number(); }
    int compute_number() const noexcept;

private:
    KSV3_transform_id m_id;
};
