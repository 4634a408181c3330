#pragma once
// KSV3_ksv_globals: the system-level globals through which every part of the
// solver reaches its settings. Settings are read from, and changed in, the
// partition-level object that is current for this globals object.

#include "solid/api/outcome.h"
#include "solid/foundation/user_options.h"

#include <cstdint>

class KSV3_ksv_graph_globals;
class KSV3_ksv_partition_globals;
class KSV3_resolutions;
class KSV3_user_settings;

class KSV3_ksv_globals {
public:
    // No partition-level object yet.
    explicit KSV3_ksv_globals(KSV3_ksv_graph_globals* graph_globals) noexcept : m_graph_globals(graph_globals) {}
    KSV3_ksv_globals(const KSV3_ksv_globals&) noexcept = default;
    KSV3_ksv_globals& operator=(const KSV3_ksv_globals&) noexcept = default;
    virtual ~KSV3_ksv_globals() = default;
    // The internal dimension system this globals object serves.
    virtual void* idim_sys() const = 0;

    KSV3_ksv_graph_globals* ksv_globals() const noexcept { return m_graph_globals; }
    KSV3_ksv_partition_globals* ksv_partition_globals() const noexcept { return m_partition_globals; }
    void set_ksv_partition_globals(KSV3_ksv_partition_globals* globals) noexcept { m_partition_globals = globals; }

    double resabs() const;
    double resnor() const;
    const KSV3_resolutions& resolutions() const;
    KSV3_user_settings* user_settings() const;
    void set_resolutions(const KSV3_resolutions& resolutions);
    void set_resolutions(double linear, double size);
    KSV3_set_option_return option_default(std::int32_t key, std::int32_t* value) const;
    KSV3_set_option_return option_state(std::int32_t key, std::int32_t* value) const;
    KSV3_set_option_return set_option2(std::int32_t key, std::int32_t value);
    void set_option(KSV3_option option);
    KSV3_outcome set_application_data_checking(std::int32_t mode);
    void set_minimum_partition_chunk_size(std::uint64_t size);
    void set_p3_mode(bool on);

    // The data checking covers mode and this system's journal is open.
    bool journalling_and_application_data_checking_is_checking(std::int32_t mode) const;
    // Writes a "KSV3" warning into this system's journal, which must be open.
    void journal_warning(const char* text) const;

protected:
    // The current partition-level object keeps its own copy.
    void set_user_settings(const KSV3_user_settings& settings);

private:
    KSV3_ksv_partition_globals* m_partition_globals = nullptr; // current partition level
    bool m_flag = false;                                       // false at construction
    KSV3_ksv_graph_globals* m_graph_globals;                   // graph level
};

// Bases that let an object keep a pointer to a globals object.
class KSV3_g3_globals;
class KSV3_ksv3_globals;

template <class Globals> class KSV3_globals_accessor_base {
public:
    explicit KSV3_globals_accessor_base(Globals* globals) noexcept : m_globals(globals) {}
    KSV3_globals_accessor_base(const KSV3_globals_accessor_base&) noexcept = default;
    KSV3_globals_accessor_base& operator=(const KSV3_globals_accessor_base& other) noexcept
    {
        if (this != &other)
            m_globals = other.m_globals;
        return *this;
    }
    ~KSV3_globals_accessor_base() = default;
    Globals* globals() const noexcept { return m_globals; }

private:
    Globals* m_globals;
};

using KSV3_KSV_GLOBALS_ACCESSOR = KSV3_globals_accessor_base<KSV3_ksv_globals>;
using KSV3_G3_GLOBALS_ACCESSOR = KSV3_globals_accessor_base<KSV3_g3_globals>;
using KSV3_GLOBALS_ACCESSOR = KSV3_globals_accessor_base<KSV3_ksv3_globals>;
