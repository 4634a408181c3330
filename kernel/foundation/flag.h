#pragma once
// Traversal flags. A traversal books a free bit of the world's flag word as
// a TPX_flag, sets it in the TPX_flag_set of every primitive it visits and
// tests it to visit each once; the booking flag gives the bit back when it
// is destroyed. Nested traversals hold different bits.

#include <cstdint>

class QV_world;

class TPX_flag {
public:
    // A copy names the same bit but does not own the booking: only the
    // flag that booked the bit gives it back, so passing a flag by value
    // cannot free a bit that a traversal still holds.
    TPX_flag(const TPX_flag& other) : m_bit(other.m_bit), m_world(other.m_world), m_owner(false) {}
    TPX_flag& operator=(const TPX_flag&) = delete;
    ~TPX_flag();

    std::uint32_t bit() const { return m_bit; }
    // The flag's bit is set in the world's flag word.
    bool is_booked() const;
    // Clears the bit in the world's flag word; the flag's own bit becomes 0.
    void release();

protected:
    // Books the lowest bit not yet set in the world's flag word; 0 when all
    // 32 are in use.
    explicit TPX_flag(QV_world* world);
    QV_world* get_world() const { return m_world; }

private:
    std::uint32_t m_bit = 0;
    QV_world* m_world;
    bool m_owner = true;
};

// A traversal's own flag: the booking constructor made public.
class TPX_traversal_flag : public TPX_flag {
public:
    explicit TPX_traversal_flag(QV_world* world) : TPX_flag(world) {}
};

// The booked flags set on one owner.
class TPX_flag_set {
public:
    explicit TPX_flag_set(QV_world* world) : m_world(world) {}

    bool flag(const TPX_flag& f) const { return (m_bits & f.bit()) != 0; }
    bool operator==(const TPX_flag& f) const { return flag(f); }
    bool operator!=(const TPX_flag& f) const { return !flag(f); }
    void set_flag(const TPX_flag& f) { m_bits |= f.bit(); }
    void reset_flag(const TPX_flag& f) { m_bits &= ~f.bit(); }
    void toggle_flag(const TPX_flag& f) { m_bits ^= f.bit(); }
    void reset_all() { m_bits = 0; }
    bool is_reset() const { return m_bits == 0; }
    std::uint32_t bits() const { return m_bits; }
    // Every bit of the set is booked in the world's flag word.
    bool is_booked() const;

    QV_world* get_world() const { return m_world; }

private:
    std::uint32_t m_bits = 0;
    QV_world* m_world;
};

// Frees every flag bit of the world.
void TPX_check_all_flags_released(QV_world* world);
