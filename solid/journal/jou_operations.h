#pragma once
// KSV3_jou_operations: the journal front end of one dimension system. It
// opens the journal by name or on a host's file, writes the header that lets
// a replay start from the same state (notice, version, build, system
// information, a dummy constructor call, the initial node counts, the
// registered call-backs and every non-default option), embeds model snapshots
// with their signatures and checksum when the journal options ask for them,
// and closes the journal. The options live in the system's KSV3_jou_interface.

#include <cstdint>

class KSV3_jou_interface;
class KSV3_journal_file;
class KSV3_journal_system;
class KSV3_journaller;
class KSV3_ksv_globals;
struct KSV3_file;

class KSV3_jou_operations {
public:
    KSV3_jou_operations(KSV3_jou_interface& state, KSV3_ksv_globals& globals, KSV3_journal_system& system) noexcept
        : m_state(state), m_globals(globals), m_system(system)
    {
    }

    // Opens exactly the named file and writes the header, also when the
    // system journalled under that name already; false when it cannot be opened.
    bool open_journal_by_name(const char* name);
    // Opens on the host's file record; the header only when the system did
    // not journal to that very file already; false for a null handle.
    bool open_journal_by_ptr(const KSV3_file* file);
    bool close_journal();
    // Constructor call, initial state, call-back table and options.
    void journal_header();
    // The system-information block alone.
    void journal_environment();
    void set_jou_opts(std::uint32_t options, std::int32_t level);
    void set_frust_journalling(bool on);
    // Embeds a model snapshot of the kind (a KSV3_xmit_in_jou value) when the options ask for it.
    void xmit_into_journal(std::int32_t kind, bool is_start, bool incremental, bool journal_start);
    // The geometry, dimension and solve signatures as DIAGNOSTIC comments.
    void write_signatures_to_journal();

private:
    void journal_constructor();
    void journal_state();
    void journal_frustum_registration();
    void journal_options();
    void fake_option_call(std::int32_t key, std::int32_t value);
    void fake_set_p3_mode(bool on);
    KSV3_journaller& journaller() const;
    KSV3_journal_file* jfile() const;

    KSV3_jou_interface& m_state;   // the journal options and transmit level
    KSV3_ksv_globals& m_globals;   // journaller, settings and resolutions
    KSV3_journal_system& m_system; // the rest of the system
};
