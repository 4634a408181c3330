#include "solid/journal/jou_operations.h"

#include "platform/system_information.h"
#include "solid/foundation/jou_interface.h"
#include "solid/foundation/journal_file.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/ksv_graph_globals.h"
#include "solid/foundation/safe_file.h"
#include "solid/foundation/user_settings.h"
#include "solid/journal/interface_enums.h"
#include "solid/journal/journal_lines.h"
#include "solid/journal/journal_records.h"
#include "solid/journal/journal_system.h"
#include "solid/journal/journaller.h"
#include "solid/journal/journalling.h"

#include <cstdio>
#include <string>

namespace {

// The notice that opens every journal.
constexpr char notice_line[] = "# Journal of the KSV3 3D constraint solver: calls, call-backs and warnings\n";
// The solver version the header records.
constexpr int version_major = 63;
constexpr int version_minor = 6;
constexpr int version_patch = 1;

constexpr char by_ptr_entry[] = "KSV3 JOURNAL_BY_PTR";

// Snapshot kinds whose end blocks are written without applying the transforms.
constexpr std::int32_t end_autodefine_kind = 26;
constexpr std::int32_t end_configure_model_kind = 28;

// Option keys of the settings the header replays.
constexpr std::int32_t key_version = 30000;
constexpr std::int32_t key_rigid_to_fixed = 30010;
constexpr std::int32_t key_eval_resolve = 30040;
constexpr std::int32_t key_drag_resolve = 30050;
constexpr std::int32_t key_statuses_on_full = 30070;
constexpr std::int32_t key_point_order = 30080;
constexpr std::int32_t key_help_points_v46 = 30090;
constexpr std::int32_t key_bounded_dimensions = 30100;
constexpr std::int32_t key_minimum_move = 30110;
constexpr std::int32_t key_stack_use = 80050;

// Geometry transforms applied or not for the life of a snapshot.
class apply_transforms_scope {
public:
    apply_transforms_scope(KSV3_journal_system& system, bool apply) : m_system(system)
    {
        m_system.begin_apply_transforms(apply);
    }
    ~apply_transforms_scope() { m_system.end_apply_transforms(); }
    apply_transforms_scope(const apply_transforms_scope&) = delete;
    apply_transforms_scope& operator=(const apply_transforms_scope&) = delete;

private:
    KSV3_journal_system& m_system;
};

} // namespace

KSV3_journaller& KSV3_jou_operations::journaller() const
{
    return *m_globals.ksv_globals()->my_journaller();
}

KSV3_journal_file* KSV3_jou_operations::jfile() const
{
    return journaller().my_jfile(m_globals.idim_sys());
}

bool KSV3_jou_operations::open_journal_by_name(const char* name)
{
    if (!journaller().start_journalling(name, m_globals.idim_sys()))
        return false;
    journal_header();
    return true;
}

bool KSV3_jou_operations::open_journal_by_ptr(const KSV3_file* file)
{
    m_system.set_entry_function(by_ptr_entry);
    if (file == nullptr)
        return false;
    const KSV3_safe_file sink(file->file, file->write, file->flush);
    const bool already = journaller().already_journalling(sink, m_globals.idim_sys());
    if (!journaller().start_journalling(sink, m_globals.idim_sys()))
        return false;
    if (!already)
        journal_header();
    return true;
}

bool KSV3_jou_operations::close_journal()
{
    return journaller().end_journalling(m_globals.idim_sys());
}

void KSV3_jou_operations::set_jou_opts(std::uint32_t options, std::int32_t level)
{
    m_state.set_jou_opts(options, level);
}

void KSV3_jou_operations::set_frust_journalling(bool on)
{
    journaller().set_frust_journal(on);
}

void KSV3_jou_operations::journal_header()
{
    journal_constructor();
    journal_state();
    journal_frustum_registration();
    journal_options();
}

void KSV3_jou_operations::journal_environment()
{
    journaller().write_string(Tarvo::platform::system_information_block().c_str());
}

void KSV3_jou_operations::journal_constructor()
{
    KSV3_journal_file* file = jfile();
    if (file == nullptr)
        return;
    KSV3_journaller& out = journaller();
    out.write_string(notice_line);
    char line[128];
    std::snprintf(line, sizeof line, "# KSV3: Version %d.%d.%d\n", version_major, version_minor, version_patch);
    out.write_string(line);
    std::snprintf(line, sizeof line, "# KSV3: Build date/time %s %s\n", __DATE__, __TIME__);
    out.write_string(line);
    journal_environment();
    KSV3_write_comment(*file, "KSV3: start of dummy journal output");

    // The system's construction, so that a replay makes the same system.
    const KSV3_journal_nesting nesting(file);
    KSV3_journalling j("KSV3_dimension_system", m_system.product_pointer(), static_cast<std::uint32_t>(out.next_line()),
                       file);
    const double resabs = m_globals.resabs();
    const double size = resabs / m_globals.resnor();
    for (int line_of_call = 0; line_of_call < 2; ++line_of_call)
        j << static_cast<const void*>(m_system.application_pointer()) << resabs << size << jendl;
}

