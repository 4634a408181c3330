#pragma once
// KSV3_jou_interface: the journal front end that each internal dimension
// system owns. It remembers the options and value of the last journal call;
// the journal writers of the journal subsystem open, write and close the
// journal through it.

#include <cstdint>

class KSV3_ksv3_globals;
class KSV3_ksv3_master_globals;

class KSV3_jou_interface {
public:
    // Options 0 and value 2 until a journal call gives others.
    KSV3_jou_interface(KSV3_ksv3_master_globals* master_globals, KSV3_ksv3_globals* globals) noexcept
        : m_globals(globals), m_master_globals(master_globals)
    {
    }
    KSV3_jou_interface(const KSV3_jou_interface&) noexcept = default;
    KSV3_jou_interface& operator=(const KSV3_jou_interface&) noexcept = default;
    virtual ~KSV3_jou_interface() = default;

    void set_jou_opts(std::uint32_t options, std::int32_t value) noexcept
    {
        m_options = options;
        m_value = value;
    }
    std::uint32_t jou_opts() const noexcept { return m_options; }
    std::int32_t jou_value() const noexcept { return m_value; }
    KSV3_ksv3_globals* globals() const noexcept { return m_globals; }
    KSV3_ksv3_master_globals* master_globals() const noexcept { return m_master_globals; }

private:
    std::uint32_t m_options = 0;                // option bits of the last journal call
    std::int32_t m_value = 2;                   // the integer given with them
    KSV3_ksv3_globals* m_globals;               // the system globals
    KSV3_ksv3_master_globals* m_master_globals; // the master globals
};
