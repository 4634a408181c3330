#include "solid/journal/debug_xmt.h"

#include "numeric/matrix.h"
#include "solid/foundation/journal_file.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/ksv_graph_globals.h"
#include "solid/foundation/node.h"
#include "solid/foundation/node_flags.h"
#include "solid/foundation/node_list.h"
#include "solid/foundation/user_settings.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/journal/enum_names.h"
#include "solid/journal/journaller.h"
#include "solid/journal/transmit_graph.h"

#include <cinttypes>
#include <cstdio>
#include <ostream>

namespace {

// A list line is wrapped before it reaches this many characters.
constexpr std::size_t list_width = 80;

constexpr char journal_tag[] = "KSV3";

// The notice in the first header line.
constexpr char notice[] = "Written by the KSV3 3D constraint solver for reproducing a model.";
// The file format's own version, written as DEBUG_XMIT.
constexpr std::int32_t debug_xmit_format = 201;
constexpr int version_major = 63;
constexpr int version_minor = 6;
constexpr int version_patch = 1;
// The option key of the within-bounds state: 0 within, 1 well-defined, 2 under-defined.
constexpr std::int32_t within_bounds_key = 30060;

std::string format_int(std::int32_t value)
{
    return std::to_string(value);
}

std::string format_double(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.16g", value);
    return text;
}

std::string format_pointer(const void* value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%%%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(value));
    return text;
}

std::string format_vector(double x, double y, double z)
{
    return format_double(x) + " " + format_double(y) + " " + format_double(z);
}

// The enumerator's name; a value without one is written as its number so that the file stays readable.
std::string format_name(const char* name, std::int32_t value)
{
    return name != nullptr ? name : format_int(value);
}

} // namespace

KSV3_debug_xmt::KSV3_debug_xmt(KSV3_ksv_globals* globals, KSV3_transmit_graph* graph, KSV3_idimension_system* idim_sys,
                               std::ostream& stream, bool host_nodes_only, std::int32_t partition_number,
                               std::int32_t journal_command_number) noexcept
    : m_globals(globals), m_graph(graph), m_idim_sys(idim_sys), m_stream(stream), m_host_nodes_only(host_nodes_only),
      m_journal_command_number(journal_command_number), m_partition_number(partition_number)
{
}

std::int32_t KSV3_debug_xmt::next_tag()
{
    return m_tag++;
}

void KSV3_debug_xmt::write_line(const char* keyword, const std::string& value, const char* end)
{
    flush_qv_buffer();
    m_stream << keyword << ' ' << value << end;
    m_stream.flush();
    ++m_line_number;
    m_column = 0;
}

