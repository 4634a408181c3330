#include "solid/journal/debug_xmt.h"

#include "numeric/matrix.h"
#include "solid/foundation/journal_file.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/ksv_graph_globals.h"
#include "solid/foundation/node.h"
#include "solid/foundation/node_flags.h"
#include "solid/foundation/node_list.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/journal/enum_names.h"
#include "solid/journal/journaller.h"

#include <cinttypes>
#include <cstdio>
#include <ostream>

namespace {

// A list line is wrapped before it reaches this many characters.
constexpr std::size_t list_width = 80;

constexpr char journal_tag[] = "KSV3";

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

KSV3_debug_xmt::KSV3_debug_xmt(KSV3_ksv_globals* globals, KSV3_graph* graph, KSV3_idimension_system* idim_sys,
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