void KSV3_jou_operations::journal_state()
{
    const KSV3_journal_node_counts n = m_system.node_counts();
    if (n.geometry == 0 && n.dimension == 0 && n.radius == 0 && n.equation == 0)
        return;
    std::string text = "# The initial state of this ";
    text += m_system.product_name();
    text += " is non-empty. ";
    char counts[256];
    std::snprintf(counts, sizeof counts,
                  "\n# Number of geometry nodes: %i\n# Number of dimension nodes: %i\n# Number of radius nodes: "
                  "%i\n# Number of equation nodes: %i\n",
                  n.geometry, n.dimension, n.radius, n.equation);
    text += counts;
    journaller().write_string(text.c_str());
}

void KSV3_jou_operations::journal_frustum_registration()
{
    KSV3_journal_file* file = jfile();
    const void* slots[KSV3_frustum_table_size] = {};
    m_system.enquire_frustum_slots(slots);
    const KSV3_journal_nesting nesting(file);
    KSV3_journalling j("KSV3_register_frustum_functions", m_system.product_pointer(),
                       static_cast<std::uint32_t>(journaller().next_line()), file);
    contents_frustum_table(j, slots) << jendl;
    contents_frustum_table(j, slots) << returning;
    boolean(j, 1) << jendl;
}

void KSV3_jou_operations::journal_options()
{
    const KSV3_user_settings& s = *m_globals.user_settings();
    if (!s.version_number_is_default())
        fake_option_call(key_version, s.opval_version_number());
    if (s.compute_rigid_to_fixed())
        fake_option_call(key_rigid_to_fixed, 1);
    if (s.calc_statuses_on_full_re_evaluate())
        fake_option_call(key_statuses_on_full, 1);
    if (s.point_order_on_curve())
        fake_option_call(key_point_order, 0);
    if (!s.eval_resolve_not_consistent())
        fake_option_call(key_eval_resolve, 0);
    if (!s.drag_resolve_not_consistent())
        fake_option_call(key_drag_resolve, 0);
    if (s.p3_mode_active())
        fake_set_p3_mode(true);
    if (s.help_points_v46())
        fake_option_call(key_help_points_v46, 1);
    if (!s.new_bounded_dimensions())
        fake_option_call(key_bounded_dimensions, 0);
    if (s.minimum_move_strict())
        fake_option_call(key_minimum_move, 0);
    if (!s.STACK_USE_85490())
        fake_option_call(key_stack_use, 0);

    KSV3_journal_file* file = jfile();
    if (file == nullptr)
        return;
    if (m_system.splines_29())
        file->write_warning(m_system.product_name(), "Splines 29 is on");
    const std::string end = std::string(m_system.product_name()) + ": end of dummy journal output";
    KSV3_write_comment(*file, end.c_str());
    KSV3_write_blank(*file);
}

void KSV3_jou_operations::fake_option_call(std::int32_t key, std::int32_t value)
{
    KSV3_journal_file* file = jfile();
    if (file == nullptr)
        return;
    const KSV3_journal_nesting nesting(file);
    KSV3_journalling j("KSV3_set_option2", m_system.product_pointer(),
                       static_cast<std::uint32_t>(journaller().next_line()), file);
    j << key << value << jendl;
    j << key << value << jendl;
}

void KSV3_jou_operations::fake_set_p3_mode(bool on)
{
    KSV3_journal_file* file = jfile();
    if (file == nullptr)
        return;
    const KSV3_journal_nesting nesting(file);
    KSV3_journalling j("KSV3_set_p3_mode", m_system.product_pointer(),
                       static_cast<std::uint32_t>(journaller().next_line()), file);
    boolean(j, on) << jendl;
    boolean(j, on) << jendl;
}

void KSV3_jou_operations::xmit_into_journal(std::int32_t kind, bool is_start, bool incremental, bool journal_start)
{
    const std::uint32_t bit = journal_start ? KSV3_JOU_OPT_XMIT_START
                              : incremental ? KSV3_JOU_OPT_XMIT_INC
                                            : KSV3_JOU_OPT_XMIT;
    KSV3_journal_file* file = jfile();
    const bool end_block = !journal_start && !is_start;
    if ((m_state.jou_opts() & bit) == 0 || file == nullptr) {
        if (is_start && !m_system.checksum_frozen())
            m_system.calculate_checksum(false);
        return;
    }
    const std::int32_t line = journaller().last_line();
    const apply_transforms_scope transforms(m_system, end_block && kind != end_autodefine_kind &&
                                                          kind != end_configure_model_kind);
    KSV3_write_comment(*file, "KSV3: Start of journal xmt frustum calls");
    std::string text;
    m_system.debug_xmit(text, m_state.jou_value(), line);
    KSV3_write_comment(*file, "KSV3: End of journal xmt frustum calls");
    KSV3_write_xmit(*file, kind, text);
    if (end_block)
        write_signatures_to_journal();
    m_system.calculate_checksum(end_block);
    KSV3_write_comment(*file, "DIAGNOSTIC", m_system.checksum_string());
}

void KSV3_jou_operations::write_signatures_to_journal()
{
    KSV3_journal_file* file = jfile();
    if (file == nullptr)
        return;
    KSV3_write_comment(*file, "DIAGNOSTIC", m_system.g_signature_string());
    KSV3_write_comment(*file, "DIAGNOSTIC", m_system.d_signature_string());
    KSV3_write_comment(*file, "DIAGNOSTIC", m_system.solve_signature_string());
}
