#pragma once
// Scratch flag bits for graph passes. A pass takes a bit from a flag
// controller (KSV3_flag, or the scoped KSV3_auto_flag), sets and tests it on
// nodes or other KSV3_flaggable objects, and gives it back when done, so
// passes that run inside each other never share a bit.

#include <cstdint>

class KSV3_ksv_globals;

// Which of an object's two flag words a flag acts on.
enum KSV3_flag_sets : std::int32_t { KSV3_FLAG_SET_DEFAULT = 0, KSV3_FLAG_SET_SECOND = 1 };

// One word of flag bits.
class KSV3_flag_set {
public:
    KSV3_flag_set() noexcept = default;
    KSV3_flag_set(const KSV3_flag_set&) noexcept = default;
    KSV3_flag_set& operator=(const KSV3_flag_set&) noexcept = default;

    std::uint32_t& bits() noexcept { return m_bits; }
    std::uint32_t cbits() const noexcept { return m_bits; }
    void reset_all() noexcept { m_bits = 0; }

private:
    std::uint32_t m_bits = 0;
};

// Hands out the bits of one flag word, lowest free bit first.
class KSV3_flag_controller {
public:
    KSV3_flag_controller(std::int32_t tag, KSV3_flag_sets index) noexcept : m_tag(tag), m_index(index) {}
    KSV3_flag_controller(const KSV3_flag_controller&) noexcept = default;
    KSV3_flag_controller& operator=(const KSV3_flag_controller&) noexcept = default;
    ~KSV3_flag_controller() { m_used = 0; }

    // Takes the lowest free bit; answers 0 when all 32 are held.
    std::uint32_t allocate_bit() noexcept;
    // Gives a bit back.
    void deallocate_bit(std::uint32_t bit) noexcept { m_used &= ~bit; }
    // No bit is held.
    bool flags_released() const noexcept { return m_used == 0; }
    // Releases every bit at once.
    void check_all_flags_released() noexcept { m_used = 0; }
    KSV3_flag_sets flag_set_index() const noexcept { return m_index; }
    std::int32_t tag() const noexcept { return m_tag; }
    std::uint32_t used_bits() const noexcept { return m_used; }
    // Compares the bits held and the flag word served, not the tag.
    bool operator!=(const KSV3_flag_controller& other) const noexcept
    {
        return m_used != other.m_used || m_index != other.m_index;
    }

private:
    std::uint32_t m_used = 0; // bit i set while some flag holds it
    std::int32_t m_tag;       // tag of the owning partition
    KSV3_flag_sets m_index;   // which flag word the bits are for
};

// Holds one bit of a controller until released; copies share the bit.
class KSV3_flag {
public:
    // Takes a bit from the controller of the system's current partition.
    explicit KSV3_flag(KSV3_ksv_globals* globals);
    explicit KSV3_flag(KSV3_flag_controller* controller);
    KSV3_flag(const KSV3_flag&) noexcept = default;
    KSV3_flag& operator=(const KSV3_flag&) = delete;
    // Keeps the bit: a plain flag must be released explicitly.
    virtual ~KSV3_flag() = default;

    // Gives the bit back to its controller.
    void release() noexcept;
    void set(KSV3_flag_set& word) const noexcept { word.bits() |= m_bit; }
    void reset(KSV3_flag_set& word) const noexcept { word.bits() &= ~m_bit; }
    bool value(const KSV3_flag_set& word) const noexcept { return (word.cbits() & m_bit) != 0; }
    std::uint32_t bit() const noexcept { return m_bit; }
    KSV3_flag_sets fs_index() const noexcept { return m_index; }

private:
    std::uint32_t m_bit;                // the bit held, 0 once released
    KSV3_flag_controller* m_controller; // where the bit goes back to
    KSV3_flag_sets m_index;             // the flag word it acts on
};

// A flag whose bit is held for exactly the life of the object.
class KSV3_auto_flag : public KSV3_flag {
public:
    using KSV3_flag::KSV3_flag;
    ~KSV3_auto_flag() override { release(); }
};

// The two flag words of an object.
class KSV3_flaggable {
public:
    KSV3_flaggable() noexcept = default;
    KSV3_flaggable(const KSV3_flaggable&) noexcept = default;
    KSV3_flaggable& operator=(const KSV3_flaggable&) noexcept = default;

    void set_flag(const KSV3_flag& flag) noexcept { flag.set(fs(flag.fs_index())); }
    void reset_flag(const KSV3_flag& flag) noexcept { flag.reset(fs(flag.fs_index())); }
    bool flag(const KSV3_flag& flag) const noexcept { return flag.value(m_words[flag.fs_index()]); }
    void copy_flags(const KSV3_flaggable& other) noexcept { *this = other; }
    void reset_default_flags() noexcept { m_words[KSV3_FLAG_SET_DEFAULT].reset_all(); }
    KSV3_flag_set& fs(KSV3_flag_sets index) noexcept { return m_words[index]; }
    const KSV3_flag_set& fs(KSV3_flag_sets index) const noexcept { return m_words[index]; }
    void trace_flag(const KSV3_flag&) const noexcept {}

private:
    KSV3_flag_set m_words[2]; // word 0 default flags, word 1 the second set
};

// Releases every flag bit of the current partition at once.
void KSV3_release_flags(KSV3_ksv_globals* globals);
// Mark and unmark the current partition's scratch integers as reserved.
void KSV3_reserve_ints(KSV3_ksv_globals* globals);
void KSV3_release_ints(KSV3_ksv_globals* globals);
