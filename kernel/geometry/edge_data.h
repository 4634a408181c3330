#pragma once
// QV_edge_data: the hidden-line data of an edge. Each record is an
// in-and-out list along the edge, made on first request; beside them the
// embedded hidden list, the stitch numbers, the face-outline splits and a
// small word of two 2-bit answers.

#include "kernel/foundation/enter_leave.h"
#include "kernel/foundation/typed_stack.h"

#include <cstdint>
#include <vector>

class QV_cvec;
class QV_resolution;
class QV_regional_pairs;

// The two numbers of an edge's stitch.
struct QV_stitch_data {
    std::int32_t first = 0;
    std::int32_t second = 0;
};

class QV_edge_data {
public:
    enum record : int {
        occluded,
        outline,
        local_outline,
        self_hidden,
        own_occluded,
        self_occluded,
        face_outline_left,
        face_outline_right,
        visible,
        record_count,
    };

    explicit QV_edge_data(const QV_resolution* resolution);
    ~QV_edge_data();
    QV_edge_data(const QV_edge_data&) = delete;
    QV_edge_data& operator=(const QV_edge_data&) = delete;

    // The record, or null while it was never asked for.
    QV_enter_leave* get(record kind) const { return m_records[kind]; }
    // The record, made on first request; null when no memory was given.
    QV_enter_leave* provide(record kind);
    QV_enter_leave& hidden() { return m_hidden; }
    // Made on first request; null when no memory was given.
    QV_stitch_data* provide_stitch();
    QV_typed_stack<QV_cvec>& face_outline_splits() { return m_splits; }
    // Adds a copy of the point; false when no memory was given.
    bool add_face_outline_split(const QV_cvec& point);
    void erase_face_outline_splits();

    // The two lists of where the edge lies inside regional faces, made on
    // first request (null when no memory was given), and the parameters
    // where it crosses other edges in the view.
    QV_regional_pairs* regional(int i) const { return m_regional[i]; }
    QV_regional_pairs* provide_regional(int i);
    std::vector<double>& crossings() { return m_crossings; }
    const std::vector<double>& crossings() const { return m_crossings; }

    // The suppressed answer (bits 0-1) and the volume-of-interest
    // computable answer (bits 5-6), each a QV_answer.
    int suppressed() const { return field(0); }
    void set_suppressed(int answer) { set_field(0, answer); }
    int voi_computable() const { return field(5); }
    void set_voi_computable(int answer) { set_field(5, answer); }
    // The hidden-line run computed this data for its instance set (bit 4).
    bool computed() const { return (m_word & computed_bit) != 0; }
    void set_computed(bool on) { m_word = on ? (m_word | computed_bit) : (m_word & ~computed_bit); }

private:
    static constexpr std::uint32_t computed_bit = 0x10;

    int field(int shift) const { return static_cast<int>((m_word >> shift) & 3u); }
    void set_field(int shift, int value);

    const QV_resolution* m_resolution;
    QV_enter_leave* m_records[record_count] = {}; // owned
    QV_enter_leave m_hidden;
    QV_stitch_data* m_stitch = nullptr;            // owned
    QV_regional_pairs* m_regional[2] = {};         // owned
    std::vector<double> m_crossings;
    QV_typed_stack<QV_cvec> m_splits;                        // owned points
    std::uint32_t m_word = 2u | (2u << 5);         // both unknown
};
