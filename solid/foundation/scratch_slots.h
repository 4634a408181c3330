#pragma once
// A scratch integer and a scratch pointer for objects that are not nodes.
// The globals argument of the integer members is accepted for symmetry with
// the node members and not used.

#include <cstdint>

class KSV3_ksv_globals;

class KSV3_intable {
public:
    void set_int(KSV3_ksv_globals*, std::int32_t value) noexcept { m_value = value; }
    std::int32_t int_value(KSV3_ksv_globals*) const noexcept { return m_value; }
    void increment_int(KSV3_ksv_globals*) noexcept { ++m_value; }
    void decrement_int(KSV3_ksv_globals*) noexcept { --m_value; }
    void reset_int(KSV3_ksv_globals*) noexcept { m_value = 0; }
    void trace_int(KSV3_ksv_globals*) const noexcept {}

private:
    std::int32_t m_value = 0;
};

class KSV3_spare_pointer {
public:
    void* pointer() const noexcept { return m_pointer; }
    void set_pointer(void* pointer) noexcept { m_pointer = pointer; }
    bool pointer_set() const noexcept { return m_pointer != nullptr; }

private:
    void* m_pointer = nullptr;
};