void KSV3_debug_xmt::write_entry(const char* keyword)
{
    write_line(keyword, "", "\n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, std::int32_t value)
{
    write_line(keyword, format_int(value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, std::uint32_t value)
{
    write_line(keyword, format_int(static_cast<std::int32_t>(value)), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, double value)
{
    write_line(keyword, format_double(value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, const char* value)
{
    write_line(keyword, value, " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, const std::string& value)
{
    write_line(keyword, value, " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, const void* value)
{
    write_line(keyword, format_pointer(value), "\n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, const KSV3_vec_3d& value)
{
    write_line(keyword, format_vector(value.x, value.y, value.z), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, const KSV3_dir_3d& value)
{
    write_line(keyword, format_vector(value.x(), value.y(), value.z()), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, const KSV3_transform_3d& value)
{
    double rows[4][4];
    value.get_transform(rows);
    flush_qv_buffer();
    m_stream << keyword << ' ';
    for (const auto& row : rows) {
        m_stream << ' ';
        for (double element : row)
            m_stream << format_double(element) << ' ';
        m_stream << '\n';
    }
    m_stream.flush();
    m_line_number += 4;
    m_column = 0;
}

void KSV3_debug_xmt::write_entry(const char* keyword, const Tarvo::ksv3::matrix::v1::matrix& value)
{
    flush_qv_buffer();
    m_stream << keyword;
    for (int i = 0; i < value.n_row(); ++i)
        for (int j = 0; j < value.n_col(); ++j)
            m_stream << ' ' << format_double(value(i, j));
    m_stream << '\n';
    m_stream.flush();
    ++m_line_number;
    m_column = 0;
}

void KSV3_debug_xmt::write_entry(const char* keyword, bool value)
{
    write_line(keyword, value ? "1" : "0", " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_option value)
{
    write_entry(keyword, static_cast<std::int32_t>(value));
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_d_node_status value)
{
    write_entry(keyword, static_cast<std::int32_t>(value));
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_g_node_status value)
{
    write_entry(keyword, static_cast<std::int32_t>(value));
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_bs_cp_freedom value)
{
    write_line(keyword, format_name(KSV3_bs_cp_freedom_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_bs_dependence value)
{
    write_line(keyword, format_name(KSV3_bs_dependence_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_bs_iduration value)
{
    write_line(keyword, format_name(KSV3_bs_iduration_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_bs_interp_magnitude value)
{
    write_line(keyword, format_name(KSV3_bs_interp_magnitude_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_bs_istatus value)
{
    write_line(keyword, format_name(KSV3_bs_istatus_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_bs_knot_generation value)
{
    write_line(keyword, format_name(KSV3_bs_knot_generation_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_bs_parameterisation value)
{
    write_line(keyword, format_name(KSV3_bs_parameterisation_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_bs_periodicity value)
{
    write_line(keyword, format_name(KSV3_bs_periodicity_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_bs_planarity value)
{
    write_line(keyword, format_name(KSV3_bs_planarity_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_bs_rationality value)
{
    write_line(keyword, format_name(KSV3_bs_rationality_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_bs_rigidity value)
{
    write_line(keyword, format_name(KSV3_bs_rigidity_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_bs_solving_mode value)
{
    write_line(keyword, format_name(KSV3_bs_solving_mode_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV3_pcurve_type value)
{
    write_line(keyword, format_name(KSV3_pcurve_type_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV_csc_bs_ext_type value)
{
    write_line(keyword, format_name(KSV3_csc_bs_ext_type_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV_csc_bs_slack_freedom value)
{
    write_line(keyword, format_name(KSV3_csc_bs_slack_freedom_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV_csc_bs_slack_type value)
{
    write_line(keyword, format_name(KSV3_csc_bs_slack_type_name(value), value), " \n");
}

void KSV3_debug_xmt::write_entry(const char* keyword, KSV_csc_bs_type value)
{
    write_line(keyword, format_name(KSV3_csc_bs_type_name(value), value), " \n");
}

void KSV3_debug_xmt::write_list_head(const char* text)
{
    flush_qv_buffer();
    m_stream << text;
    m_stream.flush();
    m_column = 0;
}

void KSV3_debug_xmt::write_list_item(const std::string& item)
{
    flush_qv_buffer();
    if (m_column + item.size() + 1 >= list_width) {
        m_stream << '\n';
        ++m_line_number;
        m_column = 0;
    }
    m_stream << ' ' << item;
    m_column += item.size() + 1;
    m_stream.flush();
}

void KSV3_debug_xmt::write_list_entry(std::int32_t value)
{
    write_list_item(format_int(value));
}

void KSV3_debug_xmt::write_list_entry(double value)
{
    write_list_item(format_double(value));
}

void KSV3_debug_xmt::write_list_entry(const char* value)
{
    write_list_item(value);
}

void KSV3_debug_xmt::write_list_entry(const void* value)
{
    write_list_item(format_pointer(value));
}

void KSV3_debug_xmt::write_list_entry(KSV3_bs_cp_freedom value)
{
    write_list_item(format_name(KSV3_bs_cp_freedom_name(value), value));
}

void KSV3_debug_xmt::write_list_entry(KSV3_bs_iduration value)
{
    write_list_item(format_name(KSV3_bs_iduration_name(value), value));
}

void KSV3_debug_xmt::write_list_entry(KSV3_bs_istatus value)
{
    write_list_item(format_name(KSV3_bs_istatus_name(value), value));
}

void KSV3_debug_xmt::write_list_entry(KSV3_bs_itype value)
{
    write_list_item(format_name(KSV3_bs_itype_name(value), value));
}

void KSV3_debug_xmt::write_list_entry(KSV_csc_bs_ext_type value)
{
    write_list_item(format_name(KSV3_csc_bs_ext_type_name(value), value));
}

void KSV3_debug_xmt::write_list_entry(KSV_csc_bs_slack_freedom value)
{
    write_list_item(format_name(KSV3_csc_bs_slack_freedom_name(value), value));
}

void KSV3_debug_xmt::write_list_entry(const KSV3_vec_3d& value)
{
    flush_qv_buffer();
    m_stream << ' ' << format_vector(value.x, value.y, value.z) << '\n';
    m_stream.flush();
}

void KSV3_debug_xmt::write_list_end()
{
    flush_qv_buffer();
    m_stream << '\n';
    m_stream.flush();
    ++m_line_number;
    m_column = 0;
}

void KSV3_debug_xmt::write_separator()
{
    write_line("#", "", "\n");
}

void KSV3_debug_xmt::write_label(const char* text)
{
    if (text == nullptr)
        return;
    std::string label = text;
    for (char& c : label)
        if (c == ' ')
            c = '@';
    write_entry("KSV3_TEXT_LABEL", label);
}

void KSV3_debug_xmt::write_error(const char* a, const char* b)
{
    flush_qv_buffer();
    m_stream << "### " << a << b << " \n";
    m_stream.flush();
}

void KSV3_debug_xmt::write_check_message(const char* file_kind, const char* journal_kind, const char* text)
{
    write_error(file_kind, text);
    KSV3_ksv_graph_globals* graph_globals = m_globals->ksv_globals();
    KSV3_journal_file* file = graph_globals->jfile(m_globals->idim_sys());
    if (file == nullptr)
        return;
    const std::string warning = std::string(journal_kind) + " (call " +
                                std::to_string(graph_globals->my_journaller()->last_line()) + "): " + text;
    file->write_warning(journal_tag, warning.c_str());
}

void KSV3_debug_xmt::write_check_error(const char* text)
{
    write_check_message("KSV3: ERROR: ", "ERROR:", text);
}

void KSV3_debug_xmt::write_deriv_error(const char* text)
{
    write_check_error(text);
}

void KSV3_debug_xmt::write_check_warning(const char* text)
{
    write_check_message("KSV3: WARNING: ", "WARNING:", text);
}

void KSV3_debug_xmt::write(const char* text, std::size_t length)
{
    m_stream.write(text, static_cast<std::streamsize>(length));
    m_stream.flush();
}

void KSV3_debug_xmt::flush_stream()
{
    m_stream.flush();
}

void KSV3_debug_xmt::error() const
{
    std::printf("%s %d\n", "Debug xmit file write failed or ended on line", m_line_number);
}

void KSV3_debug_xmt::write_header()
{
    char line[256];
    std::snprintf(line, sizeof line, "# KSV debug transmit file. %s", notice);
    write_entry(line);
    write_entry("# 3D KSV.  For version and resolution see below.");
    if (m_journal_command_number > 0) {
        std::snprintf(line, sizeof line, "# Journal file command number %d", m_journal_command_number);
        write_entry(line);
    }
    if (m_partition_number != 0) {
        std::snprintf(line, sizeof line, "# Partition number %d", m_partition_number);
        write_entry(line);
    }
    std::snprintf(line, sizeof line, "# Build Date/Time %s %s", __DATE__, __TIME__);
    write_entry(line);
    write_entry("#");
    write_entry("CLASS DISPLAY_LIST 0");
    write_entry("3D_DATA 1");
    const KSV3_user_settings& settings = *m_globals->user_settings();
    write_entry("P3_DATA", settings.p3_mode_active());
    std::snprintf(line, sizeof line, "KSV3_VERSION %d.%d.%d", version_major, version_minor, version_patch);
    write_entry(line);
    write_entry("RES_LINEAR", m_globals->resabs());
    write_entry("RES_SIZE", m_globals->resabs() / m_globals->resnor());
    write_entry("DEBUG_XMIT", debug_xmit_format);
    if (xmit_for_udm()) {
        std::int32_t major = 0, minor = 0, patch = 0;
        m_graph->behaviour_version(major, minor, patch);
        std::snprintf(line, sizeof line, "BEHAVIOUR_VERSION %d.%d.%d", major, minor, patch);
        write_entry(line);
    }
    const std::int32_t version = settings.version_number();
    write_entry("FVERSION_NUMBER", version == 0 || version == 1 ? version : 2);
    write_dis_lis();
    write_entry("#");
}

void KSV3_debug_xmt::write_dis_lis()
{
    const KSV3_user_settings& s = *m_globals->user_settings();
    write_entry("KSV_INITIALISED", m_graph->initialised());
    write_entry("FRIGID_TO_FIXED", s.compute_rigid_to_fixed());
    write_entry("FANALYSE_OVERDEFINED", s.analyse_overdefined());
    write_entry("FPROPAGATE_OVERDEF_STATUS_ONTO_SET", s.propagate_overdef_status_onto_set());
    std::int32_t within_bounds = 2;
    s.option_state(within_bounds_key, &within_bounds);
    const char* within_key = s.calc_within_bounds_status() ? "FWITHIN_BOUNDS_OP_WITHIN"
                             : within_bounds == 1          ? "FWITHIN_BOUNDS_OP_WELL"
                                                           : "FWITHIN_BOUNDS_OP_UNDER";
    write_entry(within_key, true);
    write_entry("FRE_EVAL_RESET_STATS", s.calc_statuses_on_full_re_evaluate());
    write_entry("FEVAL_RESOLVE_NOT_CONSISTENT", s.eval_resolve_not_consistent());
    write_entry("FDRAG_RESOLVE_NOT_CONSISTENT", s.drag_resolve_not_consistent());
    write_entry("FSTRICT_PCURVE_ORDER_POINTS", s.point_order_on_curve());
    write_entry("FHELP_POINTS_V46", s.help_points_v46());
    write_entry("FMINIMUM_MOVE_MODE_STRICT", s.minimum_move_strict());
    write_entry("FPARTITIONING_ACTIVE", s.partitioning_active());
    write_entry("FSOLVE_BETWEEN_RIGID_STATUSES", s.solve_between_rigid_statuses());
    write_entry("FSTACK_USE_85490", s.STACK_USE_85490());
    if (s.set_transform_optimisations_off())
        write_entry("FSPLINES_29", true);
    write_entry("FV48_BOUNDED_DIMENSONS", !s.new_bounded_dimensions());
}

void KSV3_debug_xmt::write_ksv_internal_system()
{
    write_entry("CLASS KSV_INTERNAL_SYSTEM", next_tag());
    write_entry(m_graph->computed() ? "KSV_STATUS 5" : "KSV_STATUS 0");
    write_entry("#");
}

void KSV3_debug_xmt::write_footer()
{
    write_entry("# end of data");
}

std::int32_t compare_parameters(const double* a, const double* b)
{
    const double difference = *a - *b;
    if (difference > 0)
        return 1;
    if (difference < 0)
        return -1;
    return 0;
}

void KSV3_number_nodes_by_list_order(KSV3_ksv_globals* globals, KSV3_node* const* nodes, std::int32_t count,
                                     bool list_order)
{
    if (count == 0)
        return;
    if (!list_order) {
        for (std::int32_t i = 0; i < count; ++i)
            nodes[i]->set_int(globals, 0);
        return;
    }
    // Marking the nodes lets each list be walked once, however many of its members were collected.
    KSV3_auto_flag mark(globals);
    for (std::int32_t i = 0; i < count; ++i)
        nodes[i]->set_flag(mark);
    for (std::int32_t i = 0; i < count; ++i) {
        if (!nodes[i]->flag(mark))
            continue;
        std::int32_t position = 0;
        for (KSV3_node_iter member(nodes[i]->owner()); member.cur() != nullptr; member.next()) {
            ++position;
            if (member->flag(mark)) {
                member->set_int(globals, position);
                member->reset_flag(mark);
            }
        }
        if (nodes[i]->flag(mark)) { // in no list
            nodes[i]->set_int(globals, 0);
            nodes[i]->reset_flag(mark);
        }
    }
}
